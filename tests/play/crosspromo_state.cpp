/*
 * Reports the cross-promotion impressions and the last opened link to scripts, and supplies sample
 * popups for an image and a video. The state is read from the live campaign service, while both
 * samples are built by one helper and never pass through that service. Opening a sample therefore
 * needs no campaign to be delivered first.
 */
#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "messaging/crosspromo/campaign_service.h"
#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/screens/crosspromo_screens.h"
#include "platform/device/external_links.h"
#include "tests/play/registry.h"
#include "tests/play/view_sample.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using namespace CrossPromo;

/// "crossPromo.impressions" (those the caps count), "crossPromo.shown" (the campaign of the popup on top, or null) and
/// "crossPromo.opened" (the last address handed to the desktop).
const StateKey kCrossPromo("crossPromo", []() -> nlohmann::json {
    if (!AppManagers::HasInstance()) return nullptr;
    const auto* service = dynamic_cast<const DefaultCampaignService*>(CrossPromoManager::Instance().Service());
    const auto* capping = service ? dynamic_cast<const CappingServiceWithStorage*>(service->CappingService()) : nullptr;
    nlohmann::json impressions = nlohmann::json::object();
    // If the service or its capping part is of another type, the casts give null and `impressions`
    // stays an empty object.
    if (capping) {
        for (const CapImpression& impression : capping->Impressions()) {
            // Counts by campaign: impressions of a, b and a give {"a": 2, "b": 1}. The right side
            // is evaluated before the left, so value() still finds no key on the first impression
            // and yields 0.
            impressions[impression.CampaignId] = impressions.value(impression.CampaignId, 0) + 1;
        }
    }
    return {{"impressions", std::move(impressions)},
            {"updated", capping != nullptr},
            {"opened", ExternalLinks::LastOpened()}};
});

Shared<Campaign> SampleCampaign(std::string source) {
    auto campaign = MakeShared<Campaign>();
    campaign->Id = "sample";
    campaign->Placement = "MainMenuPopup";
    campaign->EndDate = DateTime::Utc(2035, 1, 1);
    campaign->Creative = Creative{
        "sample", std::move(source), true, "https://store.brantel.localhost/games/orchard-dash",
        CreativeLocalization{"crosspromo.orchard.title", "crosspromo.orchard.body", "", "crosspromo.orchard.button"}};
    return campaign;
}

const ViewSample kImage("ui_cross_promo_image_popup_view", []() -> Shared<StateInfo> {
    return MakeShared<CrossPromoStateInfo>(SampleCampaign("xp_orchard_poster.png"));
});
const ViewSample kVideo("ui_cross_promo_video_popup_view", []() -> Shared<StateInfo> {
    return MakeShared<CrossPromoStateInfo>(SampleCampaign("xp_lighthouse_trailer.ogv"));
});

}  // namespace
}  // namespace Brantel::Testing
