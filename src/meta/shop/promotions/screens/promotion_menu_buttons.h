#pragma once

#include <string>
#include <vector>

#include "meta/shop/purchase_flow_controller.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

class CrossPromotionButton;
class ElementColorReceiver;
class ImageLoader;
class SimpleButton;
class UIItemVisualsSystem;
class UITimeUpdater;
struct HomeButtonPromotionDisplayData;
struct ScheduledPromotionData;

/// One promotion on the main menu: its background and icon, a countdown to the end of its slot in the promotion's
/// colours, and its call to action on a tap. It hides itself when the countdown runs out. A button that is given
/// another promotion starts again from its own background and default icon, so that nothing of the last one stays on
/// it.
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

    void ApplyBackground();

    Ref<UITimeUpdater> _timeIndicator;
    Ref<ElementColorReceiver> _timerColorReceiver;
    Ref<SimpleButton> _button;
    Ref<Image> _backgroundImage;
    Ref<ImageLoader> _iconLoader;
    Shared<Sprite> _defaultIcon;
    /// The template's own background, for a promotion whose background the art lacks; noted at the first data.
    Shared<Sprite> _defaultBackground;
    bool _defaultBackgroundNoted = false;
    Ref<UIItemVisualsSystem> _itemVisuals;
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
    void ShowXPromoButton();

    /// The ids of the promotions that the shown buttons hold, in the buttons' order.
    std::vector<std::string> ShownPromotions() const;
    bool IsFreeTokenBoxButtonShown() const;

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
