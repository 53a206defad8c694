/*
 * Defines the shared placement ids, each wrapping a text equal to its constant's name. They are
 * objects with a constructor, built while the program's static data is initialised. Within this
 * file that happens from top to bottom, but the order against other source files is not fixed, so
 * another file's static initialiser should not read them.
 */
#include "ads/placements/ad_placement_options_id.h"

namespace Brantel::Vovezur {

// Defined out here because a struct is still incomplete inside its own body and cannot hold an
// initialised static member of its own type there.
const AdPlacementOptionsId AdPlacementOptionsId::DailyVideo("DailyVideo");
const AdPlacementOptionsId AdPlacementOptionsId::RewardedPopupOfflineEarnings("RewardedPopupOfflineEarnings");
const AdPlacementOptionsId AdPlacementOptionsId::RewardedPopupTimedRiches("RewardedPopupTimedRiches");
const AdPlacementOptionsId AdPlacementOptionsId::RewardedPopupSurpriseGift("RewardedPopupSurpriseGift");
const AdPlacementOptionsId AdPlacementOptionsId::NeedHoverBoards("NeedHoverBoards");
const AdPlacementOptionsId AdPlacementOptionsId::NeedHeadStart("NeedHeadStart");
const AdPlacementOptionsId AdPlacementOptionsId::NeedScoreBooster("NeedScoreBooster");
const AdPlacementOptionsId AdPlacementOptionsId::FreeCoins("FreeCoins");
const AdPlacementOptionsId AdPlacementOptionsId::SkipMission("SkipMission");
const AdPlacementOptionsId AdPlacementOptionsId::SkipCharacter("SkipCharacter");
const AdPlacementOptionsId AdPlacementOptionsId::ReviveWithAd("ReviveWithAd");
const AdPlacementOptionsId AdPlacementOptionsId::CoinKing("CoinKing");
const AdPlacementOptionsId AdPlacementOptionsId::WorldMapTryCity("WorldMapTryCity");
const AdPlacementOptionsId AdPlacementOptionsId::RewardDoubler("RewardDoubler");
const AdPlacementOptionsId AdPlacementOptionsId::RewardTripler("RewardTripler");
const AdPlacementOptionsId AdPlacementOptionsId::RewardQuadrupler("RewardQuadrupler");
// The multiplier is only part of the name: the text is compared as a whole, and no number is read
// from it.
const AdPlacementOptionsId AdPlacementOptionsId::RewardMultiplierFiveAndHigher("RewardMultiplierFiveAndHigher");
const AdPlacementOptionsId AdPlacementOptionsId::ChallengeReward("ChallengeReward");
const AdPlacementOptionsId AdPlacementOptionsId::FreeLootBox("FreeLootBox");
const AdPlacementOptionsId AdPlacementOptionsId::FlashDealsDefault("FlashDealsDefault");
// A different id from ChallengeReward, although it begins with the same text, since equality needs
// the full value to match.
const AdPlacementOptionsId AdPlacementOptionsId::ChallengeRewardDoubler("ChallengeRewardDoubler");
const AdPlacementOptionsId AdPlacementOptionsId::MissedCalendarReward("MissedCalendarReward");
const AdPlacementOptionsId AdPlacementOptionsId::SkipCharacterCooldown("SkipCharacterCooldown");
const AdPlacementOptionsId AdPlacementOptionsId::ExtraTimeForAd("ExtraTimeForAd");
const AdPlacementOptionsId AdPlacementOptionsId::RefreshSetDaily("RefreshSetDaily");
const AdPlacementOptionsId AdPlacementOptionsId::SeasonTokenDoubler("SeasonTokenDoubler");
// A further id needs both a declaration in the struct and a definition here; with the declaration
// alone, code that uses it fails to link.
const AdPlacementOptionsId AdPlacementOptionsId::HurdleDoubler("HurdleDoubler");

}  // namespace Brantel::Vovezur
