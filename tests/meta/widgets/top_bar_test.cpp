/*
 * Boots the game to its main menu and exercises the top bar there: the event coins' small bar, the
 * multiplier tips and widgets, the icon that gains fly to, and the hoverboard counter. The tests
 * prepare state through the managers, the wallet or the game data, let frames run so that the
 * scene catches up, and then read labels and active flags from the live objects. Some widgets look
 * at their manager again only on a certain call or event, so the order of change, trigger and
 * check matters.
 */
#include <gtest/gtest.h>

#include "meta/events/hunts/hunt_data.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/progress/score_multiplier_data.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/not_enough/not_enough_slices.h"
#include "meta/shop/shop_manager.h"
#include "meta/widgets/event_coins_mini_bar.h"
#include "meta/widgets/flying_sprite.h"
#include "meta/widgets/flying_sprite_listener.h"
#include "meta/widgets/multiplier_icon.h"
#include "meta/widgets/multiplier_widgets.h"
#include "meta/widgets/top_menu_bar.h"
#include "platform/animation/animator.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/canvas/ui_queries.h"
#include "platform/device/input.h"
#include "platform/scene/world.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/ui_manager.h"

namespace Brantel::Vovezur {

namespace {

/// The booted game on its main menu, under its top bar.
class TopBarTest : public Testing::EconomyFixture {
protected:
    // Asks the UI manager again on each call, so a test holds no bar of its own from before a
    // change of screen.
    static Ref<TopMenuBar> Bar() { return UIManager::Instance()->TopBar().As<TopMenuBar>(); }
    // Follows the found label without a check, so it is meant for objects that do carry a label.
    static std::string TextOf(const SceneObject& object) { return object.GetComponentInChildren<TextLabel>()->Text(); }

    /// The game data's seasons taken away.
    static void WithoutSeasons() {
        // Emptying the list comes first, so that the refresh after it makes the season manager
        // work from data without seasons.
        GameData().Hunts->SeasonHunts.clear();
        Vovezur::AppManagers::SeasonHunt().ForceRefresh();
    }

    /// Closes the popups that the menu opened by itself, such as a new challenge's, so that nothing is over the bar.
    void CloseMenuPopups() {
        NavigationManager& views = NavigationManager::Instance();
        // Five steps back at most, a second each, so a popup that will not close ends in the
        // failed check below and not in an endless loop.
        for (int popup = 0; popup < 5 && views.CurrentViewId() != ViewConfigIds::UiMainMenuView; ++popup) {
            views.GoBack();
            RunSeconds(1);
        }
        // A failed ASSERT leaves only this helper; the test that called it goes on, already marked
        // as failed.
        ASSERT_EQ(views.CurrentViewId(), ViewConfigIds::UiMainMenuView);
    }

