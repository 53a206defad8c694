/*
 * Runs the event coins' parts of the shop: a header that names the featured city and counts down
 * to the season's end, a popup slice around an offers panel, and a button coloured by whether the
 * player can afford something. The header asks for the current season again at each refresh and
 * hides itself without a running one. The slice passes its showing and hiding on to the panel. The
 * button reads the wallet, asks the shop, and hands the answer to its colour receiver.
 */
#include "meta/events/season_hunt/screens/event_coins_widgets.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/shop/screens/shop_panels.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/event_coins_mini_bar.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/popups/popup_base_state_info.h"
#include "ui/translate.h"
#include "ui/ui_manager.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/effects/gradient_effects.h"
#include "ui/widgets/layout/viewport_catcher.h"

namespace Brantel::Vovezur {

DESCRIBE(EventCoinsTopBarWidget) {
    FIELD(_ecMiniBar);
    FIELD(_infoButton);
    FIELD(_sectionTitle);
    FIELD(_expireInText);
    // The only reference here that may be left empty: it is tested before use, while the others
    // are used as they are.
    FIELD(_viewportCatcher, OptionalReference());
    METHOD(ShowInfoPopup);
}

DESCRIBE(EventCoinsMiniStoreSlice) {
    FIELD(_offersPanel);
}

// Holds two sets of colours. The `Default` ones apply while no event coins product can be
// afforded, the others once one can.
DESCRIBE(EventCoinsStoreColorSchema) {
    FIELD(BackgroundColorDefault, "backgroundColorDefault");
    FIELD(GradientTopDefault, "gradientTopDefault");
    FIELD(GradientBottomDefault, "gradientBottomDefault");
    FIELD(BackgroundColor, "backgroundColor");
    FIELD(GradientTop, "gradientTop");
    FIELD(GradientBottom, "gradientBottom");
}

DESCRIBE(EventCoinsStoreButtonColorReceiver) {
    FIELD(_icon, OptionalReference());
    FIELD(_backgroundImage, OptionalReference());
    FIELD(_gradientImage, OptionalReference());
}

DESCRIBE(EventCoinsStoreButton) {
    FIELD(_colorReceiver);
    FIELD(_button);
    METHOD(CheckEventCoinsProducts);
}

// The offers page's header.

bool EventCoinsTopBarWidget::ShouldShowWidget(const ShopWidgetData& /*data*/) {
    // Asking also renews `_data`, so each refresh judges the season of that moment and not the one
    // the element was built with.
    _data = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return _data && _data->Data && !_data->IsExpired();
}

void EventCoinsTopBarWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                               Ref<Camera> orthoCamera, ViewportCallback onViewportChange) {
    ShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, onViewportChange);
    // Kept even without a catcher, because `OnEnabled` and `OnDisabled` report through it. The
    // copies must be made before the move in the next statement, which may leave the parameter
    // empty.
    _onViewportChange = onViewportChange;
    if (_viewportCatcher) _viewportCatcher->SetRenderElements(orthoCamera, std::move(onViewportChange), nullptr);
}

void EventCoinsTopBarWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                          UpdateLayoutCallback onUpdateLayout) {
    // The expiry and the city are read only here. `RefreshWidget` renews `_data` alone and shows
    // these two as they were at building, so a change of city needs a new build to appear.
    _data = AppManagers::SeasonHunt().CurrentSeasonHunt();
    _expirationTime = _data ? _data->TimeSlot.EndTime : DateTime();
    _city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
    ShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
}

void EventCoinsTopBarWidget::RefreshWidget() {
    // Without widget data there is nothing to judge, and the element is hidden just as for a
    // season that is missing, has no `Data` or has expired.
    if (!_shopWidgetData || !ShouldShowWidget(*_shopWidgetData)) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    const std::string cityName = _city ? LocalizationHelper::GetCityName(*_city) : std::string();
    // Given as a function, so the translation is looked up at each call. The city's name is
    // captured by value, as the local is gone when this method returns; it stays in the language
    // of the last refresh.
    _sectionTitle->SetText([cityName] { return Format(Translate(SectionTitleKey), cityName); });
    const std::string coinsName = Translate(EventCoinsNameKey);
    _expireInText->SetText([coinsName] { return Format(Translate(ExpireInKey), coinsName); });
    _ecMiniBar->Init(_expirationTime);
}

