// A campaign's video that cannot be played: the popup shows the error dialog, takes the play button's taps away,
// reports the failure to both analytics channels (the renderer's load failure, then the player's own) and sends the
// crash log the player's message.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_manager.h"
#include "app/app_managers.h"
#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_service.h"
#include "libs/analytics/persistent_event_log.h"
#include "messaging/crosspromo/campaign.h"
#include "messaging/crosspromo/campaign_service.h"
#include "messaging/crosspromo/cross_promo_constants.h"
#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/crosspromo_presenter.h"
#include "messaging/crosspromo/screens/crosspromo_screens.h"
#include "meta/shop/video/video_play_button.h"
#include "platform/assets/files.h"
#include "platform/base/object.h"
#include "platform/scene/world.h"
#include "server/database.h"
#include "server/local_backend.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/crash_reports.h"
#include "tests/support/game/game_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

using namespace CrossPromo;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

/// The "value" of a warning event.
int64_t ValueOf(const AnalyticsDataEvent& event) {
    // Takes the first entry with that key. The value must be stored as an int64_t, as std::get
    // throws for any other type; an event without the key gives 0, which differs from the codes
    // expected below.
    for (const auto& [key, value] : event.Raw()) {
        if (key == "value") return std::get<int64_t>(value);
    }
    return 0;
}

/// A campaign whose video was downloaded into the media cache, damaged.
Shared<Campaign> DamagedTrailerCampaign() {
    const std::filesystem::path file = CrossPromoConstants::CacheRootPath() / "damaged_trailer.ogv";
    // Puts the bytes straight into the cache and points the creative at that file, so nothing has
    // to be downloaded and the failure comes from the content alone.
    Files::WriteAtomically(file, "these bytes are no video");
    auto campaign = MakeShared<Campaign>();
    campaign->Id = "damaged";
    campaign->Placement = "MainMenuPopup";
    campaign->EndDate = DateTime::Utc(2035, 1, 1);
    campaign->Creative = Creative{
        "damaged", file.string(), false, "https://store.brantel.localhost/games/orchard-dash",
        CreativeLocalization{"crosspromo.orchard.title", "crosspromo.orchard.body", "", "crosspromo.orchard.button"}};
    return campaign;
}

class CrossPromoPopupFailureTest : public Testing::GameFixture {
protected:
    static bool ShowsErrorDialog() {
        const std::vector<std::string> views = NavigationManager::Instance().GetLastVisitedViewIds(0);
        // Looks only at the first id, and is false while no view has been visited, so it can be
        // polled from the first frame on.
        return !views.empty() && views.front() == ViewConfigIds::UiDialogWindowPopupView;
    }

    static int Impressions(const std::string& campaignId) {
        // The impressions are reached through two concrete types. If either cast fails the result
        // is 0, the same as for a campaign without impressions.
        const auto* service = dynamic_cast<const DefaultCampaignService*>(CrossPromoManager::Instance().Service());
        const auto* capping =
            service ? dynamic_cast<const CappingServiceWithStorage*>(service->CappingService()) : nullptr;
        if (!capping) return 0;
        return static_cast<int>(std::ranges::count(capping->Impressions(), campaignId, &CapImpression::CampaignId));
    }

    /// The "warning" events that the backend's analytics service took, as (sub type, value) of the type "xp".
    std::vector<std::pair<std::string, double>> ReceivedWarnings() {
        std::vector<std::pair<std::string, double>> warnings;
        Backend().WithDatabase([&](Server::Database& database) {
            for (const Server::Row& row :
                 database.Query("SELECT body FROM analytics_events WHERE event_name = 'warning' ORDER BY rowid")) {
                const nlohmann::json custom = nlohmann::json::parse(row[0].Text()).value("custom", nlohmann::json());
                // Leaves out warnings of other types, so unrelated ones cannot upset the expected
                // list.
                if (custom.value("type", "") != "xp") continue;
                warnings.emplace_back(custom.value("sub_type", ""), custom.value("value", 0.0));
            }
        });
        return warnings;
    }
};