    // Given as the owner wherever a test hands over a callback. The fixture holds it, so it
    // outlives the frames the test runs.
    Ref<SceneObject> _owner = SceneObject::Create("owner");
};

TEST_F(TopBarTest, WithoutASeasonTheEventCoinsStayHiddenWhereverTheyAreLent) {
    WithoutSeasons();
    const Ref<EventCoinsMiniBar> miniBar = Bar()->MiniBar();
    ASSERT_TRUE(miniBar);
    // Remembered before the first loan, because lending moves the bar to another parent and the
    // return is checked against this one.
    const Ref<Transform> home = miniBar->GetTransform().Parent();
    EXPECT_FALSE(miniBar->IsShown());
    // Asking for the coins is not enough: without a running season the request leaves the bar
    // hidden.
    Bar()->ShowEventCoins(true);
    EXPECT_FALSE(miniBar->IsShown()) << "a season hunt that is none has expired";

    const Ref<RectTransform> screen =
        SpawnJson(R"({ "margin": 0 })", Bar()->GetObject())->GetComponent<RectTransform>();
    // Lending still moves the bar under the given screen; only its showing depends on the season.
    Bar()->ShowEventCoinsTemporary(true, screen, false);
    EXPECT_EQ(miniBar->GetTransform().Parent(), Ref<Transform>(screen));
    EXPECT_FALSE(miniBar->IsShown());
    // Giving the bar back needs no screen. The bar returns to the parent it had before the loan.
    Bar()->ShowEventCoinsTemporary(false, nullptr, true);
    EXPECT_EQ(miniBar->GetTransform().Parent(), home);

    // Switched off, the bar is not lent at all.
    Bar()->EnableEventCoins(false);
    Bar()->ShowEventCoinsTemporary(true, screen, true);
    EXPECT_EQ(miniBar->GetTransform().Parent(), home);
}

TEST_F(TopBarTest, TheEventCoinsListenerCountsItsFlightsUntilTheLastHasLanded) {
    WithoutSeasons();
    const Ref<FlyingEventCoinsListener> listener = World::FindFirst<FlyingEventCoinsListener>();
    ASSERT_TRUE(listener);
    ASSERT_TRUE(listener->InterestedInFlyingSpriteIdentifier(CurrencyType::EventCoins));
    FlyingSpriteOperation first;
    FlyingSpriteOperation second;
    // Both flights carry the same reward, so the listener has to count operations and not kinds of
    // currency.
    first.RewardItem = second.RewardItem = CurrencyType::EventCoins;
    listener->HandleOperationAdded(first);
    listener->HandleOperationAdded(second);
    EXPECT_EQ(listener->OperationsUnderWay(), 2);
    // The test plays the part of the flight's end by raising the operation's own event. The count
    // falls from 2 to 1, which shows that the listener subscribed to each operation as it was
    // added.
    first.OnOperationCompleted.Invoke(first);
    EXPECT_EQ(listener->OperationsUnderWay(), 1);
    second.OnOperationCompleted.Invoke(second);
    EXPECT_EQ(listener->OperationsUnderWay(), 0);
    // Leaves time for whatever the listener does after the last landing before the bar is checked.
    RunSeconds(1);
    EXPECT_FALSE(listener->MiniBar()->IsShown());
}

TEST_F(TopBarTest, TheMultiplierTipShowsWhatTheMultiplierIsMadeOfAndGoesWithTheBar) {
    Bar()->ShowMultiplierTip();
    RunFrames(2);
    const Ref<TopBarMultiplierTip> tip = World::FindFirst<TopBarMultiplierTip>();
    ASSERT_TRUE(tip && tip->GetObject().IsActiveInHierarchy());
    // The label's text keeps its colour markup, so the expected string has to contain the tags as
    // well as the 1/6.
    EXPECT_EQ(TextOf(*tip->GetObject().FindDescendant("text")), "Mission level <color=#2F9BF5FF>1/6</color>");
    // Rows for sources that add nothing stay in the tip but are switched off, so they are looked
    // up by name and checked one by one.
    for (const char* row : {"upgrades", "crew", "character", "board"}) {
        EXPECT_FALSE(tip->GetObject().FindDescendant(row)->IsActiveSelf()) << row << " adds nothing yet";
    }
    // The tip was opened by the bar and must not outlive it on screen. Nothing here closes the tip
    // directly.
    Bar()->Hide();
    RunFrames(2);
    EXPECT_FALSE(World::FindFirst<TopBarMultiplierTip>());
}

TEST_F(TopBarTest, ATooltipRowShowsWhatAddsAndForHowLong) {
    const Ref<SceneObject> row = SpawnJson(R"({ "extends": "multiplier_tooltip_row" })", Bar()->GetObject());
    RunFrames();
    const Ref<MultiplierTooltipEntry> entry = row->GetComponent<MultiplierTooltipEntry>();
    // An amount of zero hides the whole row, even though an hour is still left on its timer.
    entry->Initialize(0, TimeSpan::FromHours(1));
    EXPECT_FALSE(row->IsActiveSelf());
    // Without a time the row shows its amount alone and switches its timer off. The same row is
    // used again for each case, so every call has to undo what the last one left.
    entry->Initialize(3, std::nullopt);
    EXPECT_TRUE(row->IsActiveSelf());
    EXPECT_EQ(TextOf(*row->FindDescendant("amount")), "+3");
    EXPECT_FALSE(row->FindDescendant("timer")->IsActiveSelf());
    // 90 seconds are written as one minute and thirty seconds, and the timer that was switched off
    // above is back.
    entry->Initialize(2, TimeSpan::FromSeconds(90));
    RunFrames();
    EXPECT_EQ(TextOf(*row->FindDescendant("timer")), "1m 30s");
}

TEST_F(TopBarTest, AnAddedMultiplierShowsItsSumFromItsMinimum) {
    // The path "." binds the widget to the label on the spawned object itself, which is why the
    // tests read the text straight from that object.
    const Ref<SceneObject> object = SpawnJson(
        R"({ "literal": "", "components": { "AddedMultiplierWidget": { "multiplierText": ".:TextLabel" } } })",
        Bar()->GetObject());
    RunFrames();
    const Ref<AddedMultiplierWidget> widget = object->GetComponent<AddedMultiplierWidget>();
    // Zero lies below what the widget shows, so it switches its own object off; 3 switches it on
    // again.
    widget->SetMultiplier(0);
    EXPECT_FALSE(object->IsActiveSelf());
    widget->SetMultiplier(3);
    EXPECT_TRUE(object->IsActiveSelf());
    EXPECT_EQ(object->GetComponent<TextLabel>()->Text(), "+3");
    // Several multipliers are added up, not multiplied: 2 and 5 give +7.
    widget->SetMultipliers({MakeShared<EventScoreMultiplier>("a", 2), MakeShared<EventScoreMultiplier>("b", 5)});
    EXPECT_EQ(object->GetComponent<TextLabel>()->Text(), "+7");
    // An empty list sums to zero and hides the widget like a plain zero does.
    widget->SetMultipliers({});
    EXPECT_FALSE(object->IsActiveSelf());
}

TEST_F(TopBarTest, AnItemsMultiplierTipReadsTheMultipliersAgainWhenItOpens) {
    // The item was shown while a live event gave it a bonus; the game data was processed again after the event ended,
    // and a tap on the widget then lists what the item has now, not the ended event that nobody can name any more.
    const Ref<SceneObject> object = SpawnJson(
        R"({ "literal": "", "components": { "AddedMultiplierWidget": { "multiplierText": ".:TextLabel", "tooltipObject": "tip" } },
             "children": { "tip": {} } })",
        Bar()->GetObject());
    RunFrames();
    const Ref<AddedMultiplierWidget> widget = object->GetComponent<AddedMultiplierWidget>();
    ScoreMultiplierManager& multipliers = AppManagers::ScoreMultiplier();
    // The bonus has to be in the manager before the widget is given its item, since the label is
    // checked at once with no frame in between.
    multipliers.AddEventScoreMultiplier("weekend", {TemporaryMultiplierType::Character, "tester", 3});
    // Hands over the item and its type instead of finished multipliers, so the widget can ask the
    // manager again later.
    widget->SetItemMultipliers(ItemSkinIdentifier("tester"), TemporaryMultiplierType::Character);
    EXPECT_EQ(object->GetComponent<TextLabel>()->Text(), "+3");

