/*
 * Fills the main menu's promotion buttons from the shop's resolved promotions and keeps them
 * current while the row is enabled. Purchases and processed game data rerun the whole display,
 * while a campaign update reruns only the cross-promotion button. Each run hides the promotion
 * buttons and then hands the eligible entries to them in order. A button sets itself up again only
 * for a different entry, and handles its own tap and expiry.
 */
#include "meta/shop/promotions/screens/promotion_menu_buttons.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "core/systems/system_provider.h"
#include "messaging/crosspromo/cross_promotion_manager.h"
#include "messaging/crosspromo/screens/crosspromo_screens.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/scene_object.h"
#include "ui/widgets/animation/button_compose_transition_handler.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/colors/color_receiver.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(PromotionMenuButton) {
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_timerColorReceiver, OptionalReference());
    FIELD(_button);
    FIELD(_backgroundImage, OptionalReference());
    FIELD(_iconLoader, OptionalReference());
    FIELD(_defaultIcon);
    METHOD(HandleClickActionButton);
}

DESCRIBE(PromotionsButtonWidget) {
    FIELD(_promotionButtons);
    FIELD(_freeTokenBoxButton, OptionalReference());
    FIELD(_crossPromotionButton, OptionalReference());
    METHOD(ShowPromotions);
}

void PromotionMenuButton::SetData(Shared<HomeButtonPromotionDisplayData> display,
                                  Shared<ScheduledPromotionData> entry) {
    if (!display || !entry || entry == _entry) return;
    // The moves leave the parameters unusable, so everything below reads _display and _entry.
    _display = std::move(display);
    _entry = std::move(entry);
    ApplyBackground();
    // The click handler is added once for the button's life. If each new promotion added it, a tap
    // on the third one would perform its action three times.
    if (!_listening) {
        _listening = true;
        _button->OnClick.Add(this, &PromotionMenuButton::HandleClickActionButton);
    }
    if (_timeIndicator) {
        // The previous promotion's listener goes first, even if the new one shows no timer;
        // otherwise an old countdown could hide the button under its new promotion.
        _timeIndicator->OnTimeExpired.RemoveAll(this);
        _timeIndicator->GetObject().SetActive(_display->ShowTimer);
        if (_display->ShowTimer) {
            _timeIndicator->OnTimeExpired.Add(this, &PromotionMenuButton::OnExpired);
            _timeIndicator->Init(SchedulerManager::GetTimeSlotStatus(_entry->TimeSlot()).EndTime);
        }
    }
    if (_iconLoader) {
        if (_display->IconId.empty()) {
            _iconLoader->ShowDefault(_defaultIcon);
        } else {
            _iconLoader->Request(_display->IconId, _defaultIcon);
        }
    }
    if (_timerColorReceiver && _display->SharedDisplayData) {
        _timerColorReceiver->ApplySchema(_display->SharedDisplayData->ColorSchema);
    }
}

void PromotionMenuButton::ApplyBackground() {
    if (!_backgroundImage) return;
    // The template's sprite has to be read before the first SetSprite below. Read later, it would
    // be some promotion's background, and the fallback would show the wrong art.
    if (!_defaultBackgroundNoted) {
        _defaultBackgroundNoted = true;
        _defaultBackground = _backgroundImage->GetSprite();
    }
    if (!_itemVisuals) _itemVisuals = GetSystem<UIItemVisualsSystem>();
    Shared<Sprite> background;
    // The id is lowercased for the lookup, so "SummerSale" is sought as "summersale". An empty id,
    // an absent visuals system or a lookup without a result all end in the template's background.
    if (_itemVisuals && !_display->BackgroundImageId.empty()) {
        background = _itemVisuals->GetBackground(Strings::ToLower(_display->BackgroundImageId));
    }
    const Shared<Sprite>& face = background ? background : _defaultBackground;
    _backgroundImage->SetSprite(face);
    // The button's enabling crossfades to its enabled face, which must be this one and not the template's.
    if (const auto handler = _button->GetComponent<ButtonActiveSpriteCrossFadeTransitionHandler>()) {
        handler->SetEnabledSprite(face);
    }
}

void PromotionMenuButton::OnEnabled() {
    // Before the first data there is no display, so the timer stays hidden; later the display's
    // own flag decides again at each enabling.
    if (_timeIndicator) _timeIndicator->GetObject().SetActive(_display && _display->ShowTimer);
}

