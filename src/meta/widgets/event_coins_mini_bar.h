#pragma once

#include <cstdint>
#include <optional>

#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"

namespace Brantel {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class CurrencyCounter;
class UITimeUpdater;

/// The season's coins and how long the season has left, in a small bar that drops into view below the top bar. It
/// stays hidden while no season hunt runs. The countdown turns to the warning colour when the season has two days or
/// less left at the moment it is initialised; it is not recoloured as time passes.
class EventCoinsMiniBar : public Component {
public:
    static constexpr int64_t kDefaultWarningSeconds = 48 * 3600;

    /// Makes the bar transparent when no season hunt is current, or the current one has expired; else counts down to
    /// its end.
    void Init();
    /// Counts down to `endTime` and shows the amount held at once.
    void Init(DateTime endTime);
    void UpdateTimeIndicator(DateTime endTime);
    void SetValueDirectly(int amount);
    /// Opaque and takes input at once, where it stands.
    void Show();
    /// Transparent and takes no input; it keeps its place in the layout.
    void Hide();
    /// Shows it and puts it in place at once.
    void ShowImmediate();
    /// Slides it down into place over that many seconds, from wherever a running slide left it.
    void DropDown(float duration);
    /// Slides it up to one slide above its resting place over the drop's time, then hides it.
    void DropUp();
    /// Shows it and drops it into place from wherever it stands, or slides it up and then hides it, shown or not.
    void UpdateVisibility(bool visible);
    void SetParent(Ref<RectTransform> parent);
    /// A season hunt is current and has not expired.
    bool HasRunningSeason() const;
    bool IsShown() const;
    /// Whether the countdown shows the warning colour.
    bool IsShowingExpirationWarning() const;

private:
    DESCRIBED(EventCoinsMiniBar);

    void OnDestroyed() override { _slide.Kill(); }
    /// Reads where the content rests and how far it slides, the first time it moves.
    void Measure();
    void SlideTo(float anchorY, float duration, bool hideAfter);

    Ref<CurrencyCounter> _counter;
    Ref<UITimeUpdater> _timer;
    /// What slides; the bar's own rectangle stays where it is laid out.
    Ref<RectTransform> _content;
    Ref<CanvasGroup> _group;
    /// The countdown's plate, which takes the warning colour near the season's end.
    Ref<Image> _timerBackground;
    Color _expirationWarningColor{0.9f, 0.18f, 0.16f};
    bool _showExpirationWarning = true;
    int64_t _warningThreshold = kDefaultWarningSeconds;
    /// Whether the counter holds back the wallet's changes when not told otherwise.
    bool _defaultCurrencyCounterState = false;
    /// The plate's own colour, read the first time the bar is initialised.
    std::optional<Color> _originalColor;
    /// The length of a slide.
    float _dropAnimationTs = 0.3f;
    /// How far it slides: the content's height once measured.
    float _offsetY = 200;
    /// Where the content rests, hidden, one slide above the place that the layout gives it.
    float _originalAnchorY = 0;
    bool _measured = false;
    Tween _slide;
};

}  // namespace Brantel::Vovezur