    // The bonus changes from 3 to 2 behind the widget's back. Nothing tells the widget, so the +2
    // below can only come from reading again as the tip opens.
    multipliers.ClearContentMultipliers();
    multipliers.AddEventScoreMultiplier("thursday", {TemporaryMultiplierType::Character, "tester", 2});
    widget->ShowToolTip();
    EXPECT_EQ(object->GetComponent<TextLabel>()->Text(), "+2");
    EXPECT_TRUE(object->FindDescendant("tip")->IsActiveSelf());
    // Closes the tip, so that the last part starts from a closed one.
    widget->HideToolTip();

    multipliers.ClearContentMultipliers();
    widget->ShowToolTip();
    EXPECT_FALSE(object->IsActiveSelf()) << "with nothing left the widget hides, and its tip with it";
    EXPECT_FALSE(object->FindDescendant("tip")->IsActiveSelf());
}

TEST_F(TopBarTest, AGainFliesToTheIconWithItsAmountAndPopsItWhenItLands) {
    // The test follows the animator and the flight second by second, so the menu's own popups are
    // cleared away first.
    CloseMenuPopups();
    const Ref<MultiplierIcon> icon = Bar()->Icon();
    ASSERT_TRUE(icon);
    const Ref<SceneObject> flyer = Bar()->Icon()->FlyToAnimationRoot();
    const Ref<Animator> pop = icon->GetComponent<Animator>();
    int landed = 0;
    int done = 0;
    // Two counters for two ways of hearing about a landing: the icon's event raises `landed`, the
    // callback given with a flight raises `done`.
    icon->OnAnimationDone.Add(_owner.Get(), [&landed] { ++landed; });

    // A gain of 0 starts no flight, and its callback stays silent too: `done` is still 0 further
    // down.
    Bar()->PlayFlyToAnimation(ScoreMultiplierType::PermanentMissionSetMultiplier, 0,
                              {_owner.Get(), [&done] { ++done; }});
    RunFrames(2);
    EXPECT_FALSE(flyer->IsActiveSelf()) << "nothing was gained";

    Bar()->PlayFlyToAnimation(ScoreMultiplierType::PermanentMissionSetMultiplier, 2,
                              {_owner.Get(), [&done] { ++done; }});
    RunFrames(2);
    ASSERT_TRUE(flyer->IsActiveSelf());
    EXPECT_EQ(TextOf(*flyer->FindDescendant("star")), "+2");
    // After half a second the flight is under way and the icon rests. The 1.1 seconds that follow
    // carry it past its landing but not past the end of the pop.
    RunSeconds(0.5);
    EXPECT_EQ(done, 0) << "it is still on its way";
    EXPECT_TRUE(pop->CurrentState().IsName("Idle"));
    RunSeconds(1.1);
    EXPECT_FALSE(flyer->IsActiveSelf());
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(pop->CurrentState().IsName("Pop"));
    // One more second lets the pop run out, so the icon is back at rest and a second run of the
    // callback would have shown.
    RunSeconds(1);
    EXPECT_EQ(done, 1) << "the callback runs once";
    EXPECT_TRUE(pop->CurrentState().IsName("Idle"));
}

