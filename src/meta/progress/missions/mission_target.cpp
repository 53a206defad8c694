/*
 * Listeners on the event bus, the managers, the run session and the current profile translate what
 * happens into calls to Notify, which raises TargetUpdate. Setup makes the subscriptions,
 * OnProfileLoaded moves those on the wallet and the stats to each new profile, and Destroy
 * releases them all. Coins and keys arrive by two routes, at the pickup and again in the wallet,
 * so two pending counters link the pickup handlers to HandleCurrencyUpdated and keep the second
 * route from repeating the first. Time in lane is the exception to the event flow: HandleRunTime
 * has to be called with each step's time.
 */
#include "meta/progress/missions/mission_target.h"

#include <cmath>
#include <cstdlib>

#include "ads/placements/ad_placements_manager.h"
#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/challenge_update_data.h"
#include "meta/collections/collections_manager.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/rewards/box_opened_event_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_origin.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/wallet/currency.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "presentation/character/character_graphics_controller.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/character/motor/motor_types.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/death_cause.h"
#include "runner/session/core_runner_manager.h"
#include "runner/track/entities/entity_type.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(MissionTarget, None, BeatHighScore, BuyMysteryBox, BoardTrain, CollectCoins, CollectHeadstarts,
              CollectHoverboards, CollectKeys, CollectScore, CollectScoreBoosters, CollectEventCoins, CompleteWords,
              DodgeBarriers, Jump, JumpTrains, LoseBefore, PickupCoins, PickupJetpacks, PickupKeys, PickupMagnets,
              PickupMysteryBoxes, PickupPogoSticks, PickupPowerups, PickupScoreMultiplers, PickupSneakers,
              PickupWordTokens, Roll, SkipMissions, SpendCoins, SpendHeadstarts, SpendHoverboards, SpendKeys,
              SpendScoreBoosters, SpendEventCoins, StayInLane, StumbleIntoBarriers, StumbleIntoBushes,
              StumbleIntoLights, StumbleIntoTrains, DailyChallengeClaim, DailyChallengeComplete, ClaimDailyGift, Revive,
              StartNotDailyChallenge, ChallengeClaim, JoinRankedRewards, ClaimRankedRewardsMinTier1, WatchAnAd,
              TopRunRankMinTierGold, TopRunRankMinTierChampion, TopRunRankMinTierDiamond, CompleteCollectionSeasonCrew);

namespace {

MissionTargetHelper* instance = nullptr;

// Item ids that count as a mystery box when bought; the comparison is exact, including case.
constexpr std::string_view MysteryBoxIds[] = {"mystery_box", "super_mystery_box", "mini_mystery_box"};

// Pairs a wallet currency with the targets for gaining and for spending it. A currency without a
// row in the table below is never reported from the wallet.
struct CurrencyTargets {
    CurrencyType Type;
    MissionTarget Increase;
    MissionTarget Decrease;
};

constexpr CurrencyTargets WalletTargets[] = {
    {CurrencyType::Coins, MissionTarget::CollectCoins, MissionTarget::SpendCoins},
    {CurrencyType::Keys, MissionTarget::CollectKeys, MissionTarget::SpendKeys},
    {CurrencyType::Hoverboards, MissionTarget::CollectHoverboards, MissionTarget::SpendHoverboards},
    {CurrencyType::HeadStarts, MissionTarget::CollectHeadstarts, MissionTarget::SpendHeadstarts},
    {CurrencyType::ScoreBoosters, MissionTarget::CollectScoreBoosters, MissionTarget::SpendScoreBoosters},
    {CurrencyType::EventCoins, MissionTarget::CollectEventCoins, MissionTarget::SpendEventCoins},
};

// Links a pickup event to its own target. A target of None means the pickup counts only as a
// power-up in general.
struct PickupTargets {
    VovezurEvent* Event;
    MissionTarget Target;
};

}  // namespace

