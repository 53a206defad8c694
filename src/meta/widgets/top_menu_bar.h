#pragma once

#include <optional>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "ui/navigation/top_bar.h"

namespace Brantel {
class Animator;
class Camera;
class RectTransform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class EventCoinsMiniBar;
class MultiplierIcon;
class NotEnoughCurrencySystem;
class NumberLocalized;
class RewardViewSystem;
enum class ScoreMultiplierType;

/// The bar across the top of the menus: the currency counters that rewards fly to, the player's score multiplier
/// and the settings button. The slice manager makes the one instance from the shared scene's template and shows it
/// with the elements of the top-most view that asks for it. It listens to the game only while it is shown.
class TopMenuBar : public Component, public ITopBar {
public:
    void Show(TopBarElementsVisibility elements) override;
    void Refresh(TopBarElementsVisibility elements);
    void Hide() override;
    int SetRenderingDepth(int depth) override;
    const std::vector<Ref<Canvas>>& Canvases() override { return _canvases; }

    /// All bits of `value` are set in `elements`.
    static bool IsVisible(TopBarElementsVisibility elements, TopBarElementsVisibility value);
    TopBarElementsVisibility CurrentElements() const { return _currentElements; }

    void RefreshMultiplierLabel();
    void RefreshVisibleElements();
    /// The gain flies to the multiplier icon, which pops as it lands; `callback` runs then.
    void PlayFlyToAnimation(ScoreMultiplierType type, int amount, Listener<> callback);
    Ref<MultiplierIcon> Icon() const { return _multiplierIcon; }

    void EnableEventCoins(bool enabled) { _enableEventCoins = enabled; }
    void ShowEventCoins(bool show);
    /// Lends the mini bar to a screen, under `root`, or brings it home without one. Only an immediate call changes
    /// whether the bar's own elements keep it shown.
    void ShowEventCoinsTemporary(bool show, Ref<RectTransform> root, bool immediate);
    Ref<EventCoinsMiniBar> MiniBar() const { return _eventCoinsMiniBar; }
    /// The tooltip over the multiplier; its control binds it.
    void ShowMultiplierTip();
    /// The popup that offers more hoverboards, with the reward popup after a purchase; their counter binds it.
    void ShowCurrencyView();

private:
    DESCRIBED(TopMenuBar);

    void Subscribe();
    void Unsubscribe();
    void TryFlyingMultiplierAnimation();
    void Pop();
    void HandleFlyToAnimationDone();

    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<Canvas>> _canvases;
    Ref<SceneObject> _currenciesGroup;
    Ref<SceneObject> _multiplierGroup;
    Ref<SceneObject> _settingsGroup;
    Ref<NumberLocalized> _multiplierText;
    Ref<Animator> _multiplierAnimator;
    Ref<MultiplierIcon> _multiplierIcon;
    Ref<EventCoinsMiniBar> _eventCoinsMiniBar;
    Ref<RectTransform> _eventCoinsHomeRoot;
    Ref<SceneObject> _tooltipRoot;
    std::optional<int> _tooltipInstanceId;
    bool _enableEventCoins = true;
    bool _temporaryShowEventCoins = false;
    TopBarElementsVisibility _currentElements{};
    bool _shown = false;
    /// Looked up as the bar comes up.
    Ref<NotEnoughCurrencySystem> _notEnoughCurrencySystem;
    Ref<RewardViewSystem> _rewardViewSystem;
    Listener<> _pendingAnimationCallback;
};

/// A times sign and a score multiplier.
class MultiplierDisplayWidget : public Component {
public:
    static constexpr auto kMultiplierDisplayFormat = "x{0}";
    void SetMultiplier(int multiplier);

private:
    DESCRIBED(MultiplierDisplayWidget);

    Ref<NumberLocalized> _multiplierText;
};

}  // namespace Brantel::Vovezur
