/*
 * Fills the new season's greeting with the featured city as the popup is prepared.
 */
#include "meta/events/season_hunt/screens/new_season_hunt_popup_slice.h"

#include <string>

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/screens/season_popups.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(NewSeasonHuntPopupSlice) {
    FIELD(_cityText);
    FIELD(_imageLoader, OptionalReference());
    METHOD(Accept);
}

void NewSeasonHuntPopupSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    // The city's text is dereferenced and so must be set, while the optional picture loader is
    // handed over as a reference that may be null.
    ShowFeaturedCity(*_cityText, _imageLoader);
}

}  // namespace Brantel::Vovezur
