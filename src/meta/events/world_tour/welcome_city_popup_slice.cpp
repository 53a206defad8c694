#include "meta/events/world_tour/welcome_city_popup_slice.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/assets/asset.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(WelcomeCityPopupSlice) {
    FIELD(_headerText);
    FIELD(_tokenImageLoader);
    FIELD(_cityIconImageLoader);
    FIELD(_timer);
    FIELD(_tokenButton);
    FIELD(_eventCoinsButton);
    FIELD(_timerRoot);
    FIELD(_seasonEndRoot);
    METHOD(ShowTokensTooltip);
    METHOD(ShowEventCoinsTooltip);
}

namespace {

bool IsSeasonExpired() {
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return !season || season->IsExpired();
}

}  // namespace

// The welcome to a season's city.

void WelcomeCityPopupSlice::OnPrepare(WelcomeCityPopupStateInfo& info) {
    AppManagers::SeasonHunt().FlagFeaturedCityPopupAsShown();
    // A state info that names no city, as one queued without the opening rule, would welcome the player to a blank
    // name under no picture; the featured city is the one that the rule would have named.
    const Shared<CityEntry> city = info.city ? info.city : AppManagers::Cities().GetFeaturedOrBuiltInCity();
    if (city) _cityIconImageLoader->Request(city->GetCityIconAddressablesKey());
    _tokenImageLoader->Request(
        std::string(SeasonHunt::TokenPrefix) + info.tokenVisualsId + SeasonHunt::PreviewSuffix,
        Assets::Load<Sprite>(std::string(SeasonHunt::DefaultTokenId) + SeasonHunt::PreviewSuffix));
    const bool expired = IsSeasonExpired();
    _seasonEndRoot->SetActive(expired);
    _timerRoot->SetActive(!expired);
    if (!expired) {
        _timer->EnableAutomaticUpdate(false);
        _timer->Init(info.endSeasonTime);
    }
    const std::string name = city ? LocalizationHelper::GetCityName(*city) : std::string();
    _headerText->SetText(AppManagers::Localization().FormatString(WelcomeKey, name));
}

void WelcomeCityPopupSlice::ShowTooltip(std::string_view key, Ref<SceneObject> anchor) {
    auto data = MakeShared<GenericRawTextTooltipData>();
    data->RawText = Translate(key);
    data->Anchor = TooltipArrowAnchor::TopCenter;
    // The tip shown before goes first: forced on top, a second would stand over the first, and only the last would
    // be hidden with the popup.
    if (_tooltipId) AppManagers::Tooltips().HideTooltip(*_tooltipId);
    _tooltipId = AppManagers::Tooltips().ForceShowTooltipOnTop(TooltipIdentifier::GenericDismissable, anchor, data);
}

void WelcomeCityPopupSlice::ShowTokensTooltip() {
    ShowTooltip(TokensTooltipKey, _tokenButton);
}

void WelcomeCityPopupSlice::ShowEventCoinsTooltip() {
    ShowTooltip(EventCoinsTooltipKey, _eventCoinsButton);
}

void WelcomeCityPopupSlice::OnDestroyed() {
    ComposedPopupSliceOf::OnDestroyed();
    if (_tooltipId && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_tooltipId);
}

}  // namespace Brantel::Vovezur
