#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace Brantel {
class CanvasGroup;
class RectTransform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class CurrencyCounter;
class UITimeUpdater;

/// The season's coins and how long the season has left, in a small bar that drops into view below the top bar. It
/// stays hidden while no season hunt runs.
class EventCoinsMiniBar : public Component {
public:
    /// Hides the bar when no season hunt is current, or the current one has expired.
    void Init();
    void SetValueDirectly(int amount);
    void Hide();
    void ShowImmediate();
    /// Drops into view, or slides away and then hides.
    void UpdateVisibility(bool visible);
    void SetParent(Ref<RectTransform> parent);
    /// A season hunt is current and has not expired.
    bool HasRunningSeason() const;
    bool IsShown() const;

private:
    DESCRIBED(EventCoinsMiniBar);

    static constexpr float kDropSeconds = 0.3f;

    void OnDestroyed() override { _slide.Kill(); }
    void Place(float shown);

    Ref<CurrencyCounter> _counter;
    Ref<UITimeUpdater> _timer;
    /// What slides; the bar's own rectangle stays where it is laid out.
    Ref<RectTransform> _content;
    Ref<CanvasGroup> _group;
    /// How far up it hides.
    float _slideDistance = 120;
    Tween _slide;
};

}  // namespace Brantel::Vovezur
