#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/economy/economy_analytics_event_manager.h"
#include "analytics/economy/economy_analytics_events.h"
#include "analytics/game_analytics_events.h"
#include "analytics/run/run_events.h"
#include "analytics/shared_ui_event.h"
#include "platform/base/shared.h"

namespace Brantel {
template <class T>
class GlobalVariable;
}  // namespace Brantel

namespace Brantel::Vovezur {
class DetailedRewardOrigin;
class ProfileModel;
struct Achievement;
struct BoardUpgradeIdentifier;
struct BoxOpenedEventData;
struct ChallengeInstanceData;
struct CharacterOutfitIdentifier;
struct CollectionInstanceData;
struct CollectionItemInstance;
struct Currency;
struct EliteRewardTierData;
struct MissionEntry;
struct PowerupStateData;
struct ProductData;
struct ProgressRewardInstanceData;
struct QuestObjectiveEntry;
struct ReviveChoiceEventInfo;
struct RewardItemData;
struct RewardTierData;
class SeasonHuntTier;
struct TooltipEntry;
enum class AnalyticsProductType;
enum class CurrencyType;
enum class QuestRefreshCost;
enum class RewardOrigin;
enum class SharedFeaturePlacementType;
}  // namespace Brantel::Vovezur

namespace Brantel::Vovezur::Analytics {

class AnalyticsHelper;

/// The game's central analytics subscriber. Features do not post most of their analytics themselves: they raise their
/// managers' events and the bus's, and this controller turns each into up to three outputs: a record of the mobile
/// SDK through `AppManagers::Analytics().LogEvent`, always; an event of the own pipeline, only while the feature
/// toggle of its group is on, asked at every post; and the economy events, whose writer decides for itself.
///
/// The boot's "FinishProfile" step calls `Initialize` right after the managers are initialised; the bindings to the
/// wallet, inventories and rewards follow when that boot announces the loaded profile, so changes between the two are
/// not seen. Every subscription is owned by the analytics facade of that launch and ends with it. The records are
/// made once and configured again before each post. Handlers on the run's hot path allocate nothing. Main thread.
class AnalyticsEventController {
public:
    static constexpr auto DefaultId = "default";
    static constexpr auto SpentDuringRun = "SpentDuringRun";

    static AnalyticsEventController& Instance();

    AnalyticsEventController();

    /// Subscribes to the managers and the bus; a second launch in one process subscribes anew.
    void Initialize();
    /// Removes what `Initialize` and the loaded profile subscribed. Nothing in the game calls it.
    void Destroy();

    /// The keys that an active run makes available beside the wallet's; 0 for other currencies and outside a run.
    static int32_t GetCurrencyBalance(CurrencyType currency);
    /// The reward origins whose gifts are reported as purchases: boxes, real-money and game-currency purchases, and
    /// currency exchanges.
    static bool IsPurchaseSource(RewardOrigin origin);

    // Run (each is one source's handler).
    void HandleGameStarted();
    void HandleRunFinished(RunEndedReason reason);
    // The five ends of a run.
    void HandleRunEventHit() { HandleRunFinished(RunEndedReason::Hit); }
    void HandleRunEventStumbleTwice() { HandleRunFinished(RunEndedReason::Stumble); }
    void HandlePlayerQuitRun() { HandleRunFinished(RunEndedReason::Leave); }
    void HandleApplicationQuit() { HandleRunFinished(RunEndedReason::Quit); }
    void HandlePlayerRanOutOfTime() { HandleRunFinished(RunEndedReason::OutOfTime); }
    void NotifyOfReviveChoice(const ReviveChoiceEventInfo& data);
    void HandleGameFinished();
    void OnPowerupState(const PowerupStateData& state);

    // Economy.
    void HandleRewardsReceived(const std::vector<Shared<RewardItemData>>& rewards, const DetailedRewardOrigin& origin);
    void HandleBootstrapCompleted();
    void HandleCurrencyReceived(const Currency& currency, int amount, const DetailedRewardOrigin& origin);
    void TrackCurrencyReceived(CurrencyType type, int amount, const DetailedRewardOrigin& origin);
    void HandleCurrencySpent(const ProductData& product);
    void HandlePurchaseComplete(const ProductData& product);
    void HandleBoardPermanentlyUnlocked(const BoardUpgradeIdentifier& id, RewardOrigin origin);
    void HandleCharacterPermanentlyUnlocked(const CharacterOutfitIdentifier& id, RewardOrigin origin);
    void HandlePermanentUpgradeAdded(const RewardItemData& reward, RewardOrigin origin);
    void HandleUpgradePermanentlyUnlocked(const std::string& itemId, int level, RewardOrigin origin);
    void HandleBoxOpened(const BoxOpenedEventData& data);
    void HandleCurrencyExchange(const Currency& spent, const Currency& acquired);
    void HandleMissionPurchased(const MissionEntry& mission);
    void HandleSeasonHuntTierSkipped(const SeasonHuntTier& tier, const Currency& cost);
    void HandleCooldownSkipped(const std::string& itemId, const Currency& cost);
    void HandleQuestsRefreshed(QuestRefreshCost type, int amount);
    void NotifyRevivePurchasedWithKeys(int cost);