void PromotionMenuButton::HandleClickActionButton() {
    // A tap before any data does nothing. The purchase flow controller is passed by address and
    // belongs to this button, so it lives as long as the button does.
    if (_display) PromotionsHelper::PerformAction(&_purchaseFlowController, *_display, _entry, false);
}

void PromotionMenuButton::OnExpired() {
    if (_timeIndicator) _timeIndicator->OnTimeExpired.RemoveAll(this);
    GetObject().SetActive(false);
}

void PromotionsButtonWidget::OnEnabled() {
    // Also after each purchase and each processing of the game data, which the main menu does not hear while it stays
    // open: a promotion bought from its own button (its action may buy at once) would go on offering what the player
    // now owns, and one that a slot's change started or ended would wait for the menu's next visit.
    AppManagers::Shop().PurchaseComplete.Add(this, [this](Shared<ProductData>) { OnProductPurchased(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &PromotionsButtonWidget::ShowPromotions);
    AppManagers::CrossPromotion().OnCampaignsUpdated.Add(this, &PromotionsButtonWidget::ShowXPromoButton);
    // Catches up with whatever changed while the widget was disabled and heard no events.
    ShowPromotions();
}

void PromotionsButtonWidget::OnDisabled() {
    // Mirrors the subscriptions of OnEnabled. One left out here would be added again at the next
    // enabling, and its handler would then run twice for an event.
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    AppManagers::CrossPromotion().OnCampaignsUpdated.RemoveAll(this);
}

void PromotionsButtonWidget::OnProductPurchased() {
    ShowPromotions();
}

void PromotionsButtonWidget::ShowPromotions() {
    ShowGenericPromotions();
    ShowFreeTokenButton();
    ShowXPromoButton();
}

void PromotionsButtonWidget::ShowGenericPromotions() {
    // Hiding all of them first turns off the surplus: with four buttons and two eligible
    // promotions, the last two stay hidden. A button that gets the same entry back keeps its
    // countdown, because SetData returns early for it.
    for (const Ref<PromotionMenuButton>& button : _promotionButtons) {
        if (button) button->GetObject().SetActive(false);
    }
    std::size_t next = 0;
    const ShopManager& shop = AppManagers::Shop();
    for (const Shared<ScheduledPromotionData>& entry : shop.GetResolvedPromotions()) {
        if (next == _promotionButtons.size()) break;
        if (!entry || !shop.IsValidPromotion(*entry, DisplayInfoType::HomeButton)) continue;
        // A skipped entry uses up no button. With two buttons and entries A, B and C, of which B
        // is fully owned, A goes to the first button and C to the second.
        if (shop.ArePromotionProductsOwned(*entry)) continue;
        const Ref<PromotionMenuButton>& button = _promotionButtons[next++];
        if (!button) continue;
        button->GetObject().SetActive(true);
        button->SetData(entry->PromotionData->HomeButtonPromotionDisplayData, entry);
    }
}

void PromotionsButtonWidget::ShowFreeTokenButton() {
    if (_freeTokenBoxButton) _freeTokenBoxButton->SetActive(!AppManagers::Shop().HasCollectedFreeTokenBox());
}

std::vector<std::string> PromotionsButtonWidget::ShownPromotions() const {
    std::vector<std::string> shown;
    for (const Ref<PromotionMenuButton>& button : _promotionButtons) {
        // A hidden button keeps its last entry, so the entry alone does not prove that the
        // promotion is on show; the active state is asked too.
        if (button && button->GetObject().IsActiveSelf() && button->Entry()) shown.push_back(button->Entry()->ID);
    }
    return shown;
}

bool PromotionsButtonWidget::IsFreeTokenBoxButtonShown() const {
    // A menu without this button reports false.
    return _freeTokenBoxButton && _freeTokenBoxButton->IsActiveSelf();
}

void PromotionsButtonWidget::ShowXPromoButton() {
    if (!_crossPromotionButton) return;
    const Shared<CrossPromo::Campaign> campaign =
        AppManagers::CrossPromotion().GetActiveCampaign(CrossPromotionPlacement::MainMenuButton);
    // The campaign is handed over before the button is activated, so it does not appear with an
    // earlier campaign's content. Without a campaign, Initialize is skipped and the button is only
    // hidden.
    if (campaign) _crossPromotionButton->Initialize(campaign);
    _crossPromotionButton->GetObject().SetActive(static_cast<bool>(campaign));
}

}  // namespace Brantel::Vovezur