MissionTargetHelper& MissionTargetHelper::Instance() {
    if (instance == nullptr) instance = new MissionTargetHelper;
    return *instance;
}

void MissionTargetHelper::Reset() {
    if (instance == nullptr) return;
    // Destroy must run first, because the listeners hold a raw pointer to this object.
    instance->Destroy();
    delete std::exchange(instance, nullptr);
}

void MissionTargetHelper::HandleLetterPickedUp() {
    Notify(MissionTarget::PickupWordTokens, 1);
}

// One event may bring several keys. With keys = 3, PickupKeys gets 1 for the pickup, CollectKeys
// gets 3, and 3 more keys are pending until the run's payout. The clamp at zero keeps the pending
// count from going negative, which would make UncountedPart return more than the wallet received.
void MissionTargetHelper::HandleKeyPickedUp(int keys) {
    _uncountedRunKeys += std::max(keys, 0);
    Notify(MissionTarget::PickupKeys, 1);
    Notify(MissionTarget::CollectKeys, keys);
}

void MissionTargetHelper::HandleMysteryBoxPickedUp() {
    Notify(MissionTarget::PickupMysteryBoxes, 1);
}

void MissionTargetHelper::HandleCharacterJump(const JumpEventData& jump) {
    if (jump.IsUserTriggeredJump) Notify(MissionTarget::Jump, 1);
}

void MissionTargetHelper::HandleCharacterRoll() {
    Notify(MissionTarget::Roll, 1);
}

void MissionTargetHelper::HandleBlockerPassed() {
    Notify(MissionTarget::DodgeBarriers, 1);
}

void MissionTargetHelper::HandleEliteChallengeJoined(const Shared<ChallengeInstanceData>&) {
    Notify(MissionTarget::JoinRankedRewards, 1);
}

void MissionTargetHelper::HandleAdVisualizationFinished(const std::string&) {
    Notify(MissionTarget::WatchAnAd, 1);
}

void MissionTargetHelper::OnCollectionSeasonCrewUnlocked() {
    Notify(MissionTarget::CompleteCollectionSeasonCrew, 1);
}

void MissionTargetHelper::HandleHighScoreChanged(int64_t) {
    Notify(MissionTarget::BeatHighScore, 1);
}

