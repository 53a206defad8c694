#pragma once

#include <functional>
#include <string>

#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

/// A number that counts towards its target, such as "1,250/5,000". The longer the way, the longer it counts, up to
/// a cap. It keeps its value between calls, so the next count starts where the last one stopped.
class UIAnimatedCounting : public Component {
public:
    static constexpr int kNoTarget = -1;

    /// `maxTarget` is shown after the separator, unless it is `kNoTarget`. Without `animate` the callback is not
    /// called.
    void DoUpdate(int target, int maxTarget, bool animate, std::function<void()> callback = nullptr);
    /// A `forcedDuration` below 0 takes the distance's; a `currentValue` below 0 counts from the shown value. Gives
    /// no tween, after calling back at once, when there is nothing to count.
    Tween CreateTween(int target, float forcedDuration, int currentValue, std::function<void()> callback);
    /// The seconds that counting from `from` to `to` takes.
    float CountSeconds(int from, int to) const;
    void UpdateValue();
    void Reset();
    Ref<TextLabel> ValueText();
    int CurrentValue() const { return _currentValue; }

private:
    DESCRIBED(UIAnimatedCounting);

    void OnDestroyed() override { _tween.Kill(); }

    float _countTimePerThousand = 0.3f;
    float _minCountTime = 0.5f;
    float _countTimeCap = 2.5f;
    std::string _separator = "/";
    bool _showTarget = true;
    Ref<TextLabel> _valueText;
    int _currentValue = 0;
    int _target = kNoTarget;
    Tween _tween;
};

}  // namespace Brantel::Vovezur
