#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "meta/rewards/widgets/reward_progress.h"
#include "platform/base/shared.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"

namespace Brantel {
class ClipPlayer;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SimpleProgressBar;

enum class ProgressVisualState {
    Default = 0,
    ClaimableReward = 1,
    TimeGated = 2,
    Completed = 3,
    Expired = 4,
    NoData = 5
};

/// The decorations that show in one state.
struct ProgressVisualStateElements {
    void SetActive(bool enabled) const;

    ProgressVisualState State = ProgressVisualState::Default;
    std::vector<Ref<SceneObject>> Elements;
};

/// A bar with "progress/target" towards the next reward, and decorations by state. A subclass gives the progress and
/// decides the state; this draws them, and can count up from a snapshot taken earlier to where the player is now.
class BaseProgressWidget : public Component {
public:
    static constexpr char ProgressSeparator = '/';

    /// Draws the current progress at once.
    void ShowProgress();
    /// Draws the snapshot, ready to count up from it.
    void PrepareProgressAnimation();
    /// Counts up from the snapshot to the current progress over that many seconds. A finished step fills the bar first,
    /// and then the new step is drawn at once.
    void AnimateProgress(float forcedDuration);
    void ForceVisualState(ProgressVisualState state);
    /// Content binds these three.
    void PlayClaimButtonPopAnimation();
    void StopClaimButtonAnimation();
    void Click();

    ProgressVisualState State() const { return _progressState; }
    /// That of the last `SetState`; null before.
    const Shared<IRewardProgress>& CurrentProgress() const { return _currentProgress; }
    /// Raised by `Click`, unless there is no progress to show.
    CallbackList<> OnClicked;

protected:
    virtual Shared<IRewardProgress> GetCurrentProgress() const = 0;
    /// Null when there is none.
    virtual Shared<IRewardProgress> GetLastProgressSnapshot() const = 0;
    virtual bool HasAnyProgress(const IRewardProgress& progress) const = 0;
    virtual void LoadAddressableItems() {}
    virtual void SetState(Shared<IRewardProgress> progress);
    /// Sets `_progressState`.
    virtual void UpdateProgressState(const IRewardProgress& /*progress*/) {}
    virtual void UpdateVisibleElements(const IRewardProgress& progress);
    /// The progress within its step, and the step's length.
    virtual std::pair<int64_t, int64_t> GetProgressAndTarget(const IRewardProgress& progress, bool forceFill) const;

    void OnEnabled() override;

    ProgressVisualState _progressState = ProgressVisualState::Default;

private:
    DESCRIBED(BaseProgressWidget);

    void OnUpdate() override;
    void OnDestroyed() override;
    /// A negative duration, or `immediate`, draws at once.
    void ShowProgress(const IRewardProgress& progress, float duration, bool immediate, bool forceFill);
    void RefreshVisualState();
    void WriteLabel(int64_t progress, int64_t target);
    void OnProgressAnimationDone();

    Ref<TextLabel> _progressLabel;
    Ref<SimpleProgressBar> _progressBar;
    std::vector<ProgressVisualStateElements> _progressVisuals;
    Ref<ClipPlayer> _animation;
    std::string _claimButtonPopClip;
    Shared<IRewardProgress> _lastDisplayedProgress;
    Shared<IRewardProgress> _currentProgress;
    std::string _progressStringBuilder;
    int64_t _currentBarTarget = 0;
    bool _syncProgressText = false;
};

}  // namespace Brantel::Vovezur