void EventCoinsTopBarWidget::OnEnabled() {
    ShopWidget::OnEnabled();
    // Clears an earlier registration first, so that enabling twice still leaves one handler and a
    // tap opens one popup.
    _infoButton->OnClick.RemoveAll(this);
    _infoButton->OnClick.Add(this, &EventCoinsTopBarWidget::ShowInfoPopup);
    // The list spawns its elements as they scroll into view and puts them away as they leave it, when the catcher
    // stops watching.
    if (_onViewportChange) _onViewportChange(true);
}

void EventCoinsTopBarWidget::OnDisabled() {
    // Undoes `OnEnabled` in reverse, with the base class last. The handler is bound to this object
    // and must not stay behind on the button.
    _infoButton->OnClick.RemoveAll(this);
    if (_onViewportChange) _onViewportChange(false);
    ShopWidget::OnDisabled();
}

void EventCoinsTopBarWidget::ShowInfoPopup() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiInfoWithHeadlinePopupView, GetStateInfo());
}

Shared<InfoPopupStateInfo> EventCoinsTopBarWidget::GetStateInfo() {
    // Asks for the season at the moment of the tap and does not use `_expirationTime`. The season
    // may have gone since the header was shown; the popup then gets a default date.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return InfoPopupStateInfo::Build(EventCoinsNameKey, TitleImage, season ? season->TimeSlot.EndTime : DateTime(),
                                     SpeechBubbleKey,
                                     InfoPopupDataBuilder::Begin()
                                         .Add("ui.eventCoins.aboutEventCoins_01", "icon_info_globe")
                                         .Add("ui.eventCoins.aboutEventCoins_02", "icon_info_bundle_rewards")
                                         .Add("ui.eventCoins.aboutEventCoins_03", "icon_info_calendar")
                                         .Build());
}

// The mini store.

void EventCoinsMiniStoreSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    _offersPanel->PrepareShow();
}

void EventCoinsMiniStoreSlice::ViewFullyShown() {
    ComposedPopupSlice::ViewFullyShown();
    _offersPanel->ViewFullyShown();
}

void EventCoinsMiniStoreSlice::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    _offersPanel->PrepareHide();
    // Comes last, when the base class and the panel have both been told to hide. A popup opened
    // without a state info of this type closes without a callback.
    if (const Shared<StateInfoWithCallbacks> info = FindStateInfo<StateInfoWithCallbacks>()) info->OnClose.Invoke();
}

// The store button.

void EventCoinsStoreButtonColorReceiver::Apply(const EventCoinsStoreColorSchema& schema, bool purchasable) {
    // The icon and the background image share this one colour; only the gradient has a top and a
    // bottom of its own.
    const Color background = purchasable ? schema.BackgroundColor : schema.BackgroundColorDefault;
    ApplyColor(Ref<Graphic>(_icon), background);
    ApplyColor(Ref<Graphic>(_backgroundImage), background);
    ApplyGradients(_gradientImage, purchasable ? schema.GradientTop : schema.GradientTopDefault,
                   purchasable ? schema.GradientBottom : schema.GradientBottomDefault);
}

void EventCoinsStoreButton::CheckEventCoinsProducts() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // A wallet with no entry for event coins leaves the button's colours as they are. An entry of
    // zero goes on, and the shop decides.
    if (!profile || !profile->Wallet || !profile->Wallet->Currencies.Contains(CurrencyType::EventCoins)) return;
    const Shared<EventCoinsStoreColorSchema> schema =
        UIManager::Instance()->Schemas().Get<EventCoinsStoreColorSchema>(SchemaId);
    // Without a schema there are no colours to choose from, so the button keeps those it has.
    if (!schema) return;
    const int held = profile->Wallet->GetCurrency(CurrencyType::EventCoins);
    _colorReceiver->Apply(*schema, AppManagers::Shop().CanAffordEventCoinsProduct(CurrencyType::EventCoins, held));
}

}  // namespace Brantel::Vovezur
