/*
 * Answers what pauses a power, sends its events and picks its config by level. The list of pausers
 * is built from the paused-by set on loading, and IsPausedBy combines it with the runtime flags.
 */
#include "runner/powers/power_config.h"

#include "core/collections/list_extensions.h"
#include "core/events/event_provider.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "runner/powers/power.h"
#include "runner/powers/power_effect.h"

namespace Brantel::Vovezur {

// Only these come from content. The facts of the kind are fixed by the subclass's constructor.
DESCRIBE(PowerConfig) {
    FIELD(BaseDuration);
    FIELD(BaseCooldown);
    FIELD(EffectPrefabs);
    FIELD(PausedBySet);
}

DESCRIBE(PowerConfigSet) {
    FIELD(_powerLevels, RequiredInContent());
}

DESCRIBE(WeightedPowerConfig) {
    FIELD(PowerConfig);
    FIELD(Weight);
}

bool PowerConfig::IsPausedBy(const PowerConfig& other) const {
    // The direction matters: the other's pausing flags are matched with this config's paused-by
    // flags, not the reverse.
    return Power::ShouldRuntimePause(other.RuntimePausing(), RuntimePausedBy()) || Lists::Contains(PausedBy, &other);
}

void PowerConfig::DispatchOnActivated() const {
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType(), true));
}

void PowerConfig::DispatchOnRestarted() const {
    EventProvider::Powerup_Restarted.DispatchEvent(PowerupStateData::From(PowerType(), true));
}

void PowerConfig::DispatchOnDeactivated() const {
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType(), false));
}

void PowerConfig::DispatchOnExpired() const {
    EventProvider::Powerup_GenericExpired.DispatchEvent();
}

std::vector<Shared<PowerConfig>> PowerConfig::BuildPausedBy() const {
    if (!PausedBySet) return {};
    return PausedBySet->Powers();
}

const Shared<PowerConfig>& PowerConfigSet::GetPowerAtLevel(int level) const {
    const int lastLevel = static_cast<int>(_powerLevels.size()) - 1;
    // With six entries, level 9 reads entry 5 and level -1 reads entry 0. For an empty set
    // lastLevel is -1, and the outer max still makes the index 0.
    return At(_powerLevels, std::max(0, std::min(level, lastLevel)));
}

}  // namespace Brantel::Vovezur
