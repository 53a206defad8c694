/*
 * Reports the state of cross-promotion to scripts as JSON and supplies sample campaigns for
 * opening its image and video popups. The state function reads the live service and scene at every
 * call and keeps nothing between calls. Both samples get their campaign from one builder and
 * differ in view and source.
 */
#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "messaging/crosspromo/campaign_service.h"
#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/crosspromo_presenter.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "messaging/crosspromo/screens/crosspromo_screens.h"
#include "meta/shop/video/video_play_button.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/device/external_links.h"
#include "platform/scene/world.h"
#include "platform/video/video_player.h"
#include "tests/play/registry.h"
#include "tests/play/view_sample.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using namespace CrossPromo;

/// "crossPromo.impressions" (those the caps count), "crossPromo.shown" (the campaign of the popup on top, or null),
/// "crossPromo.opened" (the last address handed to the desktop) and, while a popup shows a video, "crossPromo.video":
/// whether it plays, whether its sound is muted, whether its picture is shown and whether its play button takes taps.
const StateKey kCrossPromo("crossPromo", []() -> nlohmann::json {
    if (!AppManagers::HasInstance()) return nullptr;
    // A null service, or one of another type, makes both casts give null; impressions then stays
    // an empty object and the rest is still reported.
    const auto* service = dynamic_cast<const DefaultCampaignService*>(CrossPromoManager::Instance().Service());
    const auto* capping = service ? dynamic_cast<const CappingServiceWithStorage*>(service->CappingService()) : nullptr;
    nlohmann::json impressions = nlohmann::json::object();
    if (capping) {
        for (const CapImpression& impression : capping->Impressions()) {
            // Three records of one campaign count 1, 2, 3. The right side of an assignment is
            // evaluated first, so value finds no key the first time and gives 0; had the brackets
            // already added a null entry, value would throw.
            impressions[impression.CampaignId] = impressions.value(impression.CampaignId, 0) + 1;
        }
    }
    // Stays null unless a play button with a renderer is found inside a cross-promo presenter.
    // Videos elsewhere in the scene are passed over, and if several match, the last one found is
    // reported.
    nlohmann::json video = nullptr;
    for (const Ref<VideoPlayerPlayButtonWidget>& button : World::FindAll<VideoPlayerPlayButtonWidget>()) {
        const Ref<VideoXpRenderer>& renderer = button->Renderer();
        if (!renderer || !renderer->GetObject().GetComponentInParent<CrossPromoPresenter>()) continue;
        const Ref<RawImage> picture = renderer->GetObject().GetComponent<RawImage>();
        video = {{"playing", renderer->IsPlaying()},
                 {"muted", renderer->IsMuted()},
                 {"frame", renderer->Player()->Frame()},
                 {"pictureShown", picture && picture->IsEnabled()},
                 {"buttonActive", button->IsButtonActive()}};
    }
    return {{"impressions", std::move(impressions)},
            {"video", std::move(video)},
            {"updated", capping != nullptr},
            {"opened", ExternalLinks::LastOpened()}};
});

// Only the source varies. The id is the same for each sample, so counts by campaign id cannot tell
// the image from the video.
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

// Builds a new campaign at each call, so nothing done to one opening's campaign carries over to
// the next.
const ViewSample kImage("ui_cross_promo_image_popup_view", []() -> Shared<StateInfo> {
    return MakeShared<CrossPromoStateInfo>(SampleCampaign("xp_orchard_poster.png"));
});
const ViewSample kVideo("ui_cross_promo_video_popup_view", []() -> Shared<StateInfo> {
    return MakeShared<CrossPromoStateInfo>(SampleCampaign("xp_lighthouse_trailer.ogv"));
});

}  // namespace
}  // namespace Brantel::Testing