// A gain flies as it comes, also while a popup stands over the menu, such as the new challenge's that the menu opens
// by itself; its callback runs as it lands.
TEST_F(TopBarTest, AGainFliesAtOnceEvenUnderAPopup) {
    // The popup is wanted here, so the menu is not cleared as in the test before.
    const Ref<SceneObject> flyer = Bar()->Icon()->FlyToAnimationRoot();
    // Gives the menu time to open its popup. The check after it makes sure that the flight really
    // starts beneath one.
    RunSeconds(1);
    ASSERT_EQ(NavigationManager::Instance().CurrentViewId(), "ui_challenge_started_popup_view");

    int done = 0;
    Bar()->PlayFlyToAnimation(ScoreMultiplierType::PermanentMissionSetMultiplier, 2,
                              {_owner.Get(), [&done] { ++done; }});
    RunFrames(2);
    ASSERT_TRUE(flyer->IsActiveSelf());
    EXPECT_EQ(TextOf(*flyer->FindDescendant("star")), "+2");
    RunSeconds(2);
    EXPECT_FALSE(flyer->IsActiveSelf());
    EXPECT_EQ(done, 1);
    // The flight neither waits for the popup nor closes it.
    EXPECT_EQ(NavigationManager::Instance().CurrentViewId(), "ui_challenge_started_popup_view");
}

