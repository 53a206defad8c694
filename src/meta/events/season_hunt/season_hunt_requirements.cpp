// The requirement kinds that ask about the season hunt. Those that need a current season are false without one.

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/events/season_hunt/season_hunt_manager.h"

namespace Brantel::Vovezur {
namespace {

// Null when no season is set, so callers test it before use.
const Shared<SeasonHunt>& Current() {
    return AppManagers::SeasonHunt().CurrentSeasonHunt();
}

// Narrower than its name: it holds while the welcome to the featured city is still due, and turns
// false once the player has been greeted.
class RequirementSeasonStarted final : public AbstractRequirementInstance {
public:
    bool Validate() const override { return AppManagers::SeasonHunt().ShouldShowNewFeaturedCityPopup(); }
};

/// Hours until the end of the season's time slot.
class RequirementHoursFromSeasonEnd final : public RequirementWithOperatorDoubleInstance {
public:
    using RequirementWithOperatorDoubleInstance::RequirementWithOperatorDoubleInstance;

    bool Validate() const override {
        const Shared<SeasonHunt>& season = Current();
        if (!season || !season->Data) return false;
        // Ending at 18:00 with the time now 12:00, the value compared is 6. After the end it is
        // negative, so a "less than" comparison still holds then.
        return Compare((season->TimeSlot.EndTime - AppCore::Time().UTCTime()).TotalHours());
    }
};

/// Hours since rewards began to wait unclaimed.
class RequirementHasUnlockedHuntTierOlderThan final : public RequirementWithOperatorDoubleInstance {
public:
    using RequirementWithOperatorDoubleInstance::RequirementWithOperatorDoubleInstance;

    bool Validate() const override {
        const Shared<SeasonHunt>& season = Current();
        if (!season) return false;
        const DateTime unlocked = season->Model()->UnlockedRewardTime;
        // The minimum time stands for no reward waiting. Without this test it would count as an
        // age of many centuries and pass as older than any ordinary limit.
        if (unlocked.Year() < 1900) return false;
        return Compare((AppCore::Time().UTCTime() - unlocked).TotalHours());
    }
};

class RequirementHasActiveSeasonHunt final : public AbstractRequirementInstance {
public:
    // A season can still be set after it has run out, so its presence alone is not enough.
    bool Validate() const override { return Current() && !Current()->IsExpired(); }
};

// Each constant pairs a requirement type with the class that answers it; a new kind needs its own
// line here.
const RequirementKind<RequirementSeasonStarted> kSeasonStarted(RequirementType::SeasonStarted);
const RequirementKind<RequirementHoursFromSeasonEnd> kHoursFromSeasonEnd(RequirementType::HoursFromSeasonEnd);
const RequirementKind<RequirementHasUnlockedHuntTierOlderThan> kUnlockedTierAge(
    RequirementType::HasUnlockedHuntTierOlderThan);
const RequirementKind<RequirementHasActiveSeasonHunt> kHasActiveSeasonHunt(RequirementType::HasActiveSeasonHunt);

}  // namespace
}  // namespace Brantel::Vovezur
