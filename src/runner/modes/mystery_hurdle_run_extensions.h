#pragma once

#include "core/state/state_machine_state.h"
#include "meta/challenges/event_item_handler.h"
#include "runner/character/speed_controller.h"
#include "runner/modes/challenge_difficulty.h"
#include "runner/session/scoring/points_controller.h"
#include "runner/session/states/runner_state_machine.h"

namespace Brantel::Vovezur {

struct ChallengeInstanceData;
struct RewardItemData;

/// Sets the run's level and multiplier as a run is entered.
class MysteryHurdleInitStateExtension final : public StateExtension {
public:
    void EnterState() override;
    void PostEnterState() override;

private:
    int _multiplier = 1;
};

/// Opens the difficulty view and the hurdles' view.
class MysteryHurdleShowUIStateExtension final : public StateExtension {
public:
    void PostEnterState() override;
};

/// An active score multiplier lasts one run.
class MysteryHurdleEndRunStateExtension final : public StateExtension {
public:
    void EnterState() override;
};

/// The points and speed of a hurdle run, in place of the default ones.
class MysteryHurdleRunStatsExtension final : public RunStatsExtension {
public:
    MysteryHurdleRunStatsExtension() { CreateControllers(); }

protected:
    Shared<PointsController> CreatePointsController() override;
    Shared<SpeedController> CreateSpeedController() override;
};

/// The challenge's hurdle score multiplier: an event item that, once won or watched for, multiplies the hurdle points
/// of the next run. Its state is the challenge's event-item context: none is locked, an inactive one available, an
/// active one applies to the next run.
class HurdleMultiplierHandler final : public EventItemHandler {
public:
    static constexpr auto EventItemId = "HurdleMultiplier";

    HurdleMultiplierHandler() : EventItemHandler(EventItemId) {}

    /// The rewards manager's handler; null when it has none.
    static HurdleMultiplierHandler* Get();

    /// Sets the value of the reward and activates it for the challenge that the origin names first.
    void HandleReceivedEventItem(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin) override;
    int GetEventMultiplierValue(const ChallengeInstanceData& challenge) const override {
        return GetCurrentMultiplierValue(&challenge);
    }
    int GetEventMultiplierValue(const RewardItemData& reward) const override;
    static void ActivateMultiplier(ChallengeInstanceData& challenge);

    /// 1 without a challenge or an active multiplier.
    static int GetCurrentMultiplierValue(const ChallengeInstanceData* challenge);
    /// The same for the current scene's challenge.
    static int GetMultiplierFromSceneInfo();
    /// The value whether active or not; 1 without one.
    static int GetMultiplierValue(const ChallengeInstanceData& challenge);
    /// The required score of the first tier that gives the multiplier; 0 when none does.
    static int GetRequiredScoreForUnlockMultiplier(const ChallengeInstanceData& challenge);
    /// Null when no tier gives it.
    static Shared<RewardItemData> GetEventRewardItem(const ChallengeInstanceData& challenge);
};

}  // namespace Brantel::Vovezur
