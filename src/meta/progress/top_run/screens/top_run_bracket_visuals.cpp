/*
 * Looks up a bracket's visuals by id in a list that is filled through the described field.
 */
#include "meta/progress/top_run/screens/top_run_bracket_visuals.h"

#include <algorithm>

#include "meta/progress/top_run/screens/top_run_bracket_widget.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

DESCRIBE(TopRunBracketConfig) {
    FIELD(BracketId, "bracketId");
    FIELD(BracketWidget, "bracketWidget");
    FIELD(MedalSprite, "medalSprite");
    FIELD(MedalModel, "medalModel");
}

DESCRIBE(TopRunBracketVisuals) {
    FIELD(_configs);
}

const TopRunBracketConfig* TopRunBracketVisuals::FindBracketConfig(std::string_view bracketId) const {
    // A linear search in which the first entry wins if an id occurs twice. The returned pointer
    // leads into the list, so it holds only while the list is unchanged.
    const auto found = std::ranges::find(_configs, bracketId, &TopRunBracketConfig::BracketId);
    return found == _configs.end() ? nullptr : &*found;
}

}  // namespace Brantel::Vovezur
