#include <nlohmann/json.hpp>

#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "runner/track/effects/motion/seasonal_menu_effects.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// The seasonal effects of the menu that is shown: whether its fireworks go off and how many burst now, and how far its
/// snowball has grown. Null for one that is not there.
const StateKey kMenuEffects("menuEffects", []() -> nlohmann::json {
    nlohmann::json state = {{"fireworks", nullptr}, {"snowball", nullptr}};
    for (const Ref<VovezurXmasFireworksExplosions>& fireworks : World::FindAll<VovezurXmasFireworksExplosions>()) {
        if (!fireworks->IsActiveAndEnabled()) continue;
        state["fireworks"] = {{"active", fireworks->IsActive()}, {"bursting", fireworks->BurstingCount()}};
    }
    for (const Ref<VovezurXmasSplashSnowball>& snowball : World::FindAll<VovezurXmasSplashSnowball>()) {
        if (snowball->IsActiveAndEnabled()) state["snowball"] = {{"scale", snowball->GetTransform().LocalScale().x}};
    }
    return state;
});

}  // namespace
}  // namespace Brantel::Testing
