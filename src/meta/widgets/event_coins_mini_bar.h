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

    /// Hides the bar when no season hunt is current, or the current one has expired; else counts down to its end.
    void Init();
    /// Counts down to `endTime` and shows the amount held at once.
    void Init(DateTime endTime);
    void UpdateTimeIndicator(DateTime endTime);
    void SetValueDirectly(int amount);
    void Hide();
    void ShowImmediate();
    /// Drops into view, or slides away and then hides.
    void UpdateVisibility(bool visible);
    void SetParent(Ref<RectTransform> parent);
    /// A season hunt is current and has not expired.
    bool HasRunningSeason() const;
    bool IsShown() const;
    /// Whether the countdown shows the warning colour.
    bool IsShowingExpirationWarning() const;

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
    /// The countdown's plate, which takes the warning colour near the season's end.
    Ref<Image> _timerBackground;
    Color _expirationWarningColor{0.9f, 0.18f, 0.16f};
    bool _showExpirationWarning = true;
    int64_t _warningThreshold = kDefaultWarningSeconds;
    /// Whether the counter holds back the wallet's changes when not told otherwise.
    bool _defaultCurrencyCounterState = false;
    /// The plate's own colour, read the first time the bar is initialised.
    std::optional<Color> _originalColor;
    /// How far up it hides.
    float _slideDistance = 120;
    Tween _slide;
};

}  // namespace Brantel::Vovezur
