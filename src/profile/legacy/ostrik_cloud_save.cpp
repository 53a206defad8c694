/*
 * Ties the structs of the earlier edition's save to the text names that its document uses: each
 * enumeration gets the names of its constants, and each struct pairs its members with their keys.
 * `OstrikCloudSave` is the root, and the smaller descriptions cover the values nested in its maps
 * and members. The one piece of logic sums up the purchase counters as a yes or no.
 */
#include "profile/legacy/ostrik_cloud_save.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur::Migration {

DESCRIBE_ENUM(AwardTierType, Bronze, Silver, Gold, Diamond);
DESCRIBE_ENUM(BundleTier, None, BundleTier1, BundleTier2, BundleTier3, BundleTier4, BundleTier5);
DESCRIBE_ENUM(MysteryBoxType, Normal, Super, Mini, Token);
// The names stand in the order of the enumeration's values, 0 to 37. Those values are also
// positions in `StatValues`, so `CoinsFriends`, the tenth name, is element 9; a new constant in
// the middle would shift the meaning of the elements after it.
DESCRIBE_ENUM(Stat, NotSet, Diamond, Goldbar, GoldChainClock, GoldChainDollar, GoldSkull, Headphones, LpBlack,
              TapeBlack, CoinsFriends, AllCoinsJetpack, OwnCharacters, MissionSetCompleted, MissionCompleted,
              TopRunRank1, TopRunRank2, TopRunRank3, TopRunRank4, TopRunRank5, TopRunRank6, TopRunRank7, TopRunRank8,
              TopRunRank9, TopRunRank10, TopRunRank5orBetter, PickupPowerup, PokeFriend, KeysCollected, TopRunRank0,
              MysteryBoxesOpened, TopRunFriendsBeaten, WordWeekendChallengesCompleted, JackpotsWon, TotalJackpotsWon,
              WordWeekendChallengesCompletedOneWeekend, SuperMysteryBoxesOpened, HuntsCompletedInOneRun,
              VideoAdsWatchedForKeys);

DESCRIBE(AwardProgress) {
    FIELD(ActiveTierType, "activeTierType");
    FIELD(ProgressTierType, "progressTierType");
    FIELD(CurrentActiveAwardState, "currentActiveAwardState");
    FIELD(CurrentProgressAwardState, "currentProgressAwardState");
    FIELD(LastActiveStateChangeDateTime, "lastActiveStateChangeDateTime");
    FIELD(Offset, "offset");
    // Keyed by `Stat`, unlike `StatValues`, which is a plain list that the same enumeration
    // indexes.
    FIELD(StatOffset, "statOffset");
    FIELD(HasMigratedToUseStatOffset, "hasMigratedToUseStatOffset");
}

DESCRIBE(BoardThemeLevel) {
    FIELD(IsOwned, "isOwned");
    FIELD(IsActive, "isActive");
    FIELD(HasBeenSeen, "hasBeenSeen");
}

DESCRIBE(ManagerData) {
    FIELD(Country, "country");
}

DESCRIBE(OstrikCloudSave) {
    FIELD(ObfuscatedCoins, "obfuscatedCoins");
    FIELD(ObfuscatedKeys, "obfuscatedKeys");
    FIELD(ObfuscatedUnrewardedCoins, "obfuscatedUnrewardedCoins");
    FIELD(Powerups, "powerups");
    FIELD(Upgrades, "upgrades");
    // Two levels of maps: the board's id first, then the theme's id, which leads to a
    // `BoardThemeLevel`.
    FIELD(BoardThemeData, "boardThemeData");
    FIELD(UnlockedCharacters, "unlockedCharacters");
    FIELD(CollectedCharacterTokens, "collectedCharacterTokens");
    FIELD(SelectedOutfits, "selectedOutfits");
    FIELD(UnlockedOutfits, "unlockedOutfits");
    FIELD(UnlockedBoards, "unlockedBoards");
    FIELD(MissionSetCompletedCount, "missionSetCompletedCount");
    FIELD(CurrentMissionProgress, "currentMissionProgress");
    FIELD(HighScore, "highScore");
    FIELD(UnlockedTrophies, "unlockedTrophies");
    FIELD(AwardsProgress, "awardsProgress");
    FIELD(StatValues, "statValues");
    FIELD(MysteryBoxesOpened, "mysteryBoxesOpened");
    FIELD(CompletedRunCount, "completedRunCount");
    FIELD(CurrentCharacterId, "currentCharacterId");
    FIELD(CurrentBoardId, "currentBoardId");
    FIELD(WordHuntWordsInRow, "wordHuntWordsInRow");
    FIELD(ManagerData, "managerData");
    FIELD(LastPurchasedBundle, "lastPurchasedBundle");
    FIELD(HasDoubleCoinsUpgrade, "hasDoubleCoinsUpgrade");
    FIELD(InAppConsumablePurchaseCount, "inAppConsumablePurchaseCount");
    FIELD(InAppNonConsumablePurchaseCount, "inAppNonConsumablePurchaseCount");
    FIELD(InAppRestoredPurchaseCount, "inAppRestoredPurchaseCount");
    FIELD(InAppLegacyPurchaseCount, "inAppLegacyPurchaseCount");
    // The key's spelling has to stay as it is, since it must match the document.
    FIELD(HasUserRecievedFreeTokenMysteryBox, "hasUserRecievedFreeTokenMysteryBox");
    FIELD(IsTutorialCompleted, "isTutorialCompleted");
    FIELD(Language, "language");
    FIELD(SoundEffectsEnabled, "soundEffectsEnabled");
    FIELD(MusicEnabled, "musicEnabled");
    FIELD(TopRunChallengersEnabled, "topRunChallengersEnabled");
    FIELD(LocalNotificationsEnabled, "localNotificationsEnabled");
}

// One counter above zero is enough, so counts of 0, 0, 1 and 0 give true by the restored purchase
// alone. `LastPurchasedBundle` and `HasDoubleCoinsUpgrade` have no say in the result.
bool OstrikCloudSave::HasDoneIAPPurchase() const {
    return InAppConsumablePurchaseCount > 0 || InAppNonConsumablePurchaseCount > 0 || InAppRestoredPurchaseCount > 0 ||
           InAppLegacyPurchaseCount > 0;
}

}  // namespace Brantel::Vovezur::Migration
