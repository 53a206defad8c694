/*
 * Shows a run's difficulty on screen: a row of icons for the levels reached, and a bubble that
 * announces a new one. The slice starts both widgets in `OnPrepare` and silences them in
 * `PrepareHide`. In between, each widget listens for `Route_Section_Transition` and reads the
 * level data through the shared `DifficultyEnabledRunInfo`. During an unfinished tutorial, the
 * required step moves the run to `Easy`. The animations run in unscaled time, and their handles
 * are kept so that a new animation or a teardown can stop the old one.
 */
#include "runner/modes/challenge_difficulty_run_screens.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/modes/challenge_difficulty.h"
#include "runner/session/tutorial/tutorial_model.h"

namespace Brantel::Vovezur {

DESCRIBE(IconContainerMapping) {
    FIELD(DifficultyLevel);
    FIELD(IconContainer);
    FIELD(IconImage);
    FIELD(SilhouetteImage, OptionalReference());
}

DESCRIBE(ChallengeDifficultyProgressWidget) {
    FIELD(_containerMapping);
    FIELD(_regularDisplayRoot);
    FIELD(_impossibleDisplayRoot);
    FIELD(_delayShow);
    FIELD(_iconScaleUpSize);
    FIELD(_scaleUpTime);
    FIELD(_scaleInTime);
    FIELD(_delayStartTransition);
    FIELD(_delayShowIcon);
    FIELD(_rootScalingDuration);
}

DESCRIBE(ChallengeDifficultyUpWidget) {
    FIELD(_bubbleScaleUpDuration);
    FIELD(_bubbleScaleTimeOffset);
    FIELD(_textInTimeOffset);
    FIELD(_textInDuration);
    FIELD(_iconTimeOffset);
    FIELD(_imageInDuration);
    FIELD(_iconFloatStartOffset);
    FIELD(_iconFloatUpOffset);
    FIELD(_iconFloatUpTime);
    FIELD(_iconFloatDownTime);
    FIELD(_midPauseDuration);
    FIELD(_textOutroScaleUpSize);
    FIELD(_textOutroScaleUpDuration);
    FIELD(_textOutroScaleDownDuration);
    FIELD(_imageOutDuration);
    FIELD(_bubbleFadeOutDelay);
    FIELD(_bubbleFadeOutDuration);
    FIELD(_mainRoot);
    FIELD(_iconRoot);
    FIELD(_iconImage);
    FIELD(_difficultyText);
    FIELD(_bgParts);
    FIELD(_iconCanvas);
    FIELD(_bubbleCanvas);
}

DESCRIBE(ChallengeDifficultyRunSlice) {
    FIELD(_progressWidget);
    FIELD(_difficultyUpWidget);
}

namespace {

// Lets a null object pass through as a null transform, so callers need a single check.
Ref<Transform> TransformOf(const Ref<SceneObject>& object) {
    return object ? Ref<Transform>(&object->GetTransform()) : nullptr;
}

bool IsTutorialSetCompleted(TutorialID id) {
    const Shared<ProfileModel> profile = AppManagers::Profiles().Current();
    return profile && profile->Tutorial && profile->Tutorial->IsTutorialSetCompleted(id);
}

}  // namespace

// The progress row.

void ChallengeDifficultyProgressWidget::Init() {
    // Without a difficulty record the widget stays unsubscribed and its display is left untouched.
    _difficultyInfo = DifficultyEnabledRunInfo::Current();
    if (!_difficultyInfo) return;
    UpdateDisplayRoot();
    UpdateDisplay(_difficultyInfo->CurrentDifficultyLevel, false);
    // Dropping old subscriptions before adding new ones means a repeated `Init` does not make the
    // widget handle an event twice.
    Reset();
    EventProvider::Route_Section_Transition.AddListener(this, &ChallengeDifficultyProgressWidget::OnSectionTransition);
    EventProvider::Tutorial_ShowStepUI.AddListener(this, &ChallengeDifficultyProgressWidget::OnTutorialStep);
}

// Stops listening but leaves the tweens running; only `OnDestroyed` kills those. After this the
// widget ignores level changes until `Init` runs again.
void ChallengeDifficultyProgressWidget::Reset() {
    EventProvider::Route_Section_Transition.RemoveListeners(this);
    EventProvider::Tutorial_ShowStepUI.RemoveListeners(this);
}

void ChallengeDifficultyProgressWidget::OnDestroyed() {
    Reset();
    _showTween.Kill();
    _hideDefaultTween.Kill();
    _showImpossibleTween.Kill();
}

// Chooses between the two displays and fills in the icons. It runs from `Init` only, so a run that
// begins at `Impossible` shows the right root at once, without animation.
void ChallengeDifficultyProgressWidget::UpdateDisplayRoot() {
    const bool impossible = _difficultyInfo->CurrentDifficultyLevel == GameModeDifficultyLevel::Impossible;
    if (_impossibleDisplayRoot) _impossibleDisplayRoot->SetActive(impossible);
    if (_regularDisplayRoot) _regularDisplayRoot->SetActive(!impossible);
    for (const IconContainerMapping& mapping : _containerMapping) {
        const ChallengeDifficultyEntry* entry = _difficultyInfo->Config->GetEntry(mapping.DifficultyLevel);
        // A mapping whose level has no entry keeps the sprites it already has.
        if (entry == nullptr) continue;
        if (mapping.IconImage) mapping.IconImage->SetSprite(entry->Icon);
        if (mapping.SilhouetteImage) mapping.SilhouetteImage->SetSprite(entry->Icon);
    }
}

// Icons accumulate: every container at or below the level is shown, and the comparison relies on
// the enum's order. With mappings for `Easy` and `Impossible`, level `Easy` shows only the first
// and `Impossible` shows both. Just the container whose level matches exactly is animated.
void ChallengeDifficultyProgressWidget::UpdateDisplay(GameModeDifficultyLevel level, bool playAnimation) {
    Ref<SceneObject> animated;
    for (const IconContainerMapping& mapping : _containerMapping) {
        if (mapping.IconContainer) mapping.IconContainer->SetActive(level >= mapping.DifficultyLevel);
        if (mapping.DifficultyLevel == level) animated = mapping.IconContainer;
    }
    // If no mapping has this exact level, `animated` is null and `PlayAnimation` returns without
    // doing anything.
    if (playAnimation) PlayAnimation(animated);
}

void ChallengeDifficultyProgressWidget::OnSectionTransition(const DifficultyValueUpdate& update) {
    if (!_difficultyInfo) return;
    // The top level swaps the displays with its own animation, so the roots stay as they are here.
    UpdateDisplay(_difficultyInfo->CurrentDifficultyLevel, update.To != _difficultyInfo->StartDifficultyLevel);
}

// Raises the start level along with the current one, so a later reset of the run returns to `Easy`
// and not to `Start`.
void ChallengeDifficultyProgressWidget::OnTutorialStep(const TutorialSteps& step) {
    if (!_difficultyInfo || step != _difficultyInfo->Config->TutorialStepRequired) return;
    _difficultyInfo->StartDifficultyLevel = GameModeDifficultyLevel::Easy;
    _difficultyInfo->CurrentDifficultyLevel = GameModeDifficultyLevel::Easy;
    // The step counts once for each `Init`, so the subscription ends before the level change is
    // announced.
    EventProvider::Tutorial_ShowStepUI.RemoveListeners(this);
    // Both levels are already set when listeners run. In this widget's own `OnSectionTransition`,
    // `To` equals `StartDifficultyLevel`, so the icon for `Easy` appears without its animation.
    EventProvider::Route_Section_Transition.DispatchEvent(
        {GameModeDifficultyLevel::Start, GameModeDifficultyLevel::Easy});
}

// Below the top level only the icon pops in. At `Impossible` the regular display also shrinks away
// while the other one grows in its place.
void ChallengeDifficultyProgressWidget::PlayAnimation(const Ref<SceneObject>& icon) {
    if (!icon) return;
    if (!_difficultyInfo || _difficultyInfo->CurrentDifficultyLevel != GameModeDifficultyLevel::Impossible) {
        ShowAnimation(icon, _delayShow);
        return;
    }
    _hideDefaultTween.Kill();
    _showTween.Kill();
    // The scale is set to 1 first, so that the shrinking begins at full size even if an earlier
    // tween was cut short.
    if (const Ref<Transform> regular = TransformOf(_regularDisplayRoot)) {
        regular->SetLocalScale(Vector3(1));
        _hideDefaultTween =
            Tweens::Scale(regular, 0.0f, _rootScalingDuration).SetDelay(_delayStartTransition).SetUnscaled();
    }
    // Scaled to 0 before it is activated, so the root does not flash at full size during the
    // delay. Both roots use the same delay and duration, so one grows while the other shrinks.
    if (const Ref<Transform> impossible = TransformOf(_impossibleDisplayRoot)) {
        impossible->SetLocalScale(Vector3(0));
        _impossibleDisplayRoot->SetActive(true);
        _showImpossibleTween =
            Tweens::Scale(impossible, 1.0f, _rootScalingDuration).SetDelay(_delayStartTransition).SetUnscaled();
    }
    // Uses its own delay, which lets the icon be timed against the change of roots.
    ShowAnimation(icon, _delayShowIcon);
}

void ChallengeDifficultyProgressWidget::ShowAnimation(const Ref<SceneObject>& icon, float delay) {
    _showTween.Kill();
    const Ref<Transform> transform = TransformOf(icon);
    if (!transform) return;
    transform->SetLocalScale(Vector3(0));
    _showTween = TweenSequence::Start(this)
                     .AppendInterval(delay)
                     .Append(Tweens::Scale(transform, _iconScaleUpSize, _scaleUpTime))
                     .Append(Tweens::Scale(transform, 1.0f, _scaleInTime))
                     .SetUnscaled();
}

// The bubble.

void ChallengeDifficultyUpWidget::Init() {
    _difficultyInfo = DifficultyEnabledRunInfo::Current();
    if (_iconRoot) _iconOriginalPosition = _iconRoot->AnchoredPosition();
    if (_mainRoot) _mainRoot->SetActive(false);
    Reset();
    EventProvider::Route_Section_Transition.AddListener(this, &ChallengeDifficultyUpWidget::OnSectionTransition);
}

// Kills the sequence as well, so a bubble in progress stops where it is and its callback no longer
// starts the outro.
void ChallengeDifficultyUpWidget::Reset() {
    _showSequence.Kill();
    EventProvider::Route_Section_Transition.RemoveListeners(this);
}

void ChallengeDifficultyUpWidget::OnDestroyed() {
    Reset();
}

// Levels without an entry, or marked `OnlyWhenForced`, get no bubble here. A direct call to
// `PlayTransition` skips this filter.
void ChallengeDifficultyUpWidget::OnSectionTransition(const DifficultyValueUpdate& update) {
    if (!_difficultyInfo) return;
    const ChallengeDifficultyEntry* entry = _difficultyInfo->Config->GetEntry(update.To);
    if (entry != nullptr && !entry->OnlyWhenForced) PlayTransition(update.To);
}

// Goes through all entries without stopping at a match, so if a level is listed twice, the last
// entry decides the icon and text.
void ChallengeDifficultyUpWidget::ShowLevel(GameModeDifficultyLevel level) {
    if (!_difficultyInfo) return;
    for (const ChallengeDifficultyEntry& entry : _difficultyInfo->Config->Entries) {
        if (entry.DifficultyLevel != level) continue;
        if (_iconImage) _iconImage->SetSprite(entry.Icon);
        if (_difficultyText) _difficultyText->SetText(AppManagers::Localization().GetString(entry.LocalizationKey));
    }
}

// Puts every part into its starting pose before the root becomes visible. The alphas must be set
// back to 1 because the previous outro faded both canvases to 0.
void ChallengeDifficultyUpWidget::PlayTransition(GameModeDifficultyLevel level) {
    ShowLevel(level);
    if (_iconRoot) {
        // Measured from the stored position, not the current one, so restarting an animation
        // halfway does not shift the icon.
        _iconRoot->SetAnchoredPosition(_iconOriginalPosition + Vector2(0, _iconFloatStartOffset));
        _iconRoot->SetLocalScale(Vector3(0));
    }
    if (_difficultyText) _difficultyText->GetObject().GetTransform().SetLocalScale(Vector3(0));
    if (_iconCanvas) _iconCanvas->SetAlpha(1);
    if (_bubbleCanvas) _bubbleCanvas->SetAlpha(1);
    for (const Ref<Transform>& part : _bgParts) {
        if (part) part->SetLocalScale(Vector3(0));
    }
    if (_mainRoot) _mainRoot->SetActive(true);
    PlayIntro();
}

// Builds one sequence in which the background parts, text and icon overlap, each inserted at its
// own start time. Killing the old sequence first lets a new level interrupt a bubble that is still
// showing.
void ChallengeDifficultyUpWidget::PlayIntro() {
    _showSequence.Kill();
    TweenSequence sequence = TweenSequence::Start(this);
    for (std::size_t i = 0; i < _bgParts.size(); ++i) {
        if (_bgParts[i]) {
            // The index sets the stagger: with an offset of 0.1, parts 0, 1 and 2 start at 0, 0.1
            // and 0.2 seconds. A null part is skipped but still uses up its slot.
            sequence.Insert(static_cast<float>(i) * _bubbleScaleTimeOffset,
                            Tweens::Scale(_bgParts[i], 1.0f, _bubbleScaleUpDuration));
        }
    }
    if (_difficultyText) {
        sequence.Insert(_textInTimeOffset, Tweens::Scale(Ref<Transform>(&_difficultyText->GetObject().GetTransform()),
                                                         1.0f, _textInDuration));
    }
    if (_iconRoot) {
        sequence.Insert(_iconTimeOffset, Tweens::Scale(_iconRoot, 1.0f, _imageInDuration));
        sequence.Insert(
            _iconTimeOffset,
            Tweens::MoveAnchored(_iconRoot, _iconOriginalPosition + Vector2(0, _iconFloatUpOffset), _iconFloatUpTime));
        // The return to the resting position starts when the scaling ends, so its start depends on
        // `_imageInDuration` and not on `_iconFloatUpTime`. With a time offset of 0.3 and an image
        // duration of 0.4 it starts at 0.7 seconds.
        sequence.Insert(_iconTimeOffset + _imageInDuration,
                        Tweens::MoveAnchored(_iconRoot, _iconOriginalPosition, _iconFloatDownTime));
    }
    // Appended after the inserted tweens, so the outro follows the intro. It captures `this`,
    // which is why `OnDestroyed` has to kill the sequence.
    sequence.AppendCallback([this] { PlayOutro(); });
    _showSequence = sequence.SetUnscaled();
}

// Holds the bubble for `_midPauseDuration`, then removes icon, text and background. Insert times
// count from the start of the sequence, so each one includes the pause.
void ChallengeDifficultyUpWidget::PlayOutro() {
    _showSequence.Kill();
    TweenSequence sequence = TweenSequence::Start(this).AppendInterval(_midPauseDuration);
    if (_iconRoot) {
        sequence.Insert(
            _midPauseDuration,
            Tweens::MoveAnchored(_iconRoot, _iconOriginalPosition + Vector2(0, _iconFloatUpOffset), _imageOutDuration));
    }
    if (_iconCanvas) sequence.Insert(_midPauseDuration, Tweens::Fade(_iconCanvas, 0.0f, _imageOutDuration));
    if (_difficultyText) {
        const Ref<Transform> text(&_difficultyText->GetObject().GetTransform());
        sequence.Insert(_midPauseDuration, Tweens::Scale(text, _textOutroScaleUpSize, _textOutroScaleUpDuration));
        // Starts when the enlargement ends. With a pause of 1.0 and a scale-up of 0.2, the text
        // begins to shrink at 1.2 seconds.
        sequence.Insert(_midPauseDuration + _textOutroScaleUpDuration,
                        Tweens::Scale(text, 0.0f, _textOutroScaleDownDuration));
    }
    if (_bubbleCanvas) {
        sequence.Insert(_midPauseDuration + _bubbleFadeOutDelay,
                        Tweens::Fade(_bubbleCanvas, 0.0f, _bubbleFadeOutDuration));
    }
    // Nothing switches `_mainRoot` off afterwards; the bubble is hidden by its zero alpha and the
    // text's zero scale.
    _showSequence = sequence.SetUnscaled();
}

// The difficulty view.

void ChallengeDifficultyRunSlice::OnCreated() {
    Slice::OnCreated();
    _runInfo = DifficultyEnabledRunInfo::Current();
}

// The widgets are started for every run, but the slice listens for the tutorial step itself only
// if the config names a tutorial and the player has not completed it.
void ChallengeDifficultyRunSlice::OnPrepare() {
    if (_progressWidget) _progressWidget->Init();
    if (_difficultyUpWidget) _difficultyUpWidget->Init();
    if (!_runInfo || _runInfo->Config->TutorialToCheck == TutorialID::None) return;
    if (IsTutorialSetCompleted(_runInfo->Config->TutorialToCheck)) return;
    // Removed before it is added, so preparing the slice repeatedly leaves one subscription.
    EventProvider::Tutorial_ShowStepUI.RemoveListeners(this);
    EventProvider::Tutorial_ShowStepUI.AddListener(this, &ChallengeDifficultyRunSlice::OnTutorialStep);
}

// Calls `PlayTransition` directly, so the bubble for `Easy` appears even if its entry is marked
// `OnlyWhenForced`.
void ChallengeDifficultyRunSlice::OnTutorialStep(const TutorialSteps& step) {
    if (!_runInfo || step != _runInfo->Config->TutorialStepRequired) return;
    _runInfo->CurrentDifficultyLevel = GameModeDifficultyLevel::Easy;
    if (_difficultyUpWidget) _difficultyUpWidget->PlayTransition(GameModeDifficultyLevel::Easy);
}

// Undoes the subscriptions of `OnPrepare`, so a hidden slice no longer reacts to level changes or
// tutorial steps.
void ChallengeDifficultyRunSlice::PrepareHide() {
    Slice::PrepareHide();
    if (_progressWidget) _progressWidget->Reset();
    if (_difficultyUpWidget) _difficultyUpWidget->Reset();
    EventProvider::Tutorial_ShowStepUI.RemoveListeners(this);
}

}  // namespace Brantel::Vovezur
