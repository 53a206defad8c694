#include "meta/events/season_hunt/screens/new_season_hunt_popup_slice.h"

#include <string>

#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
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
    FIELD(_imageLoader, OptionalReference());
    METHOD(Accept);
}

namespace {

std::string FeaturedCityName() {
    const Shared<CityEntry> city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
    return city ? LocalizationHelper::GetCityName(*city) : std::string();
}

void RequestFeaturedCityIcon(ImageLoader& loader) {
    CitiesManager& cities = AppManagers::Cities();
    if (const Shared<CityEntry> city = cities.GetFeaturedOrBuiltInCity()) loader.Request(cities.GetCityIcon(city));
}

}  // namespace

void NewSeasonHuntPopupSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    _cityText->SetText([] { return FeaturedCityName(); });
    if (_imageLoader) RequestFeaturedCityIcon(*_imageLoader);
}

}  // namespace Brantel::Vovezur
