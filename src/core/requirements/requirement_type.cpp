/*
 * Gives the requirement kinds and operations the names by which they are described at run time.
 * Condition records mark their enum fields to be written as strings, and error messages use
 * `EnumName`, so a name here is part of the data format as well as of the code.
 */
#include "core/requirements/requirement_type.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

// Features can declare further kinds by name, so a `RequirementType` value need not be in this
// list. `RequirementsFactory::IsUnbuilt` takes `HasThemedChallengeNewInstance` as the last
// built-in kind: a member numbered after it, with no class registered, would count as always true
// instead of false until that bound is moved.
DESCRIBE_ENUM(RequirementType, None, IsPayee, IsNonPayee, InPeriodOfGrace, AccountCreationTime, ATTPermission,
              PlatformIOS, PlatformAndroid, DefaultInterstitialRules, Region, Coppa, NonCoppa, RandomChance, City,
              HasNotTravelled, IsProductOwned, NoPromotionsInGroup, HasInternet, HasSocialProviders, FacebookAllowed,
              NoFacebookConnection, SocialRewardsAllowed, RunCounts, HasDeferredPayments, ShouldAskForRating, FeatureOn,
              AppDeprecated, HasExpiredCurrency, SeasonStarted, NoSocialConnection, HasAnyMail, HoursFromSeasonEnd,
              HasTopRunRewards, HoursFromTopRunEnd, HasUnclaimedChallenge, ShouldShowChallengeOnBoarding,
              HasUnlockedHuntTierOlderThan, HasNeverSeenTooltipId, HasCurrency, UsesDefaultMusic, NoDailyGift,
              NoFacebookGift, BaseMultiplier, SelectedHoverboard, SelectedCharacter, IsAppInstalled,
              HoursSinceChallengeStartPopup, HasActiveSeasonHunt, ModifierNotActive, PreviousGameVersion,
              HoursSinceSeasonStartPopup, NumSessions, UnclaimedCalendarRewardStreak, UnclaimedCalendarMegaReward,
              IsInTimeSlot, AnyUnclaimedCalendarReward, HoursSinceLastIAP, LastIAPTier, CumulativeIAPSpent,
              TotalIAPPurchased, DaysPlayed, DaysSinceLastPlayed, IsRegionTier, UnclaimedMissionSet, HasReadMailId,
              ViewCountSession, PlatformAndroidOrIOS, PlatformAmazon, PlatformGoogle, Platform, ChallengeActive,
              RemainingDailyGiftsToday, WordHuntNotCompleted, NonDailyChallengeAvailable, RankedRewardsAvailable,
              UnseenQuestSection, OsVersionAndroid, OsVersionIOS, DeviceMemory, IsOfSocialAge, HasSeenTooltipId,
              PurchasedMultiplierNotOwned, NewChallengeGameMode, HasThemedChallengeNewGroup,
              HasThemedChallengeNewInstance);
// One enum serves two uses: a record's operation compares values, while a collection's operator
// joins conditions and knows only `And` and `Or`. `Not` gives false in both
// `RequirementsHelper::Compare` and a populated collection.
DESCRIBE_ENUM(RequirementOperation, Equal, NonEqual, Greater, Lower, GreaterEqual, LowerEqual, Not, And, Or);

}  // namespace Brantel::Vovezur