void MissionTargetHelper::Setup() {
    if (std::exchange(_isSetup, true)) return;
    _runTimeTotal = 0;
    _runTimeValue = 0;
    EventProvider::Pickups_Letter.AddListener(this, [this] { HandleLetterPickedUp(); });
    EventProvider::Gained_Keys.AddListener(this, [this](const int& keys) { HandleKeyPickedUp(keys); });
    EventProvider::Pickups_MysteryBox.AddListener(this, [this] { HandleMysteryBoxPickedUp(); });
    const PickupTargets powerups[] = {
        {&EventProvider::Pickups_Jetpack, MissionTarget::PickupJetpacks},
        {&EventProvider::Pickups_Magnet, MissionTarget::PickupMagnets},
        {&EventProvider::Pickups_DoubleScore, MissionTarget::PickupScoreMultiplers},
        {&EventProvider::Pickups_SuperSneakers, MissionTarget::PickupSneakers},
        {&EventProvider::Pickups_PogoStick, MissionTarget::PickupPogoSticks},
        {&EventProvider::Pickups_MysteryPowerup, MissionTarget::None},
    };
    for (const PickupTargets& pickup : powerups) {
        // The target is captured by value because the powerups array is local and is gone by the
        // time an event fires. The specific target is reported before the general one.
        pickup.Event->AddListener(this, [this, target = pickup.Target] {
            Notify(target, 1);
            Notify(MissionTarget::PickupPowerups, 1);
        });
    }
    EventProvider::Motor_Landed.AddListener(this, [this] { HandleCharacterLand(); });
    EventProvider::Motor_JumpStarted.AddListener(this,
                                                 [this](const JumpEventData& jump) { HandleCharacterJump(jump); });
    EventProvider::Motor_RollStarted.AddListener(this, [this] { HandleCharacterRoll(); });
    EventProvider::Motor_LaneChangeStarted.AddListener(this,
                                                       [this](const int&) { ResetTarget(MissionTarget::StayInLane); });
    // A stumble, a death and an automatic revive share one handler that does not tell them apart,
    // so each of these events counts as a hit on the obstacle.
    for (auto* stumble :
         {&EventProvider::Motor_Stumble, &EventProvider::Motor_Killed, &EventProvider::Motor_AutoRevive}) {
        stumble->AddListener(this, [this](const Shared<DeathCause>& cause) { HandleCharacterStumble(cause); });
    }
    EventProvider::Route_BlockerPassed.AddListener(this, [this] { HandleBlockerPassed(); });
    // Unlike keys, both coin targets get the full amount. The pending count rises before the
    // reports go out, so a listener that reads UncountedRunCoins already sees this pickup.
    EventProvider::Gained_Coins.AddListener(this, [this](const int& coins) {
        _uncountedRunCoins += std::max(coins, 0);
        Notify(MissionTarget::PickupCoins, coins);
        Notify(MissionTarget::CollectCoins, coins);
    });
    EventProvider::State_GameStartedRun.AddListener(this, [this] { HandleGameStarted(); });
    EventProvider::State_PlayerRevived.AddListener(this, [this] { Notify(MissionTarget::Revive, 1); });
    EventProvider::Game_StateBoxOpened.AddListener(
        this, [this](const BoxOpenedEventData& box) { HandleClaimDailyGift(box); });

    RunSessionData& session = AppManagers::CoreRunner().RunSessionData();
    session.Points.Current.OnChanged.Add(this, [this] { OnRunPointsChanged(); });
    AppManagers::Shop().PurchaseComplete.Add(this, &MissionTargetHelper::HandlePurchaseComplete);
    AppManagers::Challenges().OnChallengeUpdated.Add(this, &MissionTargetHelper::HandleChallengeUpdated);
    AppManagers::Challenges().OnEliteChallengeJoined.Add(this, &MissionTargetHelper::HandleEliteChallengeJoined);
    AppManagers::WordHunt().OnWordHuntCompleted.Add(this, [this] { Notify(MissionTarget::CompleteWords, 1); });
    AppManagers::AdPlacements().OnAdVisualizationFinished.Add(this,
                                                              &MissionTargetHelper::HandleAdVisualizationFinished);
    AppManagers::Profiles().OnProfileLoaded.Add(this, &MissionTargetHelper::OnProfileLoaded);
    AppManagers::TopRun().OnTopRunResult.Add(
        this, [this](const TopRunResult& result) { HandleTopRunResult(result.BracketId); });
    session.OnRunCurrencySpend.Add(this, &MissionTargetHelper::OnRunCurrencySpend);
    AppManagers::Collections().OnSeasonCrewUnlocked.Add(this, &MissionTargetHelper::OnCollectionSeasonCrewUnlocked);
    // A profile may already be current at this point; its wallet and stats are attached now and
    // not at the next load.
    if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current()) OnProfileLoaded(profile);
}

