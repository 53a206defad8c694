#pragma once

#include <functional>
#include <optional>
#include <string>

#include "meta/progress/missions/missions_model.h"
#include "platform/animation/ease.h"
#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "ui/feedback/ui_feedback_queue.h"

namespace Brantel {
class Image;
class SceneObject;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AdsButtonWidget;
class ImageLoader;
class PriceDisplay;
class RichTextLocalized;
class SimpleButton;
class SimpleProgressBar;

/// The timing of a row's feedback, in seconds of unscaled time unless it says otherwise.
struct MissionDisplayFeedbackConfig {
    float IntroSequenceDelay = 0.5f;
    float ProgressBarDuration = 0.3f;
    float CountingUpDelay = 0.1f;
    float CountTimePerThousand = 0.3f;
    float MinCountTime = 0.2f;
    float MaxCountTime = 1.5f;
    std::string ProgressFormat = "{0}/{1}";
    float CompletedTextDelay = 0.1f;
    /// Scales.
    float CompletedMinScale = 0.2f;
    float CompletedMaxScale = 1;
    float CompletedDuration = 0.3f;
    float CheckmarkDelay = 0.1f;
    float ScaleDownDelay = 0.1f;
    float ScaleDownDuration = 0.2f;
    float DisplayMinScale = 0.3f;
    float RestoreDelay = 0;
    float RestoreDuration = 0.2f;
    Ease ScaleAnimationCurve = Ease::OutBack;

    /// How long counting from one progress to the other takes.
    float CountSeconds(int from, int to) const;
};

/// One row of a missions panel: the mission's text with its goal coloured in, its icon, a bar with "progress/goal",
/// the completed stamp, and the skip for coins. It also makes the panel's three feedback items for its mission.
class MissionDisplayWidget : public Component {
public:
    /// After the row has skipped its mission.
    Event<> OnMissionStateChanged;

    /// Nothing for a null entry.
    void InitDisplay(const Shared<MissionEntry>& entry);
    void TerminateDisplay();
    void CompleteProgressBar();
    Shared<UIEnqueueFeedback> TryGetProgressEnqueueFeedback();
    Shared<UIEnqueueFeedback> TryGetCompletedEnqueueFeedback();
    Shared<UIEnqueueFeedback> TryGetSwapEnqueueFeedback(Shared<MissionEntry> next, std::function<void()> callback);
    /// The coin skip: takes the price and completes the mission, when the wallet holds it.
    void HandleCompleteMissionWithCurrency();
    /// Whatever the buy flow's outcome, it closes; the player presses the skip again.
    static void HandlePurchaseFlowComplete(bool success);

    const Shared<MissionEntry>& ActiveMission() const { return _activeMission; }
    const MissionDisplayFeedbackConfig& FeedbackConfig() const { return _feedbackConfig; }
    const Ref<SimpleProgressBar>& ProgressBar() const { return _progressBar; }
    const Ref<TextLabel>& ProgressText() const { return _progressText; }
    const Ref<SceneObject>& InProgressGroupRoot() const { return _inProgressGroupRoot; }
    const Ref<SceneObject>& CompletedGroupRoot() const { return _completedGroupRoot; }
    const Ref<SceneObject>& Checkmark() const { return _checkmark; }
    const Ref<SceneObject>& CompletedText() const { return _completedText; }
    void SetProgressText(int progress, int goal);
    void SetBarColors(bool complete);

private:
    DESCRIBED(MissionDisplayWidget);

    void InitButtons();
    void InitAdButton();
    void DismissAdRequests();
    void WatchAdMissionComplete();
    void HandleSkipWithAdsFailure();
    void InitProgressBar();
    void InitCompletedGroups();

    Ref<RichTextLocalized> _description;
    Ref<SimpleProgressBar> _progressBar;
    Ref<TextLabel> _progressText;
    Ref<Image> _topProgressBar;
    Ref<Image> _bottomProgressBar;
    Ref<SceneObject> _completeWithAdsRoot;
    Ref<SimpleButton> _completeMissionButton;
    Ref<PriceDisplay> _skipMissionPrice;
    Ref<SceneObject> _iconRoot;
    Ref<ImageLoader> _iconLoader;
    Ref<SceneObject> _inProgressGroupRoot;
    Ref<SceneObject> _completedGroupRoot;
    Ref<SceneObject> _checkmark;
    Ref<SceneObject> _completedText;
    MissionDisplayFeedbackConfig _feedbackConfig;
    Color _missionTargetColor{0.3f, 0.8f, 0.3f};
    Color _defaultColorTop{0.3f, 0.6f, 1.0f};
    Color _defaultColorBottom{0.2f, 0.45f, 0.9f};
    Color _completeColorTop{0.4f, 0.85f, 0.35f};
    Color _completeColorBottom{0.3f, 0.7f, 0.25f};
    Ref<AdsButtonWidget> _watchAdsButton;
    bool _isAdInitialized = false;
    Shared<MissionEntry> _activeMission;
};

/// Counts a row's bar and "progress/goal" from the claimed progress to the progress.
class MissionProgressUIFeedback final : public UIEnqueueFeedback {
public:
    MissionProgressUIFeedback(Ref<MissionDisplayWidget> row, Shared<MissionEntry> entry)
        : _row(row), _entry(std::move(entry)) {}

    void Execute() override;
    void Dismiss() override;

private:
    void StartProgress();
    void OnBarDone();
    void StartScoredProgressAnimation();
    void OnNumberDone();
    void CheckTermination();

    Ref<MissionDisplayWidget> _row;
    Shared<MissionEntry> _entry;
    Tween _intro;
    Tween _count;
    bool _barDone = false;
    bool _numberDone = false;
};

/// Stamps a row completed: the text pops in, then the checkmark shows.
class MissionCompletedUIFeedback final : public UIEnqueueFeedback {
public:
    explicit MissionCompletedUIFeedback(Ref<MissionDisplayWidget> row) : _row(row) {}

    void Execute() override;
    void Dismiss() override;

private:
    void UpdateCompleteGroups();
    void CompletedTextSequence();
    void CheckmarkSequence();

    Ref<MissionDisplayWidget> _row;
    TweenSequence _textSequence;
    TweenSequence _checkmarkSequence;
};

/// Shrinks a row, gives it the next set's mission, and grows it back.
class MissionSwapUIFeedback final : public UIEnqueueFeedback {
public:
    MissionSwapUIFeedback(Ref<MissionDisplayWidget> row, Shared<MissionEntry> next, std::function<void()> callback)
        : _row(row), _next(std::move(next)), _callback(std::move(callback)) {}

    void Execute() override;
    void Dismiss() override;

private:
    void StartScaleDownDisplayTween();
    void SwapInfo();
    void StartRestoreScaleDisplayTween();
    void OnSequenceDone();

    Ref<MissionDisplayWidget> _row;
    Shared<MissionEntry> _next;
    std::function<void()> _callback;
    TweenSequence _sequence;
};

}  // namespace Brantel::Vovezur