    // Features.
    void HandleCollectionMeterUnlocked(int tierIndex, int tiers, int requiredPoints);
    void HandleCollectionMeterClaimed(int tierIndex, int tiers, int requiredPoints);
    void HandleCollectionUpgradeUnlocked(const CollectionInstanceData& instance, int upgradeIndex);
    void HandleCollectionUpgradeClaimed(const CollectionInstanceData& instance, int upgradeIndex);
    void HandleCollectionItemClaimed(const std::string& collectionId, const CollectionItemInstance& item);
    void HandleCollectionItemUnlocked(const std::string& collectionId, const std::string& outfitId);
    void HandleSeasonHuntRewardUnlocked(const SeasonHuntTier& tier);
    void HandleSeasonHuntRewardClaimed(const SeasonHuntTier& tier);
    void HandleChallengeRewardUnlocked(const ChallengeInstanceData& challenge, const RewardTierData& tier,
                                       int tierIndex);
    void HandleChallengeRewardClaimed(const ChallengeInstanceData& challenge, const RewardTierData& tier,
                                      int tierIndex);
    void HandleEliteChallengeRewardUnlocked(const ChallengeInstanceData& challenge);
    void HandleEliteChallengeRewardClaimed(const ChallengeInstanceData& challenge, const EliteRewardTierData& tier,
                                           int tierIndex);
    void HandleChallengeStartedFirstTime(const ChallengeInstanceData& challenge);
    void HandleMissionUnlocked(const MissionEntry& mission);
    void HandleMissionClaimed(const MissionEntry& mission, SharedFeaturePlacementType placement);
    void HandleQuestCompleted(const QuestObjectiveEntry& entry);
    void HandleQuestClaimed(const QuestObjectiveEntry& entry);
    void HandleProgressRewardCompleted(const ProgressRewardInstanceData& entry);
    void HandleProgressRewardClaimed(const ProgressRewardInstanceData& entry);
    void HandleAchievementClaimed(const Achievement& achievement);

    /// The tiers from `firstTier` to `lastTier` of an achievement, reached at once; each reported as unlocked.
    void HandleAchievementTiersUnlocked(const Achievement& achievement, int firstTier, int lastTier);

    // Interface.
    void HandleTooltipShown(const TooltipEntry& entry);

    /// A currency that no wallet holds, such as the season's tokens, received with its new total.
    void LogCurrencyReceived(CurrencyType type, int amount, int ownedTotal, const DetailedRewardOrigin& origin);

private:
    void HandleProfileLoaded(const Shared<ProfileModel>& profile);
    void SubscribeToBus();
    void LogPostRunCurrencySpent(int amount, CurrencyType currency);
    void LogPermanentlyUnlocked(AnalyticsProductType type, const std::string& itemId, RewardOrigin origin);
    void LogCurrencySpent(const Currency& cost, AnalyticsProgressActionType type, const std::string& productId);
    void HandleSeasonHuntTierUnlockedWithKeys(const SeasonHuntTier& tier);
    /// A season tier unlocked by the season's tokens or, `withKeys`, bought with keys.
    void LogSeasonHuntTierUnlocked(const SeasonHuntTier& tier, bool withKeys);
    int32_t RunNumber() const;

    GameStartedEvent _gameStartedAnalyticsEvent;
    RunFinishedEvent _runFinishedAnalyticsEvent;
    ReviveOfferedEvent _reviveOfferedAnalyticsEvent;
    CurrencySpentEvent _currencySpentAnalyticsEvent;
    PermanentlyUnlockedEvent _permanentlyUnlockedEvent;
    CurrencyReceivedEvent _currencyReceivedAnalyticsEvent;
    BoxOpenedEvent _boxOpenedAnalyticsEvent;
    EconomyAnalyticsEventManager _economyAnalyticsEvents;
    UiTooltipShownEvent _tooltipShownAnalyticsEvent;
    GlobalVariable<bool>* _isInPlayState = nullptr;
    AnalyticsHelper* _analyticsHelper = nullptr;
    /// The wallet and upgrades bound at the profile's announcement, so that `Destroy` leaves the same ones.
    Shared<ProfileModel> _profile;
};

}  // namespace Brantel::Vovezur::Analytics
