#pragma once

#include <vector>

#include "meta/shop/purchase_flow_controller.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class CrossPromotionButton;
class ElementColorReceiver;
class ImageLoader;
class SimpleButton;
class UITimeUpdater;
struct HomeButtonPromotionDisplayData;
struct ScheduledPromotionData;

/// One promotion on the main menu: its icon, a countdown to the end of its slot, and its call to action on a tap. It
/// hides itself when the countdown runs out.
class PromotionMenuButton final : public Component {
public:
    /// Nothing changes for the entry that it already shows, so a running countdown goes on.
    void SetData(Shared<HomeButtonPromotionDisplayData> display, Shared<ScheduledPromotionData> entry);
    void HandleClickActionButton();
    void OnExpired();

    const Shared<ScheduledPromotionData>& Entry() const { return _entry; }

protected:
    void OnEnabled() override;

private:
    DESCRIBED(PromotionMenuButton);

    Ref<UITimeUpdater> _timeIndicator;
    Ref<ElementColorReceiver> _timerColorReceiver;
    Ref<SimpleButton> _button;
    Ref<ImageLoader> _iconLoader;
    Shared<HomeButtonPromotionDisplayData> _display;
    Shared<ScheduledPromotionData> _entry;
    PurchaseFlowController _purchaseFlowController;
    bool _listening = false;
};

/// The main menu's row of promotion buttons: the running promotions that have a home button and something not yet
/// owned, in the order in which the game data resolved them, as many as there are buttons.
class PromotionsButtonWidget final : public Component {
public:
    /// The main menu calls it whenever it refreshes.
    void ShowPromotions();
    void ShowGenericPromotions();
    void ShowFreeTokenButton();
    void ShowCrossPromotionButton();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(PromotionsButtonWidget);

    void OnProductPurchased();

    std::vector<Ref<PromotionMenuButton>> _promotionButtons;
    Ref<SceneObject> _freeTokenBoxButton;
    /// Shown while a campaign runs for the menu's button.
    Ref<CrossPromotionButton> _crossPromotionButton;
};

}  // namespace Brantel::Vovezur
