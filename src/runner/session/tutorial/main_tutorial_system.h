/*
 * Adds a revive handler, prompt arrows and a hoverboard hint to the shared set handling, through
 * the hooks that the base calls when a set changes, is cleared or is ended by a merge.
 */
#pragma once

#include "runner/session/tutorial/base_tutorial_system.h"

namespace Brantel::Vovezur {

class TutorialArrow;

/// The run's tutorial system, for the first run's tutorial and those of the game modes.
class MainTutorialSystem final : public BaseTutorialSystem<MainTutorialSystemData, ITutorialSystem> {
public:
    void Setup() override;
    void Destroy() override;

    Shared<ITutorialRevive> ReviveSystem() const override { return _reviveSystem; }
    // Both parts are needed: a set may run without a revive handler.
    bool IsReviveAllowed() const override { return IsTutorialActive() && _reviveSystem; }
    void PlayerReachedCheckpoint(Ref<Transform> checkpoint) override;
    void ShowHoverboardHint() override;
    std::optional<std::string> GetCurrentTutorialMainMenu() const override;
    void ShowArrow(TutorialArrowDirection direction, bool isLoop) override;
    void StopArrowLoop() override;

private:
    void OnActiveSetChanged(const TutorialSetData& data) override;
    void OnCleared() override { _reviveSystem.Reset(); }
    void HandleProfileMerged() override;
    void OnHoverboardStateChanged(bool active);
    void OnRunEnded();

    // Made for each set that rewinds and dropped when the set is cleared; otherwise null.
    Shared<ITutorialRevive> _reviveSystem;
    // Empty until the first arrow is shown, then kept across sets until Destroy.
    Ref<TutorialArrow> _arrow;
};

}  // namespace Brantel::Vovezur
