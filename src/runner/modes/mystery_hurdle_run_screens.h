/*
 * Declares the hurdle run's view and the two kinds of widget it drives. A scored hurdle enters
 * through the slice's handler, which refreshes the count and hands the points to the popups. The
 * widgets own the tweens they start and kill them themselves.
 */
#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "ui/navigation/slice.h"

namespace Brantel {
class ParticleSystem;
class RectTransform;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class DifficultyEnabledRunInfo;
class MysteryHurdleRunInfo;

/// The count of hurdles passed, which swells at each new one.
class MysteryHurdleDodgeCountWidget final : public Component {
public:
    // Reads the count from the run info instead of counting calls, so an extra call only replays
    // the swell.
    void UpdateDodgedCount();

private:
    DESCRIBED(MysteryHurdleDodgeCountWidget);

    void OnDestroyed() override { _sequence.Kill(); }

    Ref<TextLabel> _dodgedCount;
    Ref<Transform> _textRoot;
    float _scaleDuration = 0.3f;
    float _scaleMaxValue = 6;
    // Empty until an update finds a current run info, then kept for the widget's life.
    Shared<MysteryHurdleRunInfo> _mysteryHurdleRunInfo;
    Tween _sequence;
};

/// The points of a hurdle, popping up and rising away.
class HurdleScoredWidget final : public Component {
public:
    void ShowScored(int points);

private:
    DESCRIBED(HurdleScoredWidget);

    void OnCreated() override;
    void OnDisabled() override;
    void PlayPointsOutSequence();

    Ref<RectTransform> _pointsTransform;
    Ref<TextLabel> _pointsText;
    Ref<ParticleSystem> _clearHurdleFx;
    float _initalScale = 0.2f;
    float _scaleUpValue = 2.1f;
    float _scaleUpDuration = 0.15f;
    float _scaleDownValue = 1.8f;
    float _scaleDownDuration = 0.08f;
    float _endYIncrement = 150;
    // This delay and the fade's count from the end of the pop, not from ShowScored.
    float _moveYDelay = 0.5f;
    float _moveYDuration = 0.2f;
    float _fadeOutDelay = 0.5f;
    float _fadeOutDuration = 0.15f;
    // The last step of this sequence starts the out sequence, so stopping a popup means killing
    // both.
    Tween _pointsInSequence;
    Tween _pointsOutSequence;
    Vector2 _positionIni{};
};

/// The controller of the hurdles' run view.
class MysteryHurdleRunSlice final : public Slice {
public:
    void PrepareHide() override;

private:
    DESCRIBED(MysteryHurdleRunSlice);

    void OnCreated() override;
    void OnPrepare() override;
    void HandleHurdleScored(const int& points);

    Ref<MysteryHurdleDodgeCountWidget> _dodgedHurdlesWidget;
    Ref<HurdleScoredWidget> _scoredWidgets;
    // Takes the place of the single widget when the event multiplier is at least 2 and the list is
    // not empty.
    std::vector<Ref<HurdleScoredWidget>> _multiplierScoreWidgets;
    Shared<MysteryHurdleRunInfo> _info;
    Shared<DifficultyEnabledRunInfo> _difficultyInfo;
};

}  // namespace Brantel::Vovezur
