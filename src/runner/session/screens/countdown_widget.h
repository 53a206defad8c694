#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
template <class T>
class GlobalVariable;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// The big number of the pause and revive countdowns. It mirrors the two shared variables that the countdown states
/// write, and grows each number in unscaled time, so it runs while the game stands still.
class CountdownWidget final : public Component {
public:
    static constexpr float MinCountdownTextSize = 100;
    static constexpr float MaxCountdownTextSize = 200;
    /// Seconds.
    static constexpr float CountdownTextScaleSpeed = 0.75f;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(CountdownWidget);

    void ShowActive(bool active);
    void ShowNumber(int number);

    Ref<TextLabel> _labelCountdown;
    Ref<SceneObject> _mainGroup;
    GlobalVariable<bool>* _countdownActive = nullptr;
    GlobalVariable<int>* _countdownVariable = nullptr;
    Tween _tweener;
};

}  // namespace Brantel::Vovezur
