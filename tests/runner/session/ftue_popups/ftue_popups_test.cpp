#include "runner/session/ftue_popups/ftue_popups.h"
#include "app/app_managers.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/shop/purchase_error.h"
#include "meta/shop/shop_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/session/ftue_popups/ftue_popup_item.h"
#include "tests/support/game/game_fixture.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {
namespace {

/// An item set up in code, as an asset would be.
struct Item : FTUEPopupItem {
    using FTUEPopupItem::_checkRewardsEnabled;
    using FTUEPopupItem::_requiresFacebook;
    using FTUEPopupItem::_requiresInternetConnection;
    using FTUEPopupItem::_requiresSocialProvider;
    using FTUEPopupItem::_runTargets;
    using FTUEPopupItem::_showWhenConnectedToFacebook;
};

TEST(FTUEPopupItem, IsDueFromItsFirstRunTargetOnUntilSeenAndTheFirstFailingCheckNamesTheReason) {
    constexpr std::string_view due;
    constexpr std::string_view wrongRun = " should not show because it's the wrong run number";
    constexpr std::string_view seen = " should not show because it's already seen";
    constexpr std::string_view offline = " should not show because is not connected to the internet";
    struct Case {
        const char* name;
        std::function<void(Item&, FTUEPopupConditions&)> setUp;
        std::string_view reason;
    };
    const Case cases[] = {
        {"before the first target", [](Item&, FTUEPopupConditions& c) { c.TotalRuns = 2; }, wrongRun},
        {"on the first target", [](Item&, FTUEPopupConditions& c) { c.TotalRuns = 3; }, due},
        {"between the targets", [](Item&, FTUEPopupConditions& c) { c.TotalRuns = 7; }, due},
        {"past the last target", [](Item&, FTUEPopupConditions& c) { c.TotalRuns = 40; }, due},
        {"with no targets", [](Item& i, FTUEPopupConditions& c) { i._runTargets.clear(), c.TotalRuns = 40; }, wrongRun},
        {"once seen", [](Item&, FTUEPopupConditions& c) { c.Seen = true; }, seen},
        {"offline, when it needs the network, before seen",
         [](Item& i, FTUEPopupConditions& c) { i._requiresInternetConnection = true, c.Online = false, c.Seen = true; },
         offline},
        {"offline, when it does not need the network", [](Item&, FTUEPopupConditions& c) { c.Online = false; }, due},
        {"with no social provider", [](Item& i, FTUEPopupConditions&) { i._requiresSocialProvider = true; },
         " should not show because no social providers are allowed"},
        {"without Facebook", [](Item& i, FTUEPopupConditions&) { i._requiresFacebook = true; },
         " should not show because facebook is not allowed"},
        {"connected to Facebook, when it is for those who are not",
         [](Item& i, FTUEPopupConditions& c) { i._showWhenConnectedToFacebook = false, c.ConnectedToFacebook = true; },
         " should not show because we are connected to facebook already"},
        {"connected to Facebook, when that does not matter",
         [](Item&, FTUEPopupConditions& c) { c.ConnectedToFacebook = true; }, due},
        {"without social rewards", [](Item& i, FTUEPopupConditions&) { i._checkRewardsEnabled = true; },
         " should not show because social rewards are disabled"},
        {"with social rewards",
         [](Item& i, FTUEPopupConditions& c) { i._checkRewardsEnabled = true, c.SocialRewardsAllowed = true; }, due},
    };
    for (const Case& test : cases) {
        Item item;
        item._runTargets = {3, 10};
        FTUEPopupConditions conditions;
        conditions.TotalRuns = 5;
        test.setUp(item, conditions);
        EXPECT_EQ(item.NotDueReason(conditions), test.reason) << test.name;
    }
}

using FTUEPopupsInGame = Testing::GameFixture;

TEST_F(FTUEPopupsInGame, TheFreeTokenBoxIsClaimedOnlyByAPurchaseThatSucceeds) {
    Boot();
    ShopManager& shop = AppManagers::Shop();
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    const std::string gift = InGameNotificationsHelper::FreeTokenBoxGift();
    notifications.AddOrUpdateNotification(gift, UINotificationType::Generic, Clock::UtcNow().AddDays(1));
    ASSERT_FALSE(shop.HasCollectedFreeTokenBox());

    for (const PurchaseEventData& refused :
         {PurchaseEventData::BuildFailure(nullptr, PurchaseError::None), PurchaseEventData::BuildDeferred(nullptr)}) {
        EXPECT_FALSE(Finish(FTUETokenBox::ClaimFreeTokenBox(TaskFromResult(refused))));
        EXPECT_FALSE(shop.HasCollectedFreeTokenBox());
        EXPECT_FALSE(notifications.GetNotifications(gift).empty());
    }

    EXPECT_TRUE(Finish(FTUETokenBox::ClaimFreeTokenBox(TaskFromResult(PurchaseEventData::BuildSuccess(nullptr)))));
    EXPECT_TRUE(shop.HasCollectedFreeTokenBox());
    EXPECT_TRUE(notifications.GetNotifications(gift).empty());
}

TEST_F(FTUEPopupsInGame, AShownPopupIsSavedAsSeenAndIsNotDueAgainAfterARestart) {
    Boot();
    const Shared<FTUEPopupItem> item = Assets::Load<FTUEPopupItem>("ftue_popup_cloud_save");
    AppManagers::Profiles().Current()->Stats->SetTotalRuns(50);
    ASSERT_TRUE(item->ShouldShow());
    item->MarkAsSeen();
    EXPECT_FALSE(item->ShouldShow());

    Restart();
    EXPECT_TRUE(AppManagers::Profiles().Current()->UISeen->HasBeenSeen(item->ID()));
    EXPECT_FALSE(item->ShouldShow());
}

}  // namespace
}  // namespace Brantel::Vovezur
