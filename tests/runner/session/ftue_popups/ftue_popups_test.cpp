/*
 * Checks which conditions hold an FTUE popup back and what showing, closing or buying through one
 * leaves in the profile. The first test calls NotDueReason on a hand-built item with no game
 * running; the others boot a game through a fixture, load popup assets and drive the views through
 * NavigationManager. Navigation, saves and claims take game time to finish, so these tests call
 * RunSeconds, RunUntil or Finish before they check the outcome. Seen marks and claims live in the
 * profile's models, and a Restart shows that they were really saved.
 */
#include "runner/session/ftue_popups/ftue_popups.h"
#include "runner/session/ftue_popups/tutorial_event_coins.h"

#include "app/app_managers.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/purchase_error.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_model.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/session/ftue_popups/ftue_popup_item.h"
#include "tests/support/game/economy_fixture.h"
#include "tests/support/game/game_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/popups/popup_base_state_info.h"
#include "ui/seen/ui_seen_model.h"
#include "ui/widgets/timers/ui_time_updater.h"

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

// The base setup is due: targets 3 and 10, run 5, nothing else set. Each case then changes only
// what it names, so a reason that comes back can be traced to that change.
TEST(FTUEPopupItem, IsDueFromItsFirstRunTargetOnUntilSeenAndTheFirstFailingCheckNamesTheReason) {
    // An empty reason means that nothing holds the item back, so a default view stands for due.
    constexpr std::string_view due;
    constexpr std::string_view wrongRun = " should not show because it's the wrong run number";
    constexpr std::string_view seen = " should not show because it's already seen";
    constexpr std::string_view offline = " should not show because is not connected to the internet";
    // setUp edits the item and the conditions in place, after the base values are set and before
    // the reason is asked for.
    struct Case {
        const char* name;
        std::function<void(Item&, FTUEPopupConditions&)> setUp;
        std::string_view reason;
    };
    // Only the first target is a threshold: run 2 is too early, while 3, 7 and 40 are due although
    // 10 is a target too. With no targets even run 40 is the wrong run. The offline case is also
    // marked seen, so the offline reason coming back shows that the network is checked before the
    // seen mark.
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
        // A new item and new conditions for each case, so that no change leaks into the next one.
        Item item;
        item._runTargets = {3, 10};
        FTUEPopupConditions conditions;
        conditions.TotalRuns = 5;
        test.setUp(item, conditions);
        EXPECT_EQ(item.NotDueReason(conditions), test.reason) << test.name;
    }
}

using FTUEPopupsInGame = Testing::GameFixture;

// ClaimFreeTokenBox waits for the purchase's task and answers whether the box was claimed; Finish
// runs it to that answer.
TEST_F(FTUEPopupsInGame, TheFreeTokenBoxIsClaimedOnlyByAPurchaseThatSucceeds) {
    Boot();
    ShopManager& shop = AppManagers::Shop();
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    const std::string gift = InGameNotificationsHelper::FreeTokenBoxGift();
    // The notification has to exist first: it is the claim's second effect, and its removal or
    // survival can be seen only if it was there.
    notifications.AddOrUpdateNotification(gift, UINotificationType::Generic, Clock::UtcNow().AddDays(1));
    ASSERT_FALSE(shop.HasCollectedFreeTokenBox());

    // The failure carries PurchaseError::None, so a claim that judged by the error code alone
    // would take it for a success. The deferred purchase has not succeeded yet and must leave the
    // flag and the notification as they were too.
    for (const PurchaseEventData& refused :
         {PurchaseEventData::BuildFailure(nullptr, PurchaseError::None), PurchaseEventData::BuildDeferred(nullptr)}) {
        EXPECT_FALSE(Finish(FTUETokenBox::ClaimFreeTokenBox(TaskFromResult(refused))));
        EXPECT_FALSE(shop.HasCollectedFreeTokenBox());
        EXPECT_FALSE(notifications.GetNotifications(gift).empty());
    }

    // It runs in the same game after both refusals, so it also shows that a refusal does not block
    // a later claim.
    EXPECT_TRUE(Finish(FTUETokenBox::ClaimFreeTokenBox(TaskFromResult(PurchaseEventData::BuildSuccess(nullptr)))));
    EXPECT_TRUE(shop.HasCollectedFreeTokenBox());
    EXPECT_TRUE(notifications.GetNotifications(gift).empty());
}

TEST_F(FTUEPopupsInGame, AShownPopupIsSavedAsSeenAndIsNotDueAgainAfterARestart) {
    Boot();
    const Shared<FTUEPopupItem> item = Assets::Load<FTUEPopupItem>("ftue_popup_cloud_save");
    // Fifty runs put the item past its first target, so from here on only the seen mark can turn
    // ShouldShow false.
    AppManagers::Profiles().Current()->Stats->SetTotalRuns(50);
    ASSERT_TRUE(item->ShouldShow());
    item->MarkAsSeen();
    EXPECT_FALSE(item->ShouldShow());

    Restart();
    // The current profile is fetched again after the restart, so the mark is read from what was
    // loaded and not from a model held since before it.
    EXPECT_TRUE(AppManagers::Profiles().Current()->UISeen->HasBeenSeen(item->ID()));
    EXPECT_FALSE(item->ShouldShow());
}