void MissionTargetHelper::Destroy() {
    if (!std::exchange(_isSetup, false)) return;
    // The cast is unchecked, so the list may hold only events of type VovezurEvent. Events with a
    // payload have other types and are released one by one below.
    for (BaseEvent* event : std::initializer_list<BaseEvent*>{
             &EventProvider::Pickups_Letter, &EventProvider::Pickups_MysteryBox, &EventProvider::Pickups_Jetpack,
             &EventProvider::Pickups_Magnet, &EventProvider::Pickups_DoubleScore, &EventProvider::Pickups_SuperSneakers,
             &EventProvider::Pickups_PogoStick, &EventProvider::Pickups_MysteryPowerup, &EventProvider::Motor_Landed,
             &EventProvider::Motor_RollStarted, &EventProvider::Route_BlockerPassed,
             &EventProvider::State_GameStartedRun, &EventProvider::State_PlayerRevived}) {
        static_cast<VovezurEvent*>(event)->RemoveListeners(this);
    }
    EventProvider::Gained_Keys.RemoveListeners(this);
    EventProvider::Gained_Coins.RemoveListeners(this);
    EventProvider::Motor_JumpStarted.RemoveListeners(this);
    EventProvider::Motor_LaneChangeStarted.RemoveListeners(this);
    EventProvider::Motor_Stumble.RemoveListeners(this);
    EventProvider::Motor_Killed.RemoveListeners(this);
    EventProvider::Motor_AutoRevive.RemoveListeners(this);
    EventProvider::Game_StateBoxOpened.RemoveListeners(this);
    // At shutdown the managers may be gone before this helper; their events are touched only while
    // the instance exists.
    if (AppManagers::HasInstance()) {
        RunSessionData& session = AppManagers::CoreRunner().RunSessionData();
        session.Points.Current.OnChanged.RemoveAll(this);
        session.OnRunCurrencySpend.RemoveAll(this);
        AppManagers::Shop().PurchaseComplete.RemoveAll(this);
        AppManagers::Challenges().OnChallengeUpdated.RemoveAll(this);
        AppManagers::Challenges().OnEliteChallengeJoined.RemoveAll(this);
        AppManagers::WordHunt().OnWordHuntCompleted.RemoveAll(this);
        AppManagers::AdPlacements().OnAdVisualizationFinished.RemoveAll(this);
        AppManagers::Profiles().OnProfileLoaded.RemoveAll(this);
        AppManagers::TopRun().OnTopRunResult.RemoveAll(this);
        AppManagers::Collections().OnSeasonCrewUnlocked.RemoveAll(this);
    }
    // The helper shares ownership of these two models, so they can be released whether or not the
    // managers still exist.
    if (_wallet) _wallet->OnCurrencyUpdated.RemoveAll(this);
    if (_stats) _stats->OnHighScoreChanged.RemoveAll(this);
    _wallet.Reset();
    _stats.Reset();
}

// Detaching comes before the pointers are replaced; otherwise the old wallet would go on
// reporting, and loading the same profile again would report each change twice. A null profile
// leaves both pointers null until the next load.
void MissionTargetHelper::OnProfileLoaded(const Shared<ProfileModel>& profile) {
    if (_wallet) _wallet->OnCurrencyUpdated.RemoveAll(this);
    if (_stats) _stats->OnHighScoreChanged.RemoveAll(this);
    _wallet = profile ? profile->Wallet : nullptr;
    _stats = profile ? profile->Stats : nullptr;
    if (_wallet) _wallet->OnCurrencyUpdated.Add(this, &MissionTargetHelper::HandleCurrencyUpdated);
    if (_stats) _stats->OnHighScoreChanged.Add(this, &MissionTargetHelper::HandleHighScoreChanged);
}

// Adds up frame times and reports whole seconds only. With a total of 3.75 and 3 seconds reported,
// a step of 0.5 gives 4.25, so 1 is reported and the 0.25 stays in the total. A long frame can
// report several seconds at once.
void MissionTargetHelper::HandleRunTime(float deltaTime) {
    _runTimeTotal += deltaTime;
    const int whole = static_cast<int>(std::floor(_runTimeTotal));
    if (whole > _runTimeValue) {
        Notify(MissionTarget::StayInLane, whole - _runTimeValue);
        _runTimeValue = whole;
    }
}

// Dropping None here lets tables and callers use it for "nothing to report". The amount is passed
// on unchecked, zero included.
void MissionTargetHelper::Notify(MissionTarget target, int amount) {
    if (target == MissionTarget::None) return;
    TargetUpdate(target, amount);
}

