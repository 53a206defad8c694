#pragma once

#include <cstdint>
#include <string>

#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct ChallengeInstanceData;
struct ChallengeUpdateData;

class ModelBase;
class ProfileModel;
class WalletModel;
class UserStatsModel;
struct Currency;
struct DeathCause;
struct JumpEventData;
struct ProductData;
struct BoxOpenedEventData;
class DetailedRewardOrigin;
enum class CurrencyType;

/// What a mission, quest objective or achievement counts. The numbers are stored.
enum class MissionTarget : int32_t {
    None = 0,
    BeatHighScore = 1,
    BuyMysteryBox = 2,
    BoardTrain = 3,
    CollectCoins = 4,
    CollectHeadstarts = 5,
    CollectHoverboards = 6,
    CollectKeys = 7,
    CollectScore = 8,
    CollectScoreBoosters = 9,
    CollectEventCoins = 10,
    CompleteWords = 11,
    DodgeBarriers = 12,
    Jump = 13,
    /// Nothing reports it; content must not use it.
    JumpTrains = 14,
    /// Tested by the missions at a death, never reported.
    LoseBefore = 15,
    PickupCoins = 16,
    PickupJetpacks = 17,
    PickupKeys = 18,
    PickupMagnets = 19,
    PickupMysteryBoxes = 20,
    PickupPogoSticks = 21,
    PickupPowerups = 22,
    PickupScoreMultiplers = 23,
    PickupSneakers = 24,
    PickupWordTokens = 25,
    Roll = 26,
    /// Nothing reports it; content must not use it.
    SkipMissions = 27,
    SpendCoins = 28,
    SpendHeadstarts = 29,
    SpendHoverboards = 30,
    SpendKeys = 31,
    SpendScoreBoosters = 32,
    SpendEventCoins = 33,
    StayInLane = 34,
    StumbleIntoBarriers = 35,
    StumbleIntoBushes = 36,
    StumbleIntoLights = 37,
    StumbleIntoTrains = 38,
    DailyChallengeClaim = 39,
    DailyChallengeComplete = 40,
    ClaimDailyGift = 41,
    Revive = 42,
    StartNotDailyChallenge = 43,
    ChallengeClaim = 44,
    JoinRankedRewards = 45,
    ClaimRankedRewardsMinTier1 = 46,
    WatchAnAd = 47,
    TopRunRankMinTierGold = 48,
    TopRunRankMinTierChampion = 49,
    TopRunRankMinTierDiamond = 50,
    CompleteCollectionSeasonCrew = 51,
};

/// Turns the game's scattered happenings (run events, wallet and high-score changes, purchases, claims) into one
/// stream of (target, amount) reports, which missions, quests and achievements listen to in the order they subscribed.
/// Every report is delivered before the source's handler returns. One instance for the process; main thread only.
///
/// A run's coins and keys are counted once: at their pickup. When the run's takings reach the wallet afterwards, the
/// part already counted is not reported again; only what the wallet gets beyond it (a doubler, a box) counts.
class MissionTargetHelper final : public Object {
public:
    static MissionTargetHelper& Instance();
    /// Drops the instance, with its subscriptions; for the end of the process and for tests.
    static void Reset();

    Event<MissionTarget, int> TargetUpdate;
    Event<MissionTarget> TargetReset;

    /// Once, from `AppManagers::Initialize`.
    void Setup();
    void Destroy();
    /// The playing state's last step of each frame, with the scaled frame time in seconds.
    void HandleRunTime(float deltaTime);

    void Notify(MissionTarget target, int amount);
    void ResetTarget(MissionTarget target);
    /// Reports one pickup of the target (unless it is `None`) and, for a power-up, one of `PickupPowerups` after it.
    void HandlePickup(MissionTarget target, bool isPowerup);

    /// Reports a signed change: an increase with the first target, anything else with the second.
    void HandleVariable(int64_t change, MissionTarget increase, MissionTarget decrease);
    void HandleCurrencyUpdated(const Currency& currency, int delta, const DetailedRewardOrigin& origin);
    void HandleTopRunResult(const std::string& bracketId);

    /// The coins and keys picked up in runs that the wallet has not received yet.
    int UncountedRunCoins() const { return _uncountedRunCoins; }
    int UncountedRunKeys() const { return _uncountedRunKeys; }

private:
    void OnProfileLoaded(const Shared<ProfileModel>& profile);
    void HandleCharacterStumble(const Shared<DeathCause>& cause);
    void HandleCharacterLand();
    void HandlePurchaseComplete(const Shared<ProductData>& product);
    void HandleClaimDailyGift(const BoxOpenedEventData& box);
    void HandleGameStarted();
    void HandleChallengeUpdated(const ChallengeUpdateData& update);
    void OnRunPointsChanged();
    void OnRunCurrencySpend(CurrencyType type, int amount);
    void HandleLetterPickedUp();
    void HandleKeyPickedUp(int keys);
    void HandleMysteryBoxPickedUp();
    void HandleCharacterJump(const JumpEventData& jump);
    void HandleCharacterRoll();
    void HandleBlockerPassed();
    void HandleEliteChallengeJoined(const Shared<ChallengeInstanceData>& challenge);
    void HandleAdVisualizationFinished(const std::string& placement);
    void OnCollectionSeasonCrewUnlocked();
    void HandleHighScoreChanged(int64_t highScore);
    /// The part of a run's takings that its pickups have not reported yet.
    int UncountedPart(int delta, int& pending);

    bool _isSetup = false;
    float _runTimeTotal = 0;
    int _runTimeValue = 0;
    int _uncountedRunCoins = 0;
    int _uncountedRunKeys = 0;
    Shared<WalletModel> _wallet;
    Shared<UserStatsModel> _stats;
};

}  // namespace Brantel::Vovezur
