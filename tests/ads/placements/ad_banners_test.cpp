#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "ads/placements/ad_placements_banners_controller.h"
#include "ads/placements/ad_placements_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/placements/banners_data_entry.h"
#include "app/app_core.h"
#include "app/services/app_time.h"
#include "identity/identity_model.h"
#include "platform/sdk/ad_mediation_service.h"
#include "profile/stats/user_stats_model.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_context.h"

namespace Brantel::Vovezur {
namespace {

/// Over the simulated network, with a banner map of its own: "end" shows a bottom banner, "top" another one at the
/// top, "preload" preloads the end's banner, "away" destroys it, "off" is disabled, and "alias"/"dead" name others.
class AdBannersTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // What the menu opens by itself (a new challenge's popup) has arrived before the views here do.
        RunFrames(120);
        AdPlacementsDataCollection& data = *GameData().AdPlacements;
        data.BannersData = {};
        Add({.Id = "end", .PlacementId = "EndBanner", .Position = BannerDataPosition::Bottom});
        Add({.Id = "top", .PlacementId = "TopBanner", .Position = BannerDataPosition::Top});
        Add({.Id = "preload", .PlacementId = "EndBanner", .Position = BannerDataPosition::Bottom, .PreloadOnly = true});
        Add({.Id = "away", .DestroyOnly = true});
        Add({.Id = "off", .PlacementId = "EndBanner", .Enabled = false});
        Add({.Id = "alias", .RelativeId = "top"});
        Add({.Id = "dead", .RelativeId = "off"});
        GoTo(Profile().Identity->CreationDate.AddDays(1));  // past the grace of the interstitial rules
    }

    static void Add(BannersDataEntry entry) {
        if (entry.Id != "off") entry.Enabled = true;
        const std::string id = entry.Id;
        GameData().AdPlacements->BannersData.Set(id, MakeShared<BannersDataEntry>(std::move(entry)));
    }
    static AdPlacementsManager& Ads() { return AppManagers::AdPlacements(); }
    static AdMediationService& Network() { return AdMediationService::Instance(); }
    static const std::optional<Ads::BannerData>& Loaded() { return Ads::AdManager::Instance().GetLoadedBanner(); }

    /// Runs the manager's handler to its end, as a navigation to that view does.
    void ArriveAt(std::string_view viewId) { Finish(Ads().OnNavigationDone(MakeShared<NavigationContext>(viewId))); }
    std::string LoadedPlacement() const { return Loaded() ? Loaded()->Placement : "none"; }
};

TEST_F(AdBannersTest, EachViewShowsItsOwnBannerAndEveryOtherViewHidesIt) {
    ArriveAt("end");
    EXPECT_EQ(LoadedPlacement(), "EndBanner");
    EXPECT_TRUE(Network().IsBannerShown());

    // A view without a banner, a disabled one, and one that names a disabled one: hidden, but still loaded.
    for (const char* viewId : {"shop_view", "off", "dead"}) {
        ArriveAt("end");
        ArriveAt(viewId);
        EXPECT_FALSE(Network().IsBannerShown()) << viewId;
        EXPECT_EQ(LoadedPlacement(), "EndBanner") << viewId;
    }

    ArriveAt("alias");
    EXPECT_EQ(LoadedPlacement(), "TopBanner") << "the entry that it names";
    EXPECT_EQ(Loaded()->Position, Ads::BannerPosition::Top);
    EXPECT_TRUE(Network().IsBannerShown());

    ArriveAt("away");
    EXPECT_EQ(LoadedPlacement(), "none");
    EXPECT_FALSE(Network().IsBannerShown());
    ArriveAt("away");
    EXPECT_FALSE(Network().IsBannerShown()) << "with nothing loaded it only hides";
}

TEST_F(AdBannersTest, APayingPlayerAndANewOneNeverSeeABanner) {
    const DateTime created = Profile().Identity->CreationDate;
    GoTo(created.AddMinutes(10));
    ArriveAt("end");
    EXPECT_FALSE(Network().IsBannerShown()) << "inside the grace";
    EXPECT_EQ(LoadedPlacement(), "none");

    GoTo(created.AddDays(1));
    ArriveAt("end");
    ASSERT_TRUE(Network().IsBannerShown());
    Profile().Stats->ProcessIAP(100, 1, AppCore::Time().UTCTime());
    ArriveAt("end");
    EXPECT_FALSE(Network().IsBannerShown()) << "a paying player";
}

TEST_F(AdBannersTest, APreloadingViewKeepsTheSameBannerHiddenAndLoadsAnotherWithoutShowingIt) {
    ArriveAt("end");
    const int64_t firstLoad = Loaded()->LoadTimeMS;
    ArriveAt("preload");
    EXPECT_FALSE(Network().IsBannerShown());
    EXPECT_EQ(LoadedPlacement(), "EndBanner");
    EXPECT_EQ(Loaded()->LoadTimeMS, firstLoad) << "not loaded again";

    ArriveAt("top");
    ArriveAt("preload");
    EXPECT_EQ(LoadedPlacement(), "EndBanner");
    EXPECT_FALSE(Network().IsBannerShown());
    ArriveAt("end");
    EXPECT_TRUE(Network().IsBannerShown()) << "the preloaded banner, shown when its view comes";
}

TEST_F(AdBannersTest, ASecondShowOfTheShownBannerDoesNothing) {
    ArriveAt("end");
    // The network hides it behind the manager's back: a second show of the same banner must not reach the network.
    Network().HideBanner();
    ArriveAt("end");
    EXPECT_FALSE(Network().IsBannerShown());
    EXPECT_TRUE(Ads().BannersController().IsShowing());
}

TEST_F(AdBannersTest, ANewerNavigationCancelsTheOlderLoadWhichThenShowsNothing) {
    const Task<> first = Ads().OnNavigationDone(MakeShared<NavigationContext>("end"));
    RunFrames(3);  // the first load is under way in the library
    const Task<> second = Ads().OnNavigationDone(MakeShared<NavigationContext>("top"));
    Finish(first);
    Finish(second);
    EXPECT_FALSE(Network().IsBannerShown()) << "the first was cancelled, the second found the library busy";
    EXPECT_EQ(LoadedPlacement(), "EndBanner");
    ArriveAt("top");
    EXPECT_EQ(LoadedPlacement(), "TopBanner");
    EXPECT_TRUE(Network().IsBannerShown());
}

TEST_F(AdBannersTest, ABannerThatCannotLoadLeavesTheViewWithoutOne) {
    Network().SetBehaviour(AdNetworkBehaviour::NoFill);
    {
        const Testing::ExpectError networkError("Banner Ad load fail");
        const Testing::ExpectError error("Banner load failed with error");
        ArriveAt("end");
    }
    EXPECT_FALSE(Network().IsBannerShown());
    Network().SetBehaviour(AdNetworkBehaviour::Fill);
    ArriveAt("end");
    EXPECT_TRUE(Network().IsBannerShown()) << "the next navigation tries again";
}

}  // namespace
}  // namespace Brantel::Vovezur
