/*
 * Draws a reward's progress as a bar, a "progress/target" label and the group of decorations for
 * the current state. ShowProgress draws at once what the subclass reports. For a count-up,
 * PrepareProgressAnimation must come first: it draws the snapshot and hooks the bar's done event,
 * and AnimateProgress then sends the bar on its way. While it moves, OnUpdate rewrites the label
 * from the bar, and the done handler ends by drawing the current progress afresh. The bar and
 * label must be set, while the clip player is optional.
 */
#include "meta/rewards/widgets/base_progress_widget.h"

#include <cmath>

#include "platform/animation/clip_player.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ProgressVisualState, Default, ClaimableReward, TimeGated, Completed, Expired, NoData);

DESCRIBE(ProgressVisualStateElements) {
    FIELD(State);
    FIELD(Elements);
}

DESCRIBE(BaseProgressWidget) {
    FIELD(_progressLabel);
    FIELD(_progressBar);
    FIELD(OnClicked, "onClicked");
    FIELD(_progressVisuals);
    FIELD(_animation, OptionalReference());
    FIELD(_claimButtonPopClip);
    METHOD(PlayClaimButtonPopAnimation);
    METHOD(StopClaimButtonAnimation);
    METHOD(Click);
}

void ProgressVisualStateElements::SetActive(bool enabled) const {
    for (const Ref<SceneObject>& element : Elements) {
        if (element) element->SetActive(enabled);
    }
}

void BaseProgressWidget::OnEnabled() {
    // Drawing is skipped while the bar is inactive, so the last record is kept and drawn when the
    // widget is enabled. In the middle of a count-up this draws the final progress at once.
    RefreshVisualState();
    if (_lastDisplayedProgress) UpdateVisibleElements(*_lastDisplayedProgress);
}

void BaseProgressWidget::OnDestroyed() {
    if (_progressBar) _progressBar->OnDoneAnimating.RemoveAll(this);
}

void BaseProgressWidget::ShowProgress() {
    const Shared<IRewardProgress> progress = GetCurrentProgress();
    if (!progress || !HasAnyProgress(*progress)) {
        // The record, bar and label keep their former values here; only the decorations change,
        // and `Click` goes silent.
        _progressState = ProgressVisualState::NoData;
        return RefreshVisualState();
    }
    _lastDisplayedProgress = progress;
    LoadAddressableItems();
    SetState(progress);
    UpdateVisibleElements(*progress);
}

void BaseProgressWidget::SetState(Shared<IRewardProgress> progress) {
    // Decorations are switched only on a real change of state. The base UpdateProgressState does
    // nothing, so a subclass must override it for the widget to leave NoData. `_currentProgress`
    // is replaced last, so during that override CurrentProgress() still gives the former record.
    const ProgressVisualState previous = _progressState;
    if (progress) UpdateProgressState(*progress);
    if (_progressState != previous) RefreshVisualState();
    _currentProgress = std::move(progress);
}

void BaseProgressWidget::UpdateVisibleElements(const IRewardProgress& progress) {
    if (_progressBar->GetObject().IsActiveInHierarchy()) ShowProgress(progress, -1, true, false);
}

std::pair<int64_t, int64_t> BaseProgressWidget::GetProgressAndTarget(const IRewardProgress& progress,
                                                                     bool forceFill) const {
    // For a step from 100 to 300 with 150 reached, this gives {50, 200}; with `forceFill` the
    // target counts as reached and it gives {200, 200}.
    const int64_t reached = forceFill ? progress.NextRewardTarget() : progress.AbsoluteProgress();
    return {reached - progress.PreviousRewardTarget(),
            int64_t{progress.NextRewardTarget()} - progress.PreviousRewardTarget()};
}

void BaseProgressWidget::ShowProgress(const IRewardProgress& progress, float duration, bool immediate, bool forceFill) {
    // {50, 200} becomes a fraction of 0.25. The division is done in double, since a float cannot
    // hold every whole number above 16,777,216.
    const auto [relative, target] = GetProgressAndTarget(progress, forceFill);
    // A record whose step has no length is full: dividing by its zero length would put no number on the bar.
    const float fraction =
        target > 0 ? static_cast<float>(static_cast<double>(relative) / static_cast<double>(target)) : 1.0f;
    if (immediate || duration < 0) {
        // Stops the label from following the bar, or the next OnUpdate would overwrite the text
        // written here.
        _syncProgressText = false;
        _progressBar->Set(fraction, 0);
        return WriteLabel(relative, target);
    }
    // OnUpdate needs this to turn the bar's fraction back into a number, as the bar knows nothing
    // of the step's length.
    _currentBarTarget = target;
    _syncProgressText = true;
    _progressBar->Set(fraction, duration);
}