void MissionTargetHelper::ResetTarget(MissionTarget target) {
    if (target == MissionTarget::None) return;
    TargetReset(target);
}

void MissionTargetHelper::HandlePickup(MissionTarget target, bool isPowerup) {
    Notify(target, 1);
    if (isPowerup) Notify(MissionTarget::PickupPowerups, 1);
}

// A change of -250 reports 250 with the second target, so listeners get a size and not a sign.
// Zero also takes the second branch and reports an amount of 0, so a caller that wants silence
// must return before the call.
void MissionTargetHelper::HandleVariable(int64_t change, MissionTarget increase, MissionTarget decrease) {
    if (change > 0) {
        Notify(increase, SaturatingCast<int>(change));
    } else {
        Notify(decrease, SaturatingCast<int>(-change));
    }
}

// Takes the smaller of the two amounts off the pending count and returns the rest. With 100
// pending, a payout of 150 returns 50 and leaves 0 pending; a payout of 40 returns 0 and leaves
// 60. The delta must be positive, as a negative one would raise the pending count.
int MissionTargetHelper::UncountedPart(int delta, int& pending) {
    const int counted = std::min(delta, pending);
    pending -= counted;
    return delta - counted;
}

void MissionTargetHelper::HandleCurrencyUpdated(const Currency& currency, int delta,
                                                const DetailedRewardOrigin& origin) {
    const RewardOrigin source = origin.GetOrigin();
    // Neither a gain nor a spend from these two origins counts toward a target.
    if (source == RewardOrigin::MissionSkip || source == RewardOrigin::CurrencyExchange) return;
    for (const CurrencyTargets& targets : WalletTargets) {
        if (targets.Type != currency.CurrencyType) continue;
        int change = delta;
        // The run's takings were reported at each pickup. Reported again here, every coin and key picked up in a
        // run would count twice toward a collect objective, once at the pickup and once when the run pays out.
        if (source == RewardOrigin::Run && delta > 0) {
            if (targets.Type == CurrencyType::Coins) change = UncountedPart(delta, _uncountedRunCoins);
            if (targets.Type == CurrencyType::Keys) change = UncountedPart(delta, _uncountedRunKeys);
            // Without this return, a payout fully covered by pickups would reach HandleVariable as
            // 0 and be reported as a spend of 0.
            if (change == 0) return;
        }
        HandleVariable(change, targets.Increase, targets.Decrease);
        return;
    }
}

// Groups obstacles into four targets; a power box counts as a bush, and moving and standing trains
// count alike. A cause without an entity type reports nothing.
void MissionTargetHelper::HandleCharacterStumble(const Shared<DeathCause>& cause) {
    if (!cause || !cause->EntityType) return;
    switch (cause->EntityType->GameType) {
        case EntityGameType::Blocker:
            return Notify(MissionTarget::StumbleIntoBarriers, 1);
        case EntityGameType::Bush:
        case EntityGameType::PowerBox:
            return Notify(MissionTarget::StumbleIntoBushes, 1);
        case EntityGameType::LightSignal:
            return Notify(MissionTarget::StumbleIntoLights, 1);
        case EntityGameType::MovingTrain:
        case EntityGameType::StaticTrain:
            return Notify(MissionTarget::StumbleIntoTrains, 1);
        default:
            return;
    }
}

// The graphics controller knows whether the landing was on a train. Where the runner came from is
// not checked, so going from one train to another counts again if the landing is flagged.
void MissionTargetHelper::HandleCharacterLand() {
    const Ref<MainCharacterSystem> system = GetSystem<MainCharacterSystem>();
    if (!system) return;
    const Ref<CharacterInfo> character = system->MainCharacter();
    if (!character || !character->Graphics()) return;
    if (character->Graphics()->LandedOnTrain()) Notify(MissionTarget::BoardTrain, 1);
}

