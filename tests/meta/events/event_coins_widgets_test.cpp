/*
 * Runs the event-coins widgets inside a booted game and checks what the player would see of them.
 * The mini bar is reached through the top bar of the UI manager. The store button, the store
 * window and its header are looked up in the world after a view has been queued and the game run
 * for a second. Assertions then read the scene itself: plate colours, alpha, anchored positions
 * and label texts. Wallet, clock and game data are changed in place, so a test sets the state it
 * needs before it makes a widget look at it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "meta/events/hunts/hunt_data.h"
#include "meta/events/season_hunt/screens/event_coins_widgets.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/shop/screens/shop_panels.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/event_coins_mini_bar.h"
#include "meta/widgets/top_menu_bar.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/input/scroll_view.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/popups/popup_base_state_info.h"
#include "ui/ui_manager.h"

namespace Brantel::Vovezur {
namespace {

/// The booted game on 2025-01-15, in January's season of Brickport.
class EventCoinsWidgetsTest : public Testing::EconomyFixture {
protected:
    static DateTime Now() { return AppCore::Time().UTCTime(); }
    // Callers assert the returned reference before they use it, so a top bar without its mini bar
    // fails the test there.
    static Ref<EventCoinsMiniBar> TopBarMiniBar() {
        return UIManager::Instance()->TopBar().As<TopMenuBar>()->MiniBar();
    }
    static Color PlateColor(const EventCoinsMiniBar& bar) {
        return bar.GetObject().Find("slide/timer")->GetComponent<Image>()->GetColor();
    }

    // Navigation is queued, not carried out at once. The second of running lets the view come up,
    // so callers can search the world for its widgets straight afterwards.
    void Open(std::string_view view, Shared<StateInfo> info = nullptr) {
        NavigationManager::Instance().QueueNavigation(view, std::move(info));
        RunSeconds(1);
    }

    static std::vector<std::string> Texts(const SceneObject& root) {
        std::vector<std::string> texts;
        for (const Ref<TextLabel>& label : root.GetComponentsInChildren<TextLabel>()) {
            // Activity is asked of the whole hierarchy, so a label that is switched on under a
            // hidden parent is not counted as visible text.
            if (label->GetObject().IsActiveInHierarchy()) texts.push_back(label->Text());
        }
        return texts;
    }
};

TEST_F(EventCoinsWidgetsTest, TheCountdownWarnsWhenTheSeasonHasTwoDaysOrLessLeftAtItsInit) {
    const Ref<EventCoinsMiniBar> bar = TopBarMiniBar();
    ASSERT_TRUE(bar);
    bar->Init();
    ASSERT_FALSE(bar->IsShowingExpirationWarning()) << "January's season has more than two weeks left";
    // Taken while no warning shows, so it can serve below as the colour to which the plate must
    // return.
    const Color own = PlateColor(*bar);

    struct Case {
        int hoursLeft;
        bool warns;
    };
    // The limit includes 48 hours itself, and a season that ended three hours ago warns too. The
    // 49 comes after two warning cases on purpose of the colour check: the plate has to go back
    // from the warning, not merely stay as it was.
    for (const Case& test : {Case{47, true}, Case{48, true}, Case{49, false}, Case{-3, true}}) {
        bar->Init(Now() + TimeSpan::FromHours(test.hoursLeft));
        EXPECT_EQ(bar->IsShowingExpirationWarning(), test.warns) << test.hoursLeft << " hours left";
        if (!test.warns) EXPECT_EQ(PlateColor(*bar), own) << "back to its own colour once initialised again";
    }

    // The colour is decided at the init, not as time passes.
    bar->Init(Now() + TimeSpan::FromHours(49));
    // 49 hours less 2 leaves 47, which warns in the table above when given to an init. No init
    // follows here, so the bar must keep its plain look.
    GoTo(Now() + TimeSpan::FromHours(2));
    RunSeconds(2);
    EXPECT_FALSE(bar->IsShowingExpirationWarning());
}

TEST_F(EventCoinsWidgetsTest, TheBarHidesAndShowsByItsTransparencyAndKeepsItsPlace) {
    const Ref<EventCoinsMiniBar> bar = TopBarMiniBar();
    ASSERT_TRUE(bar);
    const Ref<CanvasGroup> group = bar->GetObject().FindDescendant("slide")->GetComponent<CanvasGroup>();
    bar->Hide();
    EXPECT_TRUE(bar->GetObject().IsActiveSelf()) << "hidden, the bar stays in the layout";
    EXPECT_EQ(group->Alpha(), 0);
    // Alpha alone does not stop a group from catching input, so an invisible bar that still took
    // hits would block what lies under it.
    EXPECT_FALSE(group->TakesHits());
    EXPECT_FALSE(bar->IsShown());
    bar->Show();
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->TakesHits());
    EXPECT_TRUE(bar->IsShown());
}

TEST_F(EventCoinsWidgetsTest, TheBarDropsFromWhereItsLastSlideLeftIt) {
    const Ref<EventCoinsMiniBar> bar = TopBarMiniBar();
    ASSERT_TRUE(bar);
    const Ref<RectTransform> slide = bar->GetObject().FindDescendant("slide")->GetComponent<RectTransform>();
    // Puts the slide at its shown place without waiting for a movement, so that the position read
    // next is a true baseline.
    bar->ShowImmediate();
    const float shown = slide->AnchoredPosition().y;
    const float height = slide->Height();
    // With a height of 0 the check of the way up would also pass for a bar that never moved.
    ASSERT_GT(height, 0);

    // A bar hidden in place still slides up when told to go.
    bar->Hide();
    bar->UpdateVisibility(false);
    RunSeconds(1);
    const float away = slide->AnchoredPosition().y;
    // For a slide 100 high that is shown at y 0, the rest position is 100 and the end of this
    // movement 200.
    EXPECT_NEAR(away, shown + 2 * height, 0.5f) << "up from its place to one slide above where it rests";
    EXPECT_FALSE(bar->IsShown());

    // Shown again, it comes down from there, not from where it rests.
    bar->UpdateVisibility(true);
    // A single frame catches the drop near its start. After a longer run the slide would be below
    // the line of shown + height wherever it had started from.
    RunFrames(1);
    EXPECT_GT(slide->AnchoredPosition().y, shown + height) << "the drop starts where the slide up ended";
    RunSeconds(1);
    EXPECT_NEAR(slide->AnchoredPosition().y, shown, 0.5f);
    EXPECT_TRUE(bar->IsShown());
}

TEST_F(EventCoinsWidgetsTest, TheStoreButtonIsLitOnlyWhileTheCoinsHeldBuySomethingOnTheOffersPage) {
    Open(ViewConfigIds::UiWorldTourView);
    const Ref<EventCoinsStoreButton> button = World::FindFirst<EventCoinsStoreButton>();
    ASSERT_TRUE(button);
    const Ref<Image> face = button->GetObject().Find("face")->GetComponent<Image>();
    const Color untouched = face->GetColor();

    // Without an event-coins entry in the wallet the colours stay as they are.
    ASSERT_FALSE(Wallet().Currencies.Contains(CurrencyType::EventCoins));
    button->CheckEventCoinsProducts();
    EXPECT_EQ(face->GetColor(), untouched);

    const Shared<EventCoinsStoreColorSchema> schema =
        UIManager::Instance()->Schemas().Get<EventCoinsStoreColorSchema>(EventCoinsStoreButton::SchemaId);
    ASSERT_TRUE(schema);
    // If both colours were equal, the loop below could not tell a lit button from an unlit one.
    ASSERT_NE(schema->BackgroundColor, schema->BackgroundColorDefault);
    struct Case {
        int held;
        bool lit;
    };
    // The cheapest offer for event coins is the board bundle at 80.
    for (const Case& test : {Case{0, false}, Case{79, false}, Case{80, true}, Case{400, true}}) {
        Wallet().SetCurrency(CurrencyType::EventCoins, test.held);
        // The check is called after each new balance. 79 is one coin short of the cheapest offer
        // and stays unlit, while exactly 80 is enough.
        button->CheckEventCoinsProducts();
        EXPECT_EQ(face->GetColor(), test.lit ? schema->BackgroundColor : schema->BackgroundColorDefault)
            << test.held << " event coins";
    }
}

TEST_F(EventCoinsWidgetsTest, TheStoreHeadsItsOffersWithTheSeasonAndRunsItsCloseCallbackOnce) {
    Wallet().SetCurrency(CurrencyType::EventCoins, 120);
    auto info = MakeShared<StateInfoWithCallbacks>();
    // A counter rather than a flag, so that a callback run twice would show as 2.
    int closed = 0;
    info->OnClose.Add(Listener<>([&closed] { ++closed; }));
    Open(ViewConfigIds::UiEventCoinsStoreView, info);
    // The page opens at the free prizes that the player has not seen; its header stands above them.
    const Ref<EventCoinsMiniStoreSlice> store = World::FindFirst<EventCoinsMiniStoreSlice>();
    ASSERT_TRUE(store);
    const Ref<ScrollView> page = store->GetObject().GetComponentInChildren<ScrollView>();
    ASSERT_TRUE(page);
    // On the vertical axis 1 is the top of the page, which brings the header into the window. The
    // second that follows lets the page settle there.
    page->SetNormalizedPosition(kAxisY, 1);
    RunSeconds(1);
    const Ref<EventCoinsTopBarWidget> header = World::FindFirst<EventCoinsTopBarWidget>();
    ASSERT_TRUE(header);
    // Finding the header does not prove that it is visible, so its activity is asserted before its
    // texts are read.
    ASSERT_TRUE(header->GetObject().IsActiveInHierarchy());
    const std::vector<std::string> texts = Texts(header->GetObject());
    // Each search compares a label's whole text, so the balance must stand in a label of its own,
    // as exactly "120".
    EXPECT_NE(std::ranges::find(texts, "Brickport Season"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "Event Coins expire in"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "120"), texts.end());

    NavigationManager::QueueGoBack();
    RunSeconds(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(World::FindFirst<EventCoinsMiniStoreSlice>());
}

TEST_F(EventCoinsWidgetsTest, TheStoresCardsStayInsideItsWindow) {
    Open(ViewConfigIds::UiEventCoinsStoreView, MakeShared<StateInfoWithCallbacks>());
    const Ref<EventCoinsMiniStoreSlice> store = World::FindFirst<EventCoinsMiniStoreSlice>();
    ASSERT_TRUE(store);
    const Ref<SceneObject> panel = store->GetObject().FindDescendant("panel");
    const Ref<OffersPanel> page = store->GetObject().GetComponentInChildren<OffersPanel>();
    ASSERT_TRUE(panel && page);
    // Gives the left and right edge of an object in world space. Panel and page can be compared
    // there, which their anchored positions, each relative to its own parent, would not allow.
    // Taking the least and greatest x of the four corners makes the order of the corners
    // irrelevant.
    const auto span = [](const SceneObject& object) {
        const std::array<Vector3, 4> corners = object.GetComponent<RectTransform>()->WorldCorners();
        const auto [least, most] = std::ranges::minmax(corners, {}, [](const Vector3& corner) { return corner.x; });
        return std::pair{least.x, most.x};
    };
    // The shop's page is laid out for the shop's whole width; in the window it must not reach over the frame.
    const auto [panelLeft, panelRight] = span(*panel);
    const auto [pageLeft, pageRight] = span(page->GetObject());
    // Both comparisons are strict: a page that just touches the panel's edge fails as well.
    EXPECT_GT(pageLeft, panelLeft);
    EXPECT_LT(pageRight, panelRight);
}

TEST_F(EventCoinsWidgetsTest, TheInfoPopupExplainsTheCoinsInThreeLinesUntilTheSeasonsEnd) {
    const Shared<InfoPopupStateInfo> info = EventCoinsTopBarWidget::GetStateInfo();
    EXPECT_EQ(info->PopupData.TitleTextKey, "common.eventcoins.name");
    EXPECT_EQ(info->PopupData.TitleImageId, "sprite_character_guide");
    EXPECT_EQ(info->PopupData.SpeechBubbleTextKey, "ui.eventCoinsInfoPopup.someItems");
    EXPECT_EQ(info->PopupData.EndTime, AppManagers::SeasonHunt().CurrentSeasonHunt()->TimeSlot.EndTime);
    ASSERT_TRUE(info->PopupData.Items);
    // Collecting the pairs first lets one comparison cover the number of lines, their order, their
    // texts and their icons.
    std::vector<std::pair<std::string, std::string>> lines;
    for (const InfoPopupItemData& item : *info->PopupData.Items) {
        lines.emplace_back(item.TextKey, item.Icon);
    }
    const std::vector<std::pair<std::string, std::string>> expected{
        {"ui.eventCoins.aboutEventCoins_01", "icon_info_globe"},
        {"ui.eventCoins.aboutEventCoins_02", "icon_info_bundle_rewards"},
        {"ui.eventCoins.aboutEventCoins_03", "icon_info_calendar"}};
    EXPECT_EQ(lines, expected);
}

TEST_F(EventCoinsWidgetsTest, WithoutARunningSeasonTheOffersPageHasNoEventCoinsHeader) {
    GameData().Hunts->SeasonHunts.clear();
    // The manager has to look at the emptied data before the view opens, since the page asks it
    // for the current season.
    AppManagers::SeasonHunt().ForceRefresh();
    Open(ViewConfigIds::UiEventCoinsStoreView, MakeShared<StateInfoWithCallbacks>());
    // Proves that the offers page did open. Without this, a view that failed to appear would pass
    // the check for a missing header.
    ASSERT_TRUE(World::FindFirst<OffersPanel>());
    const Ref<EventCoinsTopBarWidget> header = World::FindFirst<EventCoinsTopBarWidget>();
    // Either outcome is accepted: a header that was never built, or one that is there but switched
    // off.
    EXPECT_TRUE(!header || !header->GetObject().IsActiveInHierarchy());
}

}  // namespace
}  // namespace Brantel::Vovezur