void BaseProgressWidget::OnUpdate() {
    if (!_syncProgressText) return;
    // The label is worked out from what the bar shows, so the two stay in step: 0.333 of a 200
    // step is 66.6 and reads "67/200".
    const double shown = static_cast<double>(_progressBar->ShownValue()) * static_cast<double>(_currentBarTarget);
    WriteLabel(static_cast<int64_t>(std::nearbyint(shown)), _currentBarTarget);
}

void BaseProgressWidget::WriteLabel(int64_t progress, int64_t target) {
    // One buffer a widget, so that counting up makes no string a frame.
    _progressStringBuilder.clear();
    _progressStringBuilder += std::to_string(progress);
    _progressStringBuilder += ProgressSeparator;
    _progressStringBuilder += std::to_string(target);
    _progressLabel->SetText(_progressStringBuilder);
}

void BaseProgressWidget::PrepareProgressAnimation() {
    const Shared<IRewardProgress> snapshot = GetLastProgressSnapshot();
    if (!snapshot) {
        _progressState = ProgressVisualState::NoData;
        return RefreshVisualState();
    }
    LoadAddressableItems();
    SetState(snapshot);
    UpdateVisibleElements(*snapshot);
    // A claimable snapshot may have its clip running, which is stopped before the count-up.
    if (_progressState == ProgressVisualState::ClaimableReward && _animation) _animation->Stop();
    // Removed before it is added, so preparing twice leaves one handler and the end is handled
    // once.
    _progressBar->OnDoneAnimating.RemoveAll(this);
    _progressBar->OnDoneAnimating.Add(this, &BaseProgressWidget::OnProgressAnimationDone);
}

void BaseProgressWidget::AnimateProgress(float forcedDuration) {
    const Shared<IRewardProgress> snapshot = GetLastProgressSnapshot();
    if (!snapshot) return;
    const Shared<IRewardProgress> current = GetCurrentProgress();
    if (!current) return;
    _lastDisplayedProgress = current;
    // Snapshot 80 in a step from 0 to 100, now 130 in a step from 100 to 300: 130 >= 100, so the
    // bar first fills to 100/100 and the done handler then draws 30/200. At 95 the step is not
    // finished and the bar goes straight to 95/100. However many steps were passed, only the
    // snapshot's own is filled.
    const bool forceFill = current->AbsoluteProgress() >= snapshot->NextRewardTarget();
    // Read before the bar is set, to tell below whether it has anywhere to go. The comparison
    // relies on Value() giving the destination as soon as it is set, unlike ShownValue().
    const float before = _progressBar->Value();
    ShowProgress(forceFill ? *snapshot : *current, forcedDuration, false, forceFill);
    // A bar that is where it is to go does not animate, and so would never report.
    if (std::abs(_progressBar->Value() - before) < 1e-6f || forcedDuration <= 0) OnProgressAnimationDone();
}

void BaseProgressWidget::OnProgressAnimationDone() {
    _progressBar->OnDoneAnimating.RemoveAll(this);
    // Cleared here because ShowProgress may return without drawing, when there is no progress or
    // the bar is inactive, and the label would then go on following the bar.
    _syncProgressText = false;
    ShowProgress();
}

void BaseProgressWidget::ForceVisualState(ProgressVisualState state) {
    // Bypasses UpdateProgressState, so the forced state lasts only until the next SetState with a
    // record works it out again.
    _progressState = state;
    RefreshVisualState();
}

void BaseProgressWidget::RefreshVisualState() {
    const ProgressVisualStateElements* shown = nullptr;
    for (const ProgressVisualStateElements& group : _progressVisuals) {
        group.SetActive(false);
        if (group.State == _progressState) shown = &group;
    }
    // Switched on after every group is off, so an element listed in two groups ends up visible. If
    // two groups have the same state the last one shows, and with no group for the state all stay
    // hidden.
    if (shown) shown->SetActive(true);
}

void BaseProgressWidget::Click() {
    if (_progressState != ProgressVisualState::NoData) OnClicked();
}

void BaseProgressWidget::PlayClaimButtonPopAnimation() {
    if (_animation) _animation->Play(_claimButtonPopClip);
}

void BaseProgressWidget::StopClaimButtonAnimation() {
    if (_animation) _animation->Stop();
}

}  // namespace Brantel::Vovezur