// The step shows the popup with the caller's data, tells the data that it opened, and ends when the data says closed;
// an item that is not due ends it at once, unless the step is forced.
TEST_F(FTUEPopupsInGame, TheFeedbackStepShowsThePopupWithTheCallersDataAndEndsWhenItCloses) {
    Boot();
    const Shared<FTUEPopupItem> item = Assets::Load<FTUEPopupItem>("ftue_popup_cloud_save");
    // Unforced, Execute opens nothing and ends the step at once: opened 0, done 1. Forced, it
    // opens the popup and stays unfinished until the close: opened 1, done 0.
    for (const bool force : {false, true}) {
        const auto data = MakeShared<StateInfoWithCallbacks>();
        int opened = 0;
        data->OnOpen.Add([&opened] { ++opened; });
        int done = 0;
        const auto step = MakeShared<ShowFTUEItemUIFeedback>(data, item, force);
        step->OnDone.Add([&done] { ++done; });
        ASSERT_FALSE(item->ShouldShow()) << "not due before the runs that it waits for";
        const std::string before = NavigationManager::Instance().CurrentViewId();
        step->Execute();
        EXPECT_EQ(opened, force ? 1 : 0);
        EXPECT_EQ(done, force ? 0 : 1);
        if (!force) continue;
        // OnOpen was already counted right after Execute, but the view id changes only once the
        // navigation has had time to run.
        RunSeconds(1);
        EXPECT_NE(NavigationManager::Instance().CurrentViewId(), before);
        // The test raises the close itself, twice: the first ends the step, and the second must
        // find it no longer listening, or done would be 2.
        data->OnClose();
        data->OnClose();
        EXPECT_EQ(done, 1) << "the step ends once and lets go of the data";
    }
}

/// The booted game on 2025-01-15, in January's season hunt.
class FTUEPopupViews : public Testing::EconomyFixture {
protected:
    // QueueNavigation only queues the view, hence the second of game time before the check. A
    // failed ASSERT here returns from Open alone; the calling test goes on.
    void Open(std::string_view view) {
        NavigationManager::Instance().QueueNavigation(view);
        RunSeconds(1);
        ASSERT_EQ(NavigationManager::Instance().CurrentViewId(), view);
    }

    // Labels on inactive objects are skipped, so the list holds what is on show and not text kept
    // in hidden parts of the view.
    static std::vector<std::string> Texts(const SceneObject& root) {
        std::vector<std::string> texts;
        for (const Ref<TextLabel>& label : root.GetComponentsInChildren<TextLabel>()) {
            if (label->GetObject().IsActiveInHierarchy()) texts.push_back(label->Text());
        }
        return texts;
    }

    // Compares whole labels, so a text that is only part of a longer label does not count.
    static bool Shows(const SceneObject& root, std::string_view text) {
        const std::vector<std::string> texts = Texts(root);
        return std::ranges::find(texts, text) != texts.end();
    }
};

TEST_F(FTUEPopupViews, TheHoverboardGiftGivesThreeAndThenShowsWhereMoreAreSold) {
    Open("ui_ftue_hoverboards_view");
    const Ref<FTUEHoverboardSlice> gift = World::FindFirst<FTUEHoverboardSlice>();
    ASSERT_TRUE(gift);
    EXPECT_TRUE(Shows(gift->GetObject(), "Take 3")) << "the button's label is filled with the gift's size";
    // The grant is checked as a difference, whatever number of hoverboards the fixture's wallet
    // starts with.
    const int before = Wallet().GetCurrency(CurrencyType::Hoverboards);

    // The button's action is called directly in place of a tap. It grants the boards, marks the
    // popup seen and moves on to the view for buying more, which needs the second that follows.
    gift->ButtonAction();
    RunSeconds(1);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hoverboards), before + FTUEHoverboardSlice::FreeHoverboardCount);
    EXPECT_EQ(NavigationManager::Instance().CurrentViewId(), SharedNotEnoughCurrencySystem::OtherCurrencyView);
    EXPECT_TRUE(AppManagers::Profiles().Current()->UISeen->HasBeenSeen("ftueHoverboards"));
}