TEST_F(CrossPromoPopupFailureTest, AVideoThatCannotBePlayedShowsTheErrorAndReportsTheLoadAndThePlayerFailure) {
    Boot();
    // Identifies the handler added below, so that it can be removed again by its owner.
    const Object listener;
    std::vector<std::pair<std::string, int64_t>> logged;
    AppManagers::Analytics().OnEvent.Add(&listener, [&](AnalyticsDataEvent* event) {
        if (event->Name == "warning") logged.emplace_back(event->Name, ValueOf(*event));
    });

    // Set up before the navigation, so that it is in place when the error is logged.
    const Testing::ExpectError crashReport("Error showing xpromo video: ");
    NavigationManager::Instance().QueueNavigation("ui_cross_promo_video_popup_view",
                                                  MakeShared<CrossPromoStateInfo>(DamagedTrailerCampaign()));
    ASSERT_TRUE(RunUntil(ShowsErrorDialog));
    // A few more frames, so that a report coming twice or late would show in the exact counts
    // below.
    RunFrames(5);

    // The renderer hears of the failure before the popup hears it from the player.
    EXPECT_THAT(logged, ElementsAre(Pair("warning", 1000), Pair("warning", 1001)));
    EXPECT_EQ(crashReport.Count(), 1);
    Ref<VideoPlayerPlayButtonWidget> playButton;
    // Searches all play buttons in the world and takes the one under the popup's presenter, since
    // a button elsewhere would say nothing about this popup.
    for (const Ref<VideoPlayerPlayButtonWidget>& button : World::FindAll<VideoPlayerPlayButtonWidget>()) {
        if (button->GetObject().GetComponentInParent<CrossPromoPresenter>()) playButton = button;
    }
    // The button is dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(playButton);
    EXPECT_FALSE(playButton->IsButtonActive());

    // Handled before the flushing starts: the handler writes to a local list, whose check is
    // already done.
    AppManagers::Analytics().OnEvent.RemoveAll(&listener);
    RunFrames(10);  // The appends queued on the workers reach the log.
    ASSERT_TRUE(RunUntil(
        [] {
            // Flushes on every poll until the event log is empty. Only then has everything logged
            // been handed over, and the database can be compared.
            Analytics::AnalyticsManager::FlushEventsToServer();
            return !Analytics::AnalyticsManager::Service()->EventLog()->HasData();
        },
        1200));
    // The same two codes as in the local events, in the same order, now with their sub type. They
    // are doubles here because the helper reads the JSON numbers as such.
    EXPECT_THAT(ReceivedWarnings(),
                ElementsAre(Pair("creative_load_fail", 1000.0), Pair("creative_load_fail", 1001.0)));
}

// Sends a poster to the popup made for videos, so the failure comes from pairing a creative with
// the wrong view and not from a damaged file.
TEST_F(CrossPromoPopupFailureTest, ACreativeThatTheViewCannotShowIsReportedAsAFailedPresentWithoutAnImpression) {
    Boot();
    auto poster = MakeShared<Campaign>();
    poster->Id = "poster_in_video_frame";
    poster->Placement = "MainMenuPopup";
    poster->EndDate = DateTime::Utc(2035, 1, 1);
    // The creative names a picture, unlike the damaged trailer, and passes true where that one
    // passes false.
    poster->Creative =
        Creative{"poster", "xp_orchard_poster.png", true, "https://store.brantel.localhost/games/orchard-dash",
                 CreativeLocalization{"crosspromo.orchard.title", "", "", "crosspromo.orchard.button"}};
    const Object listener;
    std::vector<int64_t> warnings;
    AppManagers::Analytics().OnEvent.Add(&listener, [&](AnalyticsDataEvent* event) {
        if (event->Name == "warning") warnings.push_back(ValueOf(*event));
    });

    // The video's frame has no picture renderer for a poster.
    const Testing::ExpectError reported("Last Exception Stack: RenderNotFoundException: Could not find a renderer");
    // Navigates to the same video view as the test above; only the campaign differs.
    NavigationManager::Instance().QueueNavigation("ui_cross_promo_video_popup_view",
                                                  MakeShared<CrossPromoStateInfo>(poster));
    ASSERT_TRUE(RunUntil(ShowsErrorDialog));
    RunFrames(5);
    EXPECT_EQ(reported.Count(), 1);
    // The kept crash report has to name the failed present, while the logged error above carries
    // the missing renderer as its cause.
    EXPECT_THAT(Testing::KeptCrashReports(), HasSubstr("VovezurException: Cross Promo Present Failed\n"));
    // Exactly one warning, with the code of the load failure. The player's 1001 from the test
    // above must not follow.
    EXPECT_THAT(warnings, ElementsAre(1000));
    // The popup was opened but never presented its creative, so the campaign must not be charged
    // with an impression.
    EXPECT_EQ(Impressions(poster->Id), 0);
}

}  // namespace
}  // namespace Brantel::Vovezur
