/*
 * Declares the difficulty view of a run: a slice that holds two widgets, one for a standing row of
 * level icons and one for a bubble that announces a level. Slice and widgets each keep a shared
 * handle to a run info, and both widgets take a `DifficultyValueUpdate` in `OnSectionTransition`,
 * so each has its own way in for a level change. The slice and the progress row also take tutorial
 * steps, while the bubble does not. Timings and sizes are plain members with defaults.
 */
#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "runner/modes/game_mode_data.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "ui/navigation/slice.h"

namespace Brantel {
// Declared only by name, which is enough for the `Ref` members below; code that reaches into these
// types needs their own headers.
class CanvasGroup;
class Image;
class RectTransform;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class DifficultyEnabledRunInfo;
struct DifficultyValueUpdate;

/// One level of the progress row: its container appears once the level is reached.
struct IconContainerMapping {
    // A mapping whose level is never set counts as Easy, not as None, so it cannot be told apart
    // from a real Easy entry.
    GameModeDifficultyLevel DifficultyLevel = GameModeDifficultyLevel::Easy;
    Ref<SceneObject> IconContainer;
    Ref<Image> IconImage;
    Ref<Image> SilhouetteImage;
};

/// The row of difficulty icons, with a display of its own for the top level.
class ChallengeDifficultyProgressWidget final : public Component {
public:
    void Init();
    void Reset();

private:
    DESCRIBED(ChallengeDifficultyProgressWidget);

    void OnDestroyed() override;
    void UpdateDisplayRoot();
    void UpdateDisplay(GameModeDifficultyLevel level, bool playAnimation);
    void OnSectionTransition(const DifficultyValueUpdate& update);
    void OnTutorialStep(const TutorialSteps& step);
    void PlayAnimation(const Ref<SceneObject>& icon);
    void ShowAnimation(const Ref<SceneObject>& icon, float delay);

    std::vector<IconContainerMapping> _containerMapping;
    Ref<SceneObject> _regularDisplayRoot;
    Ref<SceneObject> _impossibleDisplayRoot;
    float _delayShow = 1;
    float _iconScaleUpSize = 1.5f;
    float _scaleUpTime = 0.3f;
    float _scaleInTime = 0.2f;
    // With the defaults, 1.4 plus `_scaleUpTime` of 0.3 comes to the 1.7 of `_delayShowIcon`; look
    // at all three when tuning one.
    float _delayStartTransition = 1.4f;
    float _delayShowIcon = 1.7f;
    float _rootScalingDuration = 0.4f;
    Shared<DifficultyEnabledRunInfo> _difficultyInfo;
    // Kept as members, so that a tween can still be reached from a later call such as `Reset` or
    // `OnDestroyed`.
    Tween _showTween;
    Tween _hideDefaultTween;
    Tween _showImpossibleTween;
};

/// The bubble that announces a new level.
class ChallengeDifficultyUpWidget final : public Component {
public:
    void Init();
    void Reset();
    void PlayTransition(GameModeDifficultyLevel level);
    // Runs the same path as `PlayTransition` with no check or state of its own, so whatever
    // changes there changes here too.
    void ForcePlay(GameModeDifficultyLevel level) { PlayTransition(level); }

private:
    DESCRIBED(ChallengeDifficultyUpWidget);

    void OnDestroyed() override;
    void OnSectionTransition(const DifficultyValueUpdate& update);
    void ShowLevel(GameModeDifficultyLevel level);
    void PlayIntro();
    void PlayOutro();

    float _bubbleScaleUpDuration = 0.2f;
    float _bubbleScaleTimeOffset = 0.2f;
    float _textInTimeOffset = 0.2f;
    float _textInDuration = 0.4f;
    float _iconTimeOffset = 0.9f;
    float _imageInDuration = 0.3f;
    float _iconFloatStartOffset = -100;
    float _iconFloatUpOffset = 100;
    float _iconFloatUpTime = 0.3f;
    float _iconFloatDownTime = 0.2f;
    float _midPauseDuration = 0.2f;
    float _textOutroScaleUpSize = 1.2f;
    float _textOutroScaleUpDuration = 0.07f;
    float _textOutroScaleDownDuration = 0.08f;
    float _imageOutDuration = 0.15f;
    float _bubbleFadeOutDelay = 0.1f;
    float _bubbleFadeOutDuration = 0.08f;
    Ref<SceneObject> _mainRoot;
    Ref<RectTransform> _iconRoot;
    Ref<Image> _iconImage;
    Ref<TextLabel> _difficultyText;
    std::vector<Ref<Transform>> _bgParts;
    Ref<CanvasGroup> _iconCanvas;
    Ref<CanvasGroup> _bubbleCanvas;
    Shared<DifficultyEnabledRunInfo> _difficultyInfo;
    Tween _showSequence;
    Vector2 _iconOriginalPosition{};
};

/// The controller of the difficulty view of a run with levels.
class ChallengeDifficultyRunSlice final : public Slice {
public:
    void PrepareHide() override;

private:
    DESCRIBED(ChallengeDifficultyRunSlice);

    void OnCreated() override;
    void OnPrepare() override;
    void OnTutorialStep(const TutorialSteps& step);

    Ref<ChallengeDifficultyProgressWidget> _progressWidget;
    Ref<ChallengeDifficultyUpWidget> _difficultyUpWidget;
    Shared<DifficultyEnabledRunInfo> _runInfo;
};

}  // namespace Brantel::Vovezur
