/*
 * Shows the feedback for passed hurdles: a count that swells and a score popup that appears, holds
 * and floats away. The slice listens for the hurdle-scored event and passes it on, first to the
 * count and then to one popup or a group of them, depending on the event score multiplier. The
 * widgets know nothing of the event; they restart their tweens when called, so hurdles in quick
 * succession cut the earlier animation short.
 */
#include "runner/modes/mystery_hurdle_run_screens.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_manager.h"
#include "runner/modes/challenge_difficulty.h"
#include "runner/modes/mystery_hurdle.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/scoring/core_run_multiplier.h"

namespace Brantel::Vovezur {

DESCRIBE(MysteryHurdleDodgeCountWidget) {
    FIELD(_dodgedCount);
    FIELD(_textRoot);
    FIELD(_scaleDuration);
    FIELD(_scaleMaxValue);
}

DESCRIBE(HurdleScoredWidget) {
    FIELD(_pointsTransform);
    FIELD(_pointsText);
    FIELD(_clearHurdleFx, OptionalReference());
    FIELD(_initalScale);
    FIELD(_scaleUpValue);
    FIELD(_scaleUpDuration);
    FIELD(_scaleDownValue);
    FIELD(_scaleDownDuration);
    FIELD(_endYIncrement);
    FIELD(_moveYDelay);
    FIELD(_moveYDuration);
    FIELD(_fadeOutDelay);
    FIELD(_fadeOutDuration);
}

DESCRIBE(MysteryHurdleRunSlice) {
    FIELD(_dodgedHurdlesWidget);
    FIELD(_scoredWidgets);
    FIELD(_multiplierScoreWidgets);
}

// The hurdles' count.

void MysteryHurdleDodgeCountWidget::UpdateDodgedCount() {
    // Looked up late and kept once found: an update before the run info exists shows 0, and the
    // next call tries again.
    if (!_mysteryHurdleRunInfo) _mysteryHurdleRunInfo = MysteryHurdleRunInfo::Current();
    if (_dodgedCount) {
        _dodgedCount->SetText(
            AppManagers::Localization().FormatNumber(_mysteryHurdleRunInfo ? _mysteryHurdleRunInfo->HurdlesDodged : 0));
    }
    // A second hurdle during the swell would leave two sequences writing the same scale. By
    // default the text takes 0.3 s to reach 6 and another 0.3 s to return to 1.
    _sequence.Kill();
    if (!_textRoot) return;
    _sequence = TweenSequence::Start(this)
                    .Append(Tweens::Scale(_textRoot, _scaleMaxValue, _scaleDuration))
                    .Append(Tweens::Scale(_textRoot, 1.0f, _scaleDuration))
                    .SetUnscaled();
}

// The points of one hurdle.

void HurdleScoredWidget::OnCreated() {
    if (!_pointsTransform) return;
    // Read before the first popup moves the transform, so that ShowScored can put it back there.
    _positionIni = _pointsTransform->AnchoredPosition();
    _pointsTransform->GetObject().SetActive(false);
}

void HurdleScoredWidget::OnDisabled() {
    if (_pointsTransform) {
        _positionIni = _pointsTransform->AnchoredPosition();
        _pointsTransform->GetObject().SetActive(false);
    }
    if (_pointsText) _pointsText->SetAlpha(1);
    _pointsInSequence.Kill();
    _pointsOutSequence.Kill();
}

// By default the pop takes 0.15 + 0.08 = 0.23 s, then PlayPointsOutSequence runs for 0.7 s, so an
// undisturbed popup lasts 0.93 s.
void HurdleScoredWidget::ShowScored(int points) {
    if (_clearHurdleFx) _clearHurdleFx->Restart();
    if (_pointsText) {
        _pointsText->SetText(std::to_string(points));
        _pointsText->SetAlpha(1);
    }
    if (!_pointsTransform) return;
    // The previous popup may have left the transform raised and enlarged, so both are reset before
    // it is shown.
    _pointsTransform->SetAnchoredPosition(_positionIni);
    _pointsTransform->SetLocalScale(Vector3(_initalScale));
    _pointsTransform->GetObject().SetActive(true);
    // Both parts are stopped: the callback of an old pop would otherwise start the rise in the
    // middle of the new one.
    _pointsInSequence.Kill();
    _pointsOutSequence.Kill();
    _pointsInSequence = TweenSequence::Start(this)
                            .Append(Tweens::Scale(_pointsTransform, _scaleUpValue, _scaleUpDuration))
                            .Append(Tweens::Scale(_pointsTransform, _scaleDownValue, _scaleDownDuration))
                            .AppendCallback([this] { PlayPointsOutSequence(); })
                            .SetUnscaled();
}

// Both inserts are timed from the end of the pop. By default the text holds still for 0.5 s, then
// rises 150 units until 0.7 s and is fully faded at 0.65 s. The object stays active with an
// invisible label until it is disabled or shown again.
void HurdleScoredWidget::PlayPointsOutSequence() {
    _pointsOutSequence.Kill();
    if (!_pointsTransform) return;
    TweenSequence sequence = TweenSequence::Start(this).Insert(
        _moveYDelay, Tweens::MoveAnchored(_pointsTransform, _positionIni + Vector2(0, _endYIncrement), _moveYDuration));
    if (_pointsText) sequence.Insert(_fadeOutDelay, Tweens::Fade(_pointsText, 0.0f, _fadeOutDuration));
    _pointsOutSequence = sequence.SetUnscaled();
}

// The hurdles' view.

void MysteryHurdleRunSlice::OnCreated() {
    Slice::OnCreated();
    _info = MysteryHurdleRunInfo::Current();
    _difficultyInfo = DifficultyEnabledRunInfo::Current();
    EventProvider::Route_Hurdle_Scored.AddListener(this, &MysteryHurdleRunSlice::HandleHurdleScored);
}

void MysteryHurdleRunSlice::OnPrepare() {
    Slice::OnPrepare();
    // Replaces the authored text before the first hurdle is passed; the swell plays here too.
    if (_dodgedHurdlesWidget) _dodgedHurdlesWidget->UpdateDodgedCount();
}

void MysteryHurdleRunSlice::PrepareHide() {
    Slice::PrepareHide();
    // From here on a hurdle no longer starts popups in a view that is on its way out.
    EventProvider::Route_Hurdle_Scored.RemoveListeners(this);
}

void MysteryHurdleRunSlice::HandleHurdleScored(const int& points) {
    if (_dodgedHurdlesWidget) _dodgedHurdlesWidget->UpdateDodgedCount();
    const CoreRunMultiplier& multiplier = AppManagers::CoreRunner().RunMultiplier();
    // For example, 50 points at a total value of 4 make 200. With an event multiplier of 2 and two
    // widgets, each shows 100; with an event multiplier of 1 the single widget shows 200.
    const int total = points * multiplier.TotalValue();
    // A view authored without the multiplier's widgets would divide by zero below; the single widget takes the points.
    if (multiplier.EventScoreMultiplier() < 2 || _multiplierScoreWidgets.empty()) {
        if (_scoredWidgets) _scoredWidgets->ShowScored(total);
        return;
    }
    // The multiplied points are split among the widgets that fly together.
    const int share = total / static_cast<int>(_multiplierScoreWidgets.size());
    for (const Ref<HurdleScoredWidget>& widget : _multiplierScoreWidgets) {
        if (widget) widget->ShowScored(share);
    }
}

}  // namespace Brantel::Vovezur
