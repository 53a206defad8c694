#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur::Migration {

// The save of the game's earlier edition, as its document holds it. Each key is named as that edition named it.
// Enumerations are read by name, in any letter case, or by number.

enum class AwardTierType { Bronze = 0, Silver = 1, Gold = 2, Diamond = 3 };

enum class BundleTier { None = 0, BundleTier1 = 1, BundleTier2 = 2, BundleTier3 = 3, BundleTier4 = 4, BundleTier5 = 5 };

/// Indexes `OstrikCloudSave::MysteryBoxesOpened`.
enum class MysteryBoxType { Normal = 0, Super = 1, Mini = 2, Token = 3 };

/// Indexes `OstrikCloudSave::StatValues`.
enum class Stat {
    NotSet = 0,
    Diamond = 1,
    Goldbar = 2,
    GoldChainClock = 3,
    GoldChainDollar = 4,
    GoldSkull = 5,
    Headphones = 6,
    LpBlack = 7,
    TapeBlack = 8,
    CoinsFriends = 9,
    AllCoinsJetpack = 10,
    OwnCharacters = 11,
    MissionSetCompleted = 12,
    MissionCompleted = 13,
    TopRunRank1 = 14,
    TopRunRank2 = 15,
    TopRunRank3 = 16,
    TopRunRank4 = 17,
    TopRunRank5 = 18,
    TopRunRank6 = 19,
    TopRunRank7 = 20,
    TopRunRank8 = 21,
    TopRunRank9 = 22,
    TopRunRank10 = 23,
    TopRunRank5orBetter = 24,
    PickupPowerup = 25,
    PokeFriend = 26,
    KeysCollected = 27,
    TopRunRank0 = 28,
    MysteryBoxesOpened = 29,
    TopRunFriendsBeaten = 30,
    WordWeekendChallengesCompleted = 31,
    JackpotsWon = 32,
    TotalJackpotsWon = 33,
    WordWeekendChallengesCompletedOneWeekend = 34,
    SuperMysteryBoxesOpened = 35,
    HuntsCompletedInOneRun = 36,
    VideoAdsWatchedForKeys = 37,
};

/// One award; only the active tier, its state and the statistics' offsets are taken over.
struct AwardProgress {
    AwardTierType ActiveTierType = AwardTierType::Bronze;
    AwardTierType ProgressTierType = AwardTierType::Bronze;
    /// "Collectible" and "Finished" are the states that matter.
    std::string CurrentActiveAwardState;
    std::string CurrentProgressAwardState;
    DateTime LastActiveStateChangeDateTime;
    int Offset = 0;
    OrderedMap<Stat, int> StatOffset;
    bool HasMigratedToUseStatOffset = false;
};

struct BoardThemeLevel {
    bool IsOwned = false;
    bool IsActive = false;
    bool HasBeenSeen = false;
};

/// A board's themes by the earlier edition's theme id.
using BoardThemeLevels = OrderedMap<std::string, BoardThemeLevel>;

struct ManagerData {
    std::string Country;
};

struct OstrikCloudSave {
    /// Whether any purchase was made.
    bool HasDoneIAPPurchase() const;

    int ObfuscatedCoins = 0;
    int ObfuscatedKeys = 0;
    int ObfuscatedUnrewardedCoins = 0;
    OrderedMap<std::string, int> Powerups;
    OrderedMap<std::string, int> Upgrades;
    OrderedMap<std::string, BoardThemeLevels> BoardThemeData;
    std::vector<std::string> UnlockedCharacters;
    OrderedMap<std::string, int> CollectedCharacterTokens;
    OrderedMap<std::string, int> SelectedOutfits;
    OrderedMap<std::string, std::vector<int>> UnlockedOutfits;
    std::vector<std::string> UnlockedBoards;
    int MissionSetCompletedCount = 0;
    std::vector<int> CurrentMissionProgress;
    int HighScore = 0;
    std::deque<bool> UnlockedTrophies;
    OrderedMap<std::string, Shared<AwardProgress>> AwardsProgress;
    std::vector<int> StatValues;
    std::vector<int> MysteryBoxesOpened;
    int CompletedRunCount = 0;
    std::string CurrentCharacterId;
    std::string CurrentBoardId;
    int WordHuntWordsInRow = 0;
    Migration::ManagerData ManagerData;
    BundleTier LastPurchasedBundle = BundleTier::None;
    bool HasDoubleCoinsUpgrade = false;
    int InAppConsumablePurchaseCount = 0;
    int InAppNonConsumablePurchaseCount = 0;
    int InAppRestoredPurchaseCount = 0;
    int InAppLegacyPurchaseCount = 0;
    bool HasUserRecievedFreeTokenMysteryBox = false;
    bool IsTutorialCompleted = false;
    std::string Language;
    bool SoundEffectsEnabled = false;
    bool MusicEnabled = false;
    bool TopRunChallengersEnabled = false;
    int LocalNotificationsEnabled = 0;
};

}  // namespace Brantel::Vovezur::Migration
