/*
 * Turns a request for a missing currency into navigation: it packs the request into state info,
 * picks one of four views by currency and product, pauses a run where needed and queues the view.
 * The pause flag ties `Show` to `Dismiss`, so that only a pause begun here is ended here.
 */
#include "meta/shop/not_enough/not_enough_currency_system.h"

#include "core/events/event_provider.h"
#include "core/variables/variable_provider.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "ui/navigation/analytics_state_info.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

void SharedNotEnoughCurrencySystem::Show(CurrencyType type, int amountNeeded, Shared<ProductData> product,
                                         Callback callback, bool showRewardPopup) {
    auto info = MakeShared<NotEnoughCurrencyStateInfo>();
    info->Product = product;
    info->AmountNeeded = amountNeeded;
    info->CurrencyType = type;
    info->DismissWhenClosing = !callback;
    info->Callback = std::move(callback);
    info->ShouldShowRewardScreen = showRewardPopup;

    const bool coinsOrKeys = type == CurrencyType::Coins || type == CurrencyType::Keys;
    const GlobalBool* inPlay = VariableProvider::GetBool(BoolVariableId::IsInPlayState);
    const GlobalBool* paused = VariableProvider::GetBool(BoolVariableId::RunPaused);
    // A run that something else has paused is left alone and the flag stays false, so `Dismiss`
    // will not lift that other pause. A second request during our own pause sends no second event.
    if (inPlay && inPlay->Value() && !coinsOrKeys && !_isPausedByThis && !(paused && paused->Value())) {
        EventProvider::State_PlayerGetCurrencyPause.DispatchEvent();
        _isPausedByThis = true;
    }
    const char* view = coinsOrKeys ? CoinsOrKeysView : OtherCurrencyView;
    if (type == CurrencyType::EventCoins) {
        // A request without a product shows the popup without its picture, whose preparation would otherwise
        // follow the missing product and throw, so that the popup would never open.
        const Shared<RewardItemData> main = product ? product->GetMainItem() : nullptr;
        // For example, a product whose main item is not a currency opens the view with the
        // picture; a pack of coins opens the other.
        view = !main || main->Type == RewardType::Currency ? EventCoinsCurrencyView : EventCoinsView;
    }
    const auto context = MakeShared<NavigationContext>(std::string_view(view));
    context->Set(info);
    context->Set(MakeShared<AnalyticsStateInfo>(Strings::ToLower(EnumName(type))));
    NavigationManager::Instance().QueueNavigation(context);
}

void SharedNotEnoughCurrencySystem::Dismiss(bool unpause, bool goBack) {
    if (goBack) NavigationManager::Instance().GoBack();
    // With `unpause` false the flag stays set, so a later call can still end the pause. It is
    // cleared before the event, so a listener that dismisses again sends nothing twice.
    if (_isPausedByThis && unpause) {
        _isPausedByThis = false;
        EventProvider::State_PlayerGetCurrencyUnpause.DispatchEvent();
    }
}

}  // namespace Brantel::Vovezur
