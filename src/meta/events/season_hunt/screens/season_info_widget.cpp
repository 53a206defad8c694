/*
 * Fills a tip's two texts from localization keys; the hunt's variant does so through the base
 * method and then has its token picture loaded.
 */
#include "meta/events/season_hunt/screens/season_info_widget.h"

#include "core/localization/localized_texts.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonInfoWidget) {
    FIELD(_headerText);
    FIELD(_descriptionText);
}

DESCRIBE(SeasonHuntInfoWidget) {
    FIELD(_tokenImageLoader, OptionalReference());
}

void SeasonInfoWidget::SetData(const std::string& headerKey, const std::string& descriptionKey) {
    _headerText->SetKey(headerKey);
    _descriptionText->SetKey(descriptionKey);
}

void SeasonHuntInfoWidget::SetData(const std::string& headerKey, const std::string& descriptionKey) {
    SeasonInfoWidget::SetData(headerKey, descriptionKey);
    // The loader is an optional reference, so a layout without one still shows its texts.
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
}

}  // namespace Brantel::Vovezur
