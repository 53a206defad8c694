// The requirement kinds that ask about the player's history and preferences.

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirement_array_instance.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "identity/identity_model.h"
#include "platform/base/text.h"
#include "privacy/settings/settings_model.h"
#include "profile/profile_manager.h"
#include "profile/stats/rate_app_model.h"
#include "profile/stats/user_stats_model.h"

namespace Brantel::Vovezur {
namespace {

// Looks the current profile up again at each call, so a requirement that outlives a change of
// profile tests the new one. The result is dereferenced unchecked: a profile must be current
// before any requirement here is validated.
const ProfileModel& Profile() {
    return *AppManagers::Profiles().Current();
}

TimeSpan Since(DateTime date) {
    return AppCore::Time().UTCTime() - date;
}

// The limit itself counts as past: with a period of 30 minutes, an account created 30 minutes ago
// passes, and one created 29.5 minutes ago does not. The period is read from the game data at each
// call.
bool IsPastGracePeriod() {
    const int graceMinutes = GameDataManager::Instance().General()->InterstitialGracePeriodInMinutes;
    return Since(Profile().Identity->CreationDate).TotalMinutes() >= graceMinutes;
}

class RequirementIsPayee final : public AbstractRequirementInstance {
    bool Validate() const override { return Profile().IsPayee(); }
};

// The exact negation of `RequirementIsPayee`, so one of the two holds for any profile.
class RequirementIsNonPayee final : public AbstractRequirementInstance {
    bool Validate() const override { return !Profile().IsPayee(); }
};

/// Despite its name it holds after the period; the game data relies on that.
class RequirementInGracePeriod final : public AbstractRequirementInstance {
    bool Validate() const override { return IsPastGracePeriod(); }
};

// Both conditions must hold: a payee fails at any account age, and a non-payee fails until the
// grace period has passed.
class RequirementDefaultInterstitialRules final : public AbstractRequirementInstance {
    bool Validate() const override { return !Profile().IsPayee() && IsPastGracePeriod(); }
};

class RequirementSocialRewardsAllowed final : public AbstractRequirementInstance {
    bool Validate() const override { return Profile().AllowsSocialRewards(); }
};

// Leaves the decision to the rating model, which gets the current run from the statistics. Both
// models must be present in the profile.
class RequirementShouldAskForRating final : public AbstractRequirementInstance {
    bool Validate() const override { return Profile().RateApp->ShouldAskForRating(Profile().Stats->CurrentRun()); }
};

class RequirementUsesDefaultMusic final : public AbstractRequirementInstance {
    bool Validate() const override { return !Profile().Settings->SelectedMusic; }
};

// Compares the age of the account in hours, fractions included: 90 minutes are compared as 1.5,
// not as 1.
class RequirementAccountCreationTime final : public RequirementWithOperatorDoubleInstance {
public:
    using RequirementWithOperatorDoubleInstance::RequirementWithOperatorDoubleInstance;
    bool Validate() const override { return Compare(Since(Profile().Identity->CreationDate).TotalHours()); }
};

/// Compares the version before the last update, or the current one if there has been none.
class RequirementPreviousGameVersion final : public RequirementWithOperatorIntInstance {
public:
    // The record's version goes through the same `Convert` as the player's, so that both sides of
    // the comparison are numbers on one scale.
    explicit RequirementPreviousGameVersion(const RequirementData& record)
        : RequirementWithOperatorIntInstance(Convert(record.Value), record.Operation) {}

    bool Validate() const override {
        const IdentityModel& identity = *Profile().Identity;
        return Compare(
            Convert(identity.PreviousGameVersion.empty() ? identity.GameVersion : identity.PreviousGameVersion));
    }

private:
    /// "1.2.3" is 1002003; anything but three pieces is 0.
    static int Convert(std::string_view version) {
        // Each piece gets three decimal digits, so versions order correctly only while the second
        // and third pieces stay below 1000: "1.1000.0" gives 2000000, the same as "2.0.0".
        constexpr int64_t kPieceRange = 1000;
        const auto pieces = Strings::Split(version, '.');
        if (pieces.size() != 3) return 0;
        int64_t number = 0;
        for (const auto& piece : pieces) {
            // For "1.2.3" the number goes from 0 to 1, then 1 * 1000 + 2 = 1002, then 1002 * 1000
            // + 3 = 1002003.
            number = number * kPieceRange + RequirementsHelper::ParseInt(piece);
        }
        // The sum is kept in 64 bits because a first piece of 2148 already gives 2148000000, above
        // the 32-bit limit of 2147483647. Such a version is held at that limit and still compares
        // as a high one.
        return SaturatingCast<int>(number);
    }
};

/// Compares a statistic with the record's number, or with its list. A statistic past the 32-bit range is held at the
/// largest number rather than cut to its low bits, which would turn a large spend or count into a negative one and fail
/// every at-least test on it.
template <class Comparison, UserStatKind Kind>
class StatRequirement final : public Comparison {
public:
    using Comparison::Comparison;
    // `Compare` comes from a base class that is a template parameter, so the compiler looks it up
    // there only when it is reached through `this->`.
    bool Validate() const override { return this->Compare(SaturatingCast<int>(Profile().Stats->GetUserStat(Kind))); }
};

/// Tests a statistic against the record's list, and keeps the list as the record writes it.
template <UserStatKind Kind>
class StatListRequirementWithRawValue final : public RequirementIntArrayInstance {
public:
    // The base class takes its list from the record, while `_rawValue` keeps a string of its own,
    // so `RawValue` does not depend on the record living on.
    explicit StatListRequirementWithRawValue(const RequirementData& record)
        : RequirementIntArrayInstance(record), _rawValue(record.Value) {}