// The gift is recorded seen with its grant, in one write, or when left without it: recorded as it showed, a kill
// before the tap lost it for good.
TEST_F(FTUEPopupViews, TheHoverboardGiftIsSeenWithItsGrantOrWhenLeftAndAKillBeforeEitherOffersItAgain) {
    const Shared<FTUEPopupItem> item = Assets::Load<FTUEPopupItem>("ftue_popup_hoverboards");
    // Run 11 is late enough for this item to be due; show asserts it each time.
    Profile().Stats->SetTotalRuns(11);
    // Used twice, so it first asserts that the item is due: a seen mark left from the first round
    // would stop the second one here.
    const auto show = [&] {
        ASSERT_TRUE(item->ShouldShow());
        item->ShowPopup();
        RunSeconds(1);
        ASSERT_EQ(NavigationManager::Instance().CurrentViewId(), item->TargetViewId());
    };
    show();
    EXPECT_TRUE(item->ShouldShow()) << "shown and not yet taken, it is due again after a kill";
    const Ref<FTUEHoverboardSlice> gift = World::FindFirst<FTUEHoverboardSlice>();
    ASSERT_TRUE(gift);
    const int boards = Wallet().GetCurrency(CurrencyType::Hoverboards);
    // Both models must go out in one write. Split in two, a kill between them could leave boards
    // granted with the gift still on offer, or the gift marked seen with nothing given.
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().UISeen.Get()}, [&] { gift->ButtonAction(); });
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hoverboards), boards + FTUEHoverboardSlice::FreeHoverboardCount);
    EXPECT_FALSE(item->ShouldShow());

    // Left by its close button instead, it is seen and gives nothing.
    RunSeconds(1);
    // Clearing the seen list makes the item due again without a second boot, while the wallet
    // keeps the first grant.
    Profile().UISeen->FTUEPopupsSeen.clear();
    show();
    World::FindFirst<FTUEHoverboardSlice>()->Close();
    RunSeconds(1);
    EXPECT_FALSE(item->ShouldShow());
    // Still a single grant above the starting count: closing added nothing to the one taken
    // earlier.
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hoverboards), boards + FTUEHoverboardSlice::FreeHoverboardCount);
}

// The free token box's claim is written with the box: left to the popup's own later write, a kill between them
// offered the box again, and the product, bought only once, refused it at every tap.
TEST_F(FTUEPopupViews, TheFreeTokenBoxIsClaimedByThePurchaseThatGivesIt) {
    ShopManager& shop = AppManagers::Shop();
    // The purchase goes straight to the shop and no popup claims anything, so the flag found after
    // the restart can come only from the purchase.
    const PurchaseEventData bought = shop.TryPurchaseProduct(Product(ShopManager::FreeTokeBoxProductId));
    ASSERT_TRUE(bought.IsSuccess());
    bought.DerivedRewardResponse.Dismiss();
    // The restart waits until saving is over, so that the reloaded profile holds what the purchase
    // wrote.
    ASSERT_TRUE(RunUntil([] { return !AppManagers::Profiles().IsSaving(); }));
    Restart();
    EXPECT_TRUE(AppManagers::Shop().HasCollectedFreeTokenBox());

    // A box given before, by a save split that way, is claimed when the popup's purchase is refused as bought.
    AppManagers::Profiles().Current()->Shop->FreeTokenBoxClaimed = false;
    // Only the claimed flag was cleared; the shop still knows the product as bought, and so it
    // answers AlreadyPurchased.
    const PurchaseEventData again = AppManagers::Shop().TryPurchaseProduct(Product(ShopManager::FreeTokeBoxProductId));
    EXPECT_EQ(again.Status, PurchaseStatus::AlreadyPurchased);
    // Unlike a failed or deferred purchase, this refusal proves that the player has the box, so it
    // counts as a claim and sets the flag again.
    EXPECT_TRUE(Finish(FTUETokenBox::ClaimFreeTokenBox(TaskFromResult(again))));
    EXPECT_TRUE(AppManagers::Shop().HasCollectedFreeTokenBox());
}

TEST_F(FTUEPopupViews, TheEventCoinsTutorialExplainsThemAndCountsDownToTheSeasonsEnd) {
    // The countdown needs a running season, so the test stops here if the fixture's date has none.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    ASSERT_TRUE(season);
    Open("ui_ftue_tutorial_event_coins_view");
    const Ref<TutorialEventCoins> tutorial = World::FindFirst<TutorialEventCoins>();
    ASSERT_TRUE(tutorial);
    for (const std::string_view line :
         {"Event Coins", "Earn event coins in the season hunt and on the world tour's city events.",
          "Spend them on boxes and bundles while the season lasts.",
          "At the season's end, whatever you have left turns into coins."}) {
        EXPECT_TRUE(Shows(tutorial->GetObject(), line)) << line;
    }
    const Ref<UITimeUpdater> timer = tutorial->GetObject().GetComponentInChildren<UITimeUpdater>();
    // The timer must be found and also active, since a hidden one would still give a time that the
    // player never sees.
    ASSERT_TRUE(timer && timer->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(timer->GetLocalizedTime().empty());

    NavigationManager::Instance().GoBack();
    RunSeconds(1);
    EXPECT_NE(NavigationManager::Instance().CurrentViewId(), "ui_ftue_tutorial_event_coins_view");
}

}  // namespace
}  // namespace Brantel::Vovezur
