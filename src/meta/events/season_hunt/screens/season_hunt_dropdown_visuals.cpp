/*
 * Turns each unlocked tier into a dropdown notice. The source at the end subscribes a panel to the
 * season manager's unlock event; every unlock is wrapped in notice data and queued on that panel,
 * and the visuals choose the wording from that data.
 */
#include "meta/events/season_hunt/screens/season_hunt_dropdown_visuals.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/notices/dropdown_source.h"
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
    // The flag is copied into the function, as the data is a reference that may be gone when the
    // text is built. Without a tier it is false.
    _messageText->SetText([repeating] {
        return Translate(repeating ? "ui.run.seasonHuntRepeatingRewardGiven" : "ui.run.seasonHuntRewardGiven");
    });
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
}

namespace {

const DropdownSource kSeasonHuntNotices("SeasonHunt", 90, [](DropdownPanel& panel) {
    // The panel is the subscription's key and is also captured by reference, so the handler must
    // not outlive it.
    AppManagers::SeasonHunt().OnSeasonHuntRewardUnlocked.Add(&panel, [&panel](const Shared<SeasonHuntTier>& tier) {
        panel.QueueDropdown(SeasonHuntDropdownData::From(tier));
    });
});

}  // namespace

}  // namespace Brantel::Vovezur
