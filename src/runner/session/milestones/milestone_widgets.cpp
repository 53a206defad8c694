/*
 * Shows a run's milestones as tickers that slide in, count down what is missing and slide out once
 * reached. A controller asks the runner scene for its group's next provider and hands it to its
 * ticker, which listens to that provider for its number and its dimming. The completion event on
 * the shared bus moves the controller on: slide out, clean up, ask again. The layout hears the
 * controllers' visibility events and restacks those that are not hidden. Ticker and controller
 * both clean up before they take a new provider.
 */
#include "runner/session/milestones/milestone_widgets.h"

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "core/assets/image_loaders.h"
#include "core/events/event_provider.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/challenges/screens/schemas/milestone_color_receiver.h"
#include "meta/progress/leaderboards/screens/score_widget.h"
#include "meta/progress/meta_players.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/session/milestones/milestone.h"
#include "runner/session/milestones/milestone_provider.h"

namespace Brantel::Vovezur {

// The fields marked optional may be left empty in a scene; the ticker tests each of them before
// use.
DESCRIBE(MilestoneTickerWidget) {
    FIELD(_titleText);
    FIELD(_scoreText, OptionalReference());
    FIELD(_rivalPicture, OptionalReference());
    FIELD(_profileImageLoader, OptionalReference());
    FIELD(_iconLoader, OptionalReference());
    FIELD(_check, OptionalReference());
    FIELD(_canvasGroup, OptionalReference());
    FIELD(_fadeCurve);
    FIELD(_fadeDuration);
    FIELD(_fadeAlpha);
    FIELD(_colorReceiver, OptionalReference());
}

DESCRIBE(MilestoneWidgetController) {
    FIELD(_groupId);
    FIELD(_milestoneWidget);
    FIELD(_canvasGroup);
    FIELD(_hideDuration);
    FIELD(_hideEndY);
    FIELD(_showDuration);
    FIELD(_showStartX);
    FIELD(_bannerShowDuration);
    FIELD(_bannerShowStartScale);
    FIELD(_bannerShowAlphaCurve);
    FIELD(_bannerShowScaleCurve);
}

DESCRIBE(MilestoneWidgetsLayout) {
    FIELD(_widgets);
    FIELD(_ySpacing);
    FIELD(_topPosition);
    METHOD(FillValuesFromPositions);
}

namespace {

Ref<RectTransform> RectOf(const Component& component) {
    return component.GetComponent<RectTransform>();
}

}  // namespace

// The provider must not be null, as it is used straight after the move.
void MilestoneTickerWidget::Populate(Shared<RunVariableMilestoneProvider> provider) {
    // Populated again without a clean-up, the ticker would still hear the last provider and write its numbers.
    CleanUp();
    _provider = std::move(provider);
    // The text is a callback, and it may run after `CleanUp` has dropped the provider; it then
    // gives an empty string.
    _titleText->SetText([this] { return _provider ? _provider->GetLocalizedTitle() : std::string(); });
    const bool showScore = _provider->ShouldShowScore();
    if (_scoreText) _scoreText->GetObject().SetActive(showScore);
    if (showScore) {
        _provider->OnMilestoneUpdated.Add(this, &MilestoneTickerWidget::PopulateScore);
        _provider->OnToggle.Add(this, &MilestoneTickerWidget::Toggle);
        PopulateScore();
    }
    // Must come after `OnToggle` is subscribed, or the repeated active state would pass this
    // ticker by and its dimming could start out wrong.
    _provider->Initialize();
    if (_check) _check->SetActive(_provider->IsBeaten());
    LoadImage();
}

// Shows what is missing, not what was earned: with 300 still to go it writes "300". An unchanged
// difference returns early and leaves the label alone.
void MilestoneTickerWidget::PopulateScore() {
    if (!_provider || !_scoreText) return;
    const int64_t difference = _provider->GetDifference();
    if (difference == _lastPointsEarned) return;
    _lastPointsEarned = difference;
    _scoreStringBuilder = std::to_string(difference);
    _scoreText->SetText(_scoreStringBuilder);
}

void MilestoneTickerWidget::LoadImage() {
    ClearImage();
    // An image id wins over a player, so a rival's portrait shows only for a milestone that has a
    // player and no image of its own.
    const bool rival = _provider->GetPlayer() && _provider->GetImageID().empty();
    if (_rivalPicture) _rivalPicture->SetActive(rival);
    if (rival && _profileImageLoader) _profileImageLoader->SetData(_provider->GetPlayer(), true);
    if (_iconLoader) {
        _iconLoader->GetObject().SetActive(!rival);
        if (!rival && !_provider->GetImageID().empty()) _iconLoader->Request(_provider->GetImageID(), nullptr);
    }
    if (_colorReceiver) _colorReceiver->ApplySchemaOrDefault(_provider->GetSchema());
}

void MilestoneTickerWidget::ClearImage() {
    if (_iconLoader) _iconLoader->Clear();
    if (_profileImageLoader) _profileImageLoader->ReleaseImageLoad();
}

// Without a canvas group there is nothing to dim, so the whole ticker is switched on or off
// instead.
void MilestoneTickerWidget::Toggle(bool active) {
    if (!_canvasGroup) {
        GetObject().SetActive(active);
        return;
    }
    // A fade still running would go on writing the same alpha as the new one.
    _currentTween.Kill();
    _currentTween =
        Tweens::Fade(_canvasGroup, active ? 1.0f : _fadeAlpha, _fadeDuration).SetEase(_fadeCurve).SetUnscaled();
}

void MilestoneTickerWidget::CleanUp() {
    ClearImage();
    if (_titleText) _titleText->SetTextDirectly("");
    if (_provider) {
        _provider->OnMilestoneUpdated.RemoveAll(this);
        _provider->OnToggle.RemoveAll(this);
    }
    _provider.Reset();
    // A difference is never below 0, so -1 matches none and the next `PopulateScore` is sure to
    // write.
    _lastPointsEarned = -1;
}

void MilestoneWidgetController::OnStart() {
    // Taken before the first update, because the slide-in ends at this x and the slide-out returns
    // to this y.
    _startPos = RectOf(*_milestoneWidget)->AnchoredPosition();
    UpdateNextMilestone();
}

// Starts from a cleaned-up, hidden state each time. Only a milestone that gets shown leaves early;
// with no provider, or one for coins, the controller stays hidden and says so through
// `OnVisibleStateChanged`.
void MilestoneWidgetController::UpdateNextMilestone() {
    CleanUp();
    auto* scene = dynamic_cast<MainRunnerSceneContext*>(AppManagers::Scenes().Current().Get());
    _currentProvider = scene != nullptr ? scene->GetMilestoneProvider(_groupId) : nullptr;
    if (_currentProvider) {
        if (_currentProvider->Data()->MilestoneType == MilestoneType::CoinsMilestone) {
            // A coins milestone is watched but not shown, so its completion needs no slide-out.
            EventProvider::MilestoneCompleted.AddListener(
                this, &MilestoneWidgetController::HandleMilestoneCompletedImmediate);
        } else {
            EventProvider::MilestoneCompleted.AddListener(this, &MilestoneWidgetController::HandleMilestoneCompleted);
            _milestoneWidget->Populate(_currentProvider.As<RunVariableMilestoneProvider>());
            _milestoneWidget->GetObject().SetActive(true);
            _canvasGroup->SetAlpha(1);
            _motion.Kill();
            const Ref<RectTransform> rect = RectOf(*_milestoneWidget);
            _motion = TweenSequence::Start(this);
            // Only x moves and y keeps its present value, so a row set by the layout is not
            // undone.
            _motion.Append(Tweens::MoveAnchored(rect, {_startPos.x, rect->AnchoredPosition().y}, _showDuration));
            _motion.SetUnscaled();
            _hidden = false;
            return;
        }
    }
    OnVisibleStateChanged();
}

void MilestoneWidgetController::HandleMilestoneCompleted(const Shared<Milestone>& milestone) {
    // The bus announces every milestone's completion, so those of other groups are ignored here.
    if (!_currentProvider || milestone != _currentProvider->Data()) return;
    // Unsubscribed at once, so a further completion cannot restart the slide-out. `_hidden` stays
    // false until the callback's update, so the layout keeps this row meanwhile.
    EventProvider::MilestoneCompleted.RemoveListeners(this);
    const Ref<RectTransform> rect = RectOf(*_milestoneWidget);
    _motion.Kill();
    _motion = TweenSequence::Start(this);
    _motion.Append(Tweens::MoveAnchored(rect, {rect->AnchoredPosition().x, _hideEndY}, _hideDuration));
    _motion.Join(Tweens::Fade(_canvasGroup, 0.0f, _hideDuration));
    _motion.AppendCallback([this, rect] {
        // Put back at the side while faded out, so the next milestone slides in from there: with
        // the default values from x 420 to `_startPos.x` in half a second.
        if (rect) rect->SetAnchoredPosition({_showStartX, _startPos.y});
        UpdateNextMilestone();
    });
    _motion.SetUnscaled();
}

// Looks at no milestone: whichever one completes, the group's next provider is asked for again.
void MilestoneWidgetController::HandleMilestoneCompletedImmediate(const Shared<Milestone>&) {
    OnVisibleStateChanged();
    UpdateNextMilestone();
}

void MilestoneWidgetController::CleanUp() {
    _hidden = true;
    EventProvider::MilestoneCompleted.RemoveListeners(this);
    if (_milestoneWidget) {
        _milestoneWidget->CleanUp();
        _milestoneWidget->GetObject().SetActive(false);
    }
}

// Scales the ticker to nothing but leaves `_hidden` alone, so the layout still keeps its place.
// `Show` brings it back.
void MilestoneWidgetController::Hide() {
    _milestoneWidget->GetTransform().SetLocalScale(Vector3(0));
}

// Sets the start values at once, then fades and scales together. With the defaults the ticker
// grows from 0.75 to 1 over 0.75 seconds. The caller gets the tween to wait on or chain.
Tween MilestoneWidgetController::Show() {
    _canvasGroup->SetAlpha(0);
    _milestoneWidget->GetTransform().SetLocalScale(Vector3(_bannerShowStartScale));
    TweenSequence sequence = TweenSequence::Start(this);
    sequence.Append(Tweens::Fade(_canvasGroup, 1.0f, _bannerShowDuration).SetEase(_bannerShowAlphaCurve));
    sequence.Join(Tweens::Scale(Ref<Transform>(&_milestoneWidget->GetTransform()), 1.0f, _bannerShowDuration)
                      .SetEase(_bannerShowScaleCurve));
    sequence.SetUnscaled();
    return sequence;
}

void MilestoneWidgetsLayout::OnCreated() {
    for (const Ref<MilestoneWidgetController>& widget : _widgets) {
        if (widget) widget->OnVisibleStateChanged.Add(this, &MilestoneWidgetsLayout::HandleVisibleStateChanged);
    }
    ReadjustPositions();
}

// Counts only the controllers it places, so a hidden one leaves no gap. With top y 300, spacing
// -100 and the second of three hidden, the first lands at 300 and the third at 200.
void MilestoneWidgetsLayout::ReadjustPositions() {
    int placed = 0;
    for (const Ref<MilestoneWidgetController>& widget : _widgets) {
        if (!widget || widget->Hidden()) continue;
        RectOf(*widget)->SetAnchoredPosition({_topPosition.x, _topPosition.y + _ySpacing * static_cast<float>(placed)});
        ++placed;
    }
}

// The reverse of `ReadjustPositions`: reads the values from the first two widgets as they are
// placed now. At y 300 and 180 the spacing becomes -120; without a second widget it keeps its
// value.
void MilestoneWidgetsLayout::FillValuesFromPositions() {
    if (_widgets.empty() || !_widgets[0]) return;
    _topPosition = RectOf(*_widgets[0])->AnchoredPosition();
    if (_widgets.size() >= 2 && _widgets[1]) _ySpacing = RectOf(*_widgets[1])->AnchoredPosition().y - _topPosition.y;
}

}  // namespace Brantel::Vovezur