// Only loot box products that are not free count. The amount is the item's value, so a product
// with three mystery_box and one super_mystery_box sends two reports, of 3 and of 1.
void MissionTargetHelper::HandlePurchaseComplete(const Shared<ProductData>& product) {
    if (!product || product->ProductType != ProductType::LootBox || product->IsFree()) return;
    for (const Shared<RewardItemData>& item : product->Items) {
        if (!item || item->ID.empty()) continue;
        for (std::string_view box : MysteryBoxIds) {
            if (item->ID == box) Notify(MissionTarget::BuyMysteryBox, item->Value);
        }
    }
}

// Both the origin and the id must match, so a mini box from another source does not count as the
// daily gift.
void MissionTargetHelper::HandleClaimDailyGift(const BoxOpenedEventData& box) {
    if (box.Origin == RewardOrigin::FreeUnlock && box.Id == "mini_mystery_box")
        Notify(MissionTarget::ClaimDailyGift, 1);
}

// A run without a challenge, or with one marked Default, reports nothing.
void MissionTargetHelper::HandleGameStarted() {
    const Shared<ChallengeInstanceData> challenge = ChallengeManager::RunChallenge();
    if (challenge && !challenge->Default) Notify(MissionTarget::StartNotDailyChallenge, 1);
}

// Only claimed rewards count. A claim on the daily challenge sends its own reports first and then
// ChallengeClaim as well, which goes out for every challenge.
void MissionTargetHelper::HandleChallengeUpdated(const ChallengeUpdateData& update) {
    if (update.RewardState != RewardState::Claimed) return;
    if (Strings::EqualsIgnoreCase(update.ChallengeID, ChallengeManager::DailyChallengeId)) {
        Notify(MissionTarget::DailyChallengeClaim, 1);
        const Shared<ChallengeInstanceData> daily = AppManagers::Challenges().GetChallenge(update.ChallengeID);
        // The day is complete when the number of claimed rewards equals the number of tiers, for
        // example 3 of 3. This relies on the count already including the claim being reported.
        if (daily && static_cast<int>(daily->RewardTiers.size()) == daily->NumClaimedReward()) {
            Notify(MissionTarget::DailyChallengeComplete, 1);
        }
        if (update.TierIndex >= 1 && update.IsEliteTier) Notify(MissionTarget::ClaimRankedRewardsMinTier1, 1);
    }
    Notify(MissionTarget::ChallengeClaim, 1);
}

// Reports the difference from the previous points: going from 1200 to 1350 gives CollectScore 150.
// The cast comes before the subtraction so that it is done in 64 bits. A fall goes to None and is
// dropped, so lost points never reduce progress here.
void MissionTargetHelper::OnRunPointsChanged() {
    RunSessionData& session = AppManagers::CoreRunner().RunSessionData();
    const int64_t change = static_cast<int64_t>(session.Points.Current.Value()) - session.PrevPointsEarned();
    HandleVariable(change, MissionTarget::CollectScore, MissionTarget::None);
}

void MissionTargetHelper::OnRunCurrencySpend(CurrencyType type, int amount) {
    if (type == CurrencyType::Keys) Notify(MissionTarget::SpendKeys, amount);
    if (type == CurrencyType::Coins) Notify(MissionTarget::SpendCoins, amount);
}

// A bracket also counts for the lower ones: "champion" reports all three targets, "diamond"
// reports diamond and gold, "gold" only gold. Any other id reports nothing.
void MissionTargetHelper::HandleTopRunResult(const std::string& bracketId) {
    if (bracketId == "champion") Notify(MissionTarget::TopRunRankMinTierChampion, 1);
    if (bracketId == "champion" || bracketId == "diamond") Notify(MissionTarget::TopRunRankMinTierDiamond, 1);
    if (bracketId == "champion" || bracketId == "diamond" || bracketId == "gold") {
        Notify(MissionTarget::TopRunRankMinTierGold, 1);
    }
}

}  // namespace Brantel::Vovezur
