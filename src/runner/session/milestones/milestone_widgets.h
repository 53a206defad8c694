#pragma once

#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/curve.h"
#include "platform/base/event.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class CanvasGroup;
class RectTransform;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ImageLoader;
class MilestoneColorReceiver;
class MilestoneProvider;
class ProfileImageLoaderWidget;
class RichTextLocalized;
class RunVariableMilestoneProvider;
struct Milestone;

/// Shows one milestone: its title, its picture, what is still missing and a check when it was beaten before the run.
/// It dims while the measured value does not count.
class MilestoneTickerWidget final : public Component {
public:
    void Populate(Shared<RunVariableMilestoneProvider> provider);
    void PopulateScore();
    void Toggle(bool active);
    void CleanUp();

protected:
    void OnDestroyed() override { CleanUp(); }

private:
    DESCRIBED(MilestoneTickerWidget);

    void LoadImage();
    void ClearImage();

    Ref<RichTextLocalized> _titleText;
    Ref<TextLabel> _scoreText;
    Ref<SceneObject> _rivalPicture;
    /// The rival's own picture, under `_rivalPicture`.
    Ref<ProfileImageLoaderWidget> _profileImageLoader;
    Ref<ImageLoader> _iconLoader;
    Ref<SceneObject> _check;
    Ref<CanvasGroup> _canvasGroup;
    KeyframeCurve _fadeCurve = KeyframeCurve::EaseInOut(0, 0, 1, 1);
    float _fadeDuration = 0.3f;
    float _fadeAlpha = 0.5f;
    /// The icon's background, in the colours of the milestone's schema, or in its own without one.
    Ref<MilestoneColorReceiver> _colorReceiver;

    Shared<RunVariableMilestoneProvider> _provider;
    std::string _scoreStringBuilder;
    int64_t _lastPointsEarned = -1;
    Tween _currentTween;
};

/// Drives one ticker for one display group: the group's next milestone slides in, and out again once reached.
class MilestoneWidgetController final : public Component {
public:
    void UpdateNextMilestone();
    void CleanUp();
    void Hide();
    Tween Show();

    bool Hidden() const { return _hidden; }
    /// The display group shown, and the provider being shown or watched, if any.
    const std::string& GroupId() const { return _groupId; }
    const Shared<MilestoneProvider>& CurrentProvider() const { return _currentProvider; }
    Event<> OnVisibleStateChanged;

protected:
    void OnStart() override;
    void OnDestroyed() override { CleanUp(); }

private:
    DESCRIBED(MilestoneWidgetController);

    void HandleMilestoneCompleted(const Shared<Milestone>& milestone);
    void HandleMilestoneCompletedImmediate(const Shared<Milestone>& milestone);

    std::string _groupId;
    Ref<MilestoneTickerWidget> _milestoneWidget;
    Ref<CanvasGroup> _canvasGroup;
    float _hideDuration = 0.75f;
    float _hideEndY = -570;
    float _showDuration = 0.5f;
    float _showStartX = 420;
    float _bannerShowDuration = 0.75f;
    float _bannerShowStartScale = 0.75f;
    KeyframeCurve _bannerShowAlphaCurve = KeyframeCurve::EaseInOut(0, 0, 1, 1);
    KeyframeCurve _bannerShowScaleCurve = KeyframeCurve::EaseInOut(0, 0, 1, 1);

    Shared<MilestoneProvider> _currentProvider;
    bool _hidden = true;
    Vector2 _startPos{};
    TweenSequence _motion;
};

/// Stacks the controllers that show something, from a top position down.
class MilestoneWidgetsLayout final : public Component {
public:
    void ReadjustPositions();
    void HandleVisibleStateChanged() { ReadjustPositions(); }
    void FillValuesFromPositions();

protected:
    void OnCreated() override;

private:
    DESCRIBED(MilestoneWidgetsLayout);

    std::vector<Ref<MilestoneWidgetController>> _widgets;
    float _ySpacing = 100;
    Vector2 _topPosition{};
};

}  // namespace Brantel::Vovezur