    bool Validate() const override { return Compare(SaturatingCast<int>(Profile().Stats->GetUserStat(Kind))); }
    const std::string& RawValue() const { return _rawValue; }

private:
    std::string _rawValue;
};

using RequirementRunCounts = StatRequirement<RequirementIntArrayInstance, UserStatKind::TotalRuns>;
using RequirementNumSessions = StatListRequirementWithRawValue<UserStatKind::NumSessions>;
using RequirementDaysPlayed = StatListRequirementWithRawValue<UserStatKind::DaysPlayed>;
using RequirementLastIAPTier = StatRequirement<RequirementWithOperatorIntInstance, UserStatKind::LastIAPTier>;
using RequirementTotalIAPPurchased = StatRequirement<RequirementWithOperatorIntInstance, UserStatKind::TotalIAPs>;
using RequirementCumulativeIAPSpent =
    StatRequirement<RequirementWithOperatorIntInstance, UserStatKind::TotalIAPCurrencySpent>;

/// Compares the time since a date of the statistics, in some unit. False while that date is not set.
template <DateTime UserStatsModel::* Date, double (TimeSpan::*InUnits)() const>
class TimeSinceRequirement final : public RequirementWithOperatorDoubleInstance {
public:
    using RequirementWithOperatorDoubleInstance::RequirementWithOperatorDoubleInstance;

    bool Validate() const override {
        // `.*` binds more loosely than the leading `*`, so this dereferences the statistics model
        // first and then picks the date that the template argument names.
        const DateTime date = *Profile().Stats.*Date;
        // The unset date has to be ruled out before the subtraction: it is the minimum value, so
        // the time since it would be enormous and would pass an at-least test. The parentheses
        // around the member access are needed because a call binds more tightly than `.*`.
        return !VovezurTime::IsMinValueUTC(date) && Compare((Since(date).*InUnits)());
    }
};

using RequirementHoursSinceLastIAP = TimeSinceRequirement<&UserStatsModel::LastIAPDate, &TimeSpan::TotalHours>;
using RequirementDaysSinceLastPlayed = TimeSinceRequirement<&UserStatsModel::PrevDateLastPlayed, &TimeSpan::TotalDays>;

// These constants are constructed at static initialisation, and the unnamed namespace keeps other
// files from naming them. Each one pairs a class with the `RequirementType` it answers for, so a
// new requirement class here needs a constant of its own too.
const RequirementKind<RequirementIsPayee> kIsPayee(RequirementType::IsPayee);
const RequirementKind<RequirementIsNonPayee> kIsNonPayee(RequirementType::IsNonPayee);
const RequirementKind<RequirementInGracePeriod> kInPeriodOfGrace(RequirementType::InPeriodOfGrace);
const RequirementKind<RequirementAccountCreationTime> kAccountCreationTime(RequirementType::AccountCreationTime);
const RequirementKind<RequirementDefaultInterstitialRules> kInterstitialRules(
    RequirementType::DefaultInterstitialRules);
const RequirementKind<RequirementSocialRewardsAllowed> kSocialRewardsAllowed(RequirementType::SocialRewardsAllowed);
const RequirementKind<RequirementShouldAskForRating> kShouldAskForRating(RequirementType::ShouldAskForRating);
const RequirementKind<RequirementUsesDefaultMusic> kUsesDefaultMusic(RequirementType::UsesDefaultMusic);
const RequirementKind<RequirementPreviousGameVersion> kPreviousGameVersion(RequirementType::PreviousGameVersion);
const RequirementKind<RequirementRunCounts> kRunCounts(RequirementType::RunCounts);
const RequirementKind<RequirementNumSessions> kNumSessions(RequirementType::NumSessions);
const RequirementKind<RequirementDaysPlayed> kDaysPlayed(RequirementType::DaysPlayed);
const RequirementKind<RequirementLastIAPTier> kLastIAPTier(RequirementType::LastIAPTier);
const RequirementKind<RequirementTotalIAPPurchased> kTotalIAPPurchased(RequirementType::TotalIAPPurchased);
const RequirementKind<RequirementCumulativeIAPSpent> kCumulativeIAPSpent(RequirementType::CumulativeIAPSpent);
const RequirementKind<RequirementHoursSinceLastIAP> kHoursSinceLastIAP(RequirementType::HoursSinceLastIAP);
const RequirementKind<RequirementDaysSinceLastPlayed> kDaysSinceLastPlayed(RequirementType::DaysSinceLastPlayed);

}  // namespace
}  // namespace Brantel::Vovezur
