#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class TopRunBracketWidget;

/// The looks of one bracket: the template of its part of the list, and the medal that last week's players of it wear.
struct TopRunBracketConfig {
    std::string BracketId;
    Ref<TopRunBracketWidget> BracketWidget;
    Shared<Sprite> MedalSprite;
    /// Stands on the result screen; none leaves the week unranked there.
    Ref<SceneObject> MedalModel;
};

/// The brackets' looks, shared by the panel and the result screen.
class TopRunBracketVisuals final : public Component {
public:
    /// Null for an unknown bracket.
    const TopRunBracketConfig* FindBracketConfig(std::string_view bracketId) const;

private:
    DESCRIBED(TopRunBracketVisuals);

    std::vector<TopRunBracketConfig> _configs;
};

}  // namespace Brantel::Vovezur
