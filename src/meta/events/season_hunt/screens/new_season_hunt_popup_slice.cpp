#include "meta/events/season_hunt/screens/new_season_hunt_popup_slice.h"

#include <string>

#include "app/app_managers.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localized_texts.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"

namespace Brantel::Vovezur {

DESCRIBE(NewSeasonHuntPopupSlice) {
    FIELD(_cityText);
    FIELD(_tokenImageLoader, OptionalReference());
    METHOD(Accept);
}

namespace {

std::string FeaturedCityName() {
    const Shared<CityEntry> city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
    return city ? LocalizationHelper::GetCityName(*city) : std::string();
}

}  // namespace

void NewSeasonHuntPopupSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    _cityText->SetText([] { return FeaturedCityName(); });
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
}

}  // namespace Brantel::Vovezur
