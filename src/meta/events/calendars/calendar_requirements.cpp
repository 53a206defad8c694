// The requirement kinds that ask about the player's active calendar. Without one, each is false.

#include "app/app_managers.h"
#include "core/requirements/requirement_array_instance.h"
#include "core/requirements/requirement_kind.h"
#include "meta/events/calendars/calendar_manager.h"

namespace Brantel::Vovezur {
namespace {

/// The unclaimed days in a row up to today's gift, tested against the record's lengths.
class RequirementUnclaimedCalendarRewardStreak final : public RequirementIntArrayInstance {
public:
    // The base class is built from the same record; the text is kept here as well so that
    // `RawValue` can return it unparsed.
    explicit RequirementUnclaimedCalendarRewardStreak(const RequirementData& record)
        : RequirementIntArrayInstance(record), _rawValue(record.Value) {}

    bool Validate() const override {
        const Shared<CalendarInstanceData> calendar = AppManagers::Calendars().GetActiveCalendar();
        // The null test must come first, as the streak is taken from the calendar. With today's
        // gift and the two days before it unclaimed, `Compare` receives 3.
        return calendar && Compare(CalendarManager::UnclaimedRewardsStreak(calendar, true));
    }
    /// The lengths as the record writes them.
    const std::string& RawValue() const { return _rawValue; }

private:
    std::string _rawValue;
};

class RequirementUnclaimedCalendarMegaReward final : public AbstractRequirementInstance {
public:
    // The record is not read, so its value has no effect on the answer.
    explicit RequirementUnclaimedCalendarMegaReward(const RequirementData&) {}

    bool Validate() const override {
        const Shared<CalendarInstanceData> calendar = AppManagers::Calendars().GetActiveCalendar();
        // Needs enough claimed days at the app clock's time as well as an unclaimed status.
        return calendar && calendar->CanCollectMegaReward();
    }
};

class RequirementAnyUnclaimedCalendarReward final : public AbstractRequirementInstance {
public:
    bool Validate() const override {
        const Shared<CalendarInstanceData> calendar = AppManagers::Calendars().GetActiveCalendar();
        if (!calendar) return false;
        // The streak decides for the days, not `HasUnclaimedRegularRewards`. The mega reward is
        // asked about only when the streak is 0, and by `IsMegaRewardUnclaimed` rather than the
        // `CanCollectMegaReward` used above.
        return CalendarManager::UnclaimedRewardsStreak(calendar, true) >= 1 ||
               CalendarManager::IsMegaRewardUnclaimed(calendar);
    }
};

// These constants tie each requirement type to its class as they are constructed; nothing else
// here refers to them.
const RequirementKind<RequirementUnclaimedCalendarRewardStreak> kStreak(RequirementType::UnclaimedCalendarRewardStreak);
const RequirementKind<RequirementUnclaimedCalendarMegaReward> kMegaReward(RequirementType::UnclaimedCalendarMegaReward);
const RequirementKind<RequirementAnyUnclaimedCalendarReward> kAnyReward(RequirementType::AnyUnclaimedCalendarReward);

}  // namespace
}  // namespace Brantel::Vovezur
