#include "meta/events/season_hunt/screens/season_hunt_dropdown_visuals.h"

#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localized_texts.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonHuntDropdownVisuals) {
    FIELD(_tokenImageLoader, OptionalReference());
    FIELD(_messageText);
}

// The notice.

Shared<SeasonHuntDropdownData> SeasonHuntDropdownData::From(Shared<SeasonHuntTier> tier) {
    auto data = MakeShared<SeasonHuntDropdownData>();
    data->Tier = std::move(tier);
    return data;
}

void SeasonHuntDropdownVisuals::OnInitialize(const SeasonHuntDropdownData& data) {
    const bool repeating = data.Tier && data.Tier->IsRepeatingTier;
    _messageText->SetText([repeating] {
        return Translate(repeating ? "ui.run.seasonHuntRepeatingRewardGiven" : "ui.run.seasonHuntRewardGiven");
    });
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
}

}  // namespace Brantel::Vovezur
