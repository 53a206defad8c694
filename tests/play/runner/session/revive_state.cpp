#include <nlohmann/json.hpp>

#include "platform/scene/world.h"
#include "runner/session/screens/run_revive_screen.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// The revive offer on the screen: whether its countdown is `paused`, as it is while a video is asked for, and whether
/// it was `dismissed`. Null while no revive screen is shown.
const StateKey kRevive("revive", []() -> nlohmann::json {
    for (const Ref<RunReviveScreen>& screen : World::FindAll<RunReviveScreen>(Inactive::Skip)) {
        return {{"paused", screen->IsCountdownPaused()}, {"dismissed", screen->IsDismissed()}};
    }
    return nullptr;
});

}  // namespace
}  // namespace Brantel::Testing