TEST_F(TopBarTest, ATapOnTheHoverboardsOffersMoreOfThemWithTheRewardPopup) {
    CloseMenuPopups();
    Wallet().AddCurrency(CurrencyType::Hoverboards, 4, RewardOrigin::Shop);
    // Read back after the gift, because the player may have owned boards before; the counter is
    // compared with this total and not with 4.
    const int boards = Wallet().GetCurrency(CurrencyType::Hoverboards);
    RunFrames();
    const Ref<SceneObject> counter = Bar()->GetObject().FindDescendant("hoverboardCounter");
    ASSERT_TRUE(counter && counter->IsActiveInHierarchy());
    EXPECT_EQ(TextOf(*counter), std::to_string(boards)) << "the counter shows the wallet's boards";

    // Tapped as a player's finger does, so that the control is reached and bound, not only the method.
    const std::optional<Vector2> point = UiQueries::TapPoint(*counter);
    ASSERT_TRUE(point) << "no finger reaches the hoverboards";
    RunFrames(20);
    // Press and lift are each followed by a new input frame and a run of the game, so the control
    // sees the finger go down in one frame and up in a later one.
    InputFeed::PressFinger(1, *point);
    InputFeed::BeginFrame();
    RunFrames();
    InputFeed::LiftFinger(1, *point);
    InputFeed::BeginFrame();
    RunFrames();
    InputFeed::BeginFrame();
    // The view does not have to be current straight after the tap, so the test waits for it, but
    // not without a limit.
    ASSERT_TRUE(RunUntil(
        [] { return NavigationManager::Instance().CurrentViewId() == ViewConfigIds::UiNotEnoughOtherCurrencyView; },
        120));
    const std::vector<Ref<NotEnoughOtherCurrencySlice>> popups = World::FindAll<NotEnoughOtherCurrencySlice>();
    // One tap must open one popup; a control bound twice could open two.
    ASSERT_EQ(popups.size(), 1u);
    // The popup gets its request through the navigation context, so the test reads there what the
    // tap asked for.
    const Shared<NotEnoughCurrencyStateInfo> info =
        popups.front()->GetNavigationContext()->TryGet<NotEnoughCurrencyStateInfo>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->CurrencyType, CurrencyType::Hoverboards);
    // The tap asks for a single board with no product to buy afterwards and no callback to resume,
    // and wants the reward shown.
    EXPECT_EQ(info->AmountNeeded, 1);
    EXPECT_FALSE(info->Product);
    EXPECT_FALSE(info->Callback);
    EXPECT_TRUE(info->ShouldShowRewardScreen);
    // Input is shared state, so it is put back before another test runs.
    InputFeed::Reset();
}

TEST_F(TopBarTest, TheIconWearsItsBadgeOnceMoreThanTheMissionSetsAddsToTheMultiplier) {
    const Ref<SceneObject> badge = Bar()->GetObject().FindDescendant("bonusBadge");
    EXPECT_FALSE(badge->IsActiveSelf()) << "a new player has only the mission sets";
    // The bonus is given to the character that is selected, because a bonus for another one would
    // not count towards the current multiplier.
    const std::string character = AppManagers::Characters().SelectedCharacter().Character;
    AppManagers::ScoreMultiplier().AddEventScoreMultiplier("weekend",
                                                           {TemporaryMultiplierType::Character, character, 3});
    // Adding a multiplier does not reach the icon by itself; the badge stays off until something
    // makes the icon look again.
    EXPECT_FALSE(badge->IsActiveSelf());
    // No product is needed here: the completed purchase serves only as the signal to recompute.
    AppManagers::Shop().PurchaseComplete(nullptr);
    EXPECT_TRUE(badge->IsActiveSelf()) << "a purchase recomputes the multiplier, and the icon looks again";
}

}  // namespace

}  // namespace Brantel::Vovezur
