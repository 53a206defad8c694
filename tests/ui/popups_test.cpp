/*
 * Exercises the popups, tooltips, dropdown notices, feedback steps and shortcuts of the game's UI
 * against small JSON game data held in the file. The fixtures load a profile, register inline
 * views and open an empty view, so a test can judge an outcome by the view history, the visible
 * texts or the captured log. Managers and event buses are reached through process-wide accessors,
 * and some popup, tooltip and dropdown kinds are declared at namespace scope, so they are
 * registered before any test body runs. Time matters throughout: a test moves the clock or runs
 * frames before it looks, because views and notices need frames to appear.
 */
#include "ads/ad_manager.h"
#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "identity/auth_manager.h"
#include "json/json_api.h"
#include "meta/events/season_hunt/screens/season_hunt_panel.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/shop/screens/shop_state_info.h"
#include "platform/assets/catalog.h"
#include "platform/base/hold.h"
#include "platform/base/type.h"
#include "platform/canvas/ui_queries.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/world.h"
#include "profile/profile_manager.h"
#include "profile/stats/rate_app_model.h"
#include "profile/stats/user_stats_model.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/profile_fixture.h"
#include "tests/support/game/test_game_data.h"
#include "tests/support/game/ui_fixture.h"
#include "ui/feedback/feedback_steps.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/notices/dropdown_source.h"
#include "ui/notices/text_dropdowns.h"
#include "ui/popups/automatic/popup_data.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/popups/automatic/popup_manager.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/seen/ui_seen_model.h"
#include "ui/tabs/tabbed_slice_state_info.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_behaviours.h"
#include "ui/tooltips/tooltip_kind.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/tooltips/tooltip_view.h"
#include "ui/ui_manager.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

using namespace Testing;
using Ids = std::vector<std::string>;

// The budget is 2 popups and the interval 300 seconds, which is 5 minutes; the waits of 1 and 5
// minutes in the tests are chosen around it. The viewConfig names must match the ids that the
// PopupsTest constructor registers. The mail entry has no view here, because its target comes from
// its feature.
constexpr auto kPopups = R"({"popupIntervalSeconds": 300, "maxPopupsPerTime": 2,
    "preInterstitialPopups": [
        {"type": "FTUE_Connect", "viewConfig": "first"}, {"type": "FTUE_CloudSave", "viewConfig": "second"},
        {"type": "External_Request_Mail"}],
    "postInterstitialPopups": [{"type": "AppUpdate", "mandatory": true, "viewConfig": "urgent"}]})";

// Hint "a" stands first and has a cooldown of 24, which the cooldown test treats as hours; "b" has
// none, so it can fill in while "a" waits. Their locale keys show as "Yes" and "Leave", which is
// how a test tells them apart.
constexpr auto kHints = R"({"tooltips": {"shopfront": {"maxTooltipsPerSession": 5, "entries": [
    {"id": "a", "cooldown": 24, "identifier": "GenericClickable", "location": "ShopButton", "anchor": "BottomCenter", "locale": "ui.common.yes"},
    {"id": "b", "identifier": "GenericClickable", "location": "ShopButton", "anchor": "BottomCenter", "locale": "ui.common.leave"}]}}})";

// _gameData is a member, so it is built before the constructor body runs, and the profile and
// popup calls there already find the JSON above. Moving it into the body after those calls would
// break that order.
class PopupsTest : public UiFixture {
protected:
    PopupsTest() {
        Finish(AppManagers::Profiles().LoadProfile());
        Finish(AppManagers::Profiles().FinishProfile(GameDataManager::Instance().DataObject()));
        Popups().Initialize();
        // Each id gets a view built on the empty one, so that opening a popup shows up in
        // History() under its own id and brings no content that could disturb a check on texts.
        for (const char* id : {"first", "second", "urgent", ViewConfigIds::UiMailboxView}) {
            Catalog::AddInline(id, "asset", R"({"extends": "ui_empty_view"})");
        }
        // This view is the bottom of the stack that the tests compare against, hence UiEmptyView
        // as the first entry in many of the expected histories.
        Open(ViewConfigIds::UiEmptyView);
    }

    static PopupManager& Popups() { return AppManagers::Popups(); }
    // Moves the test clock by whole minutes in one step, then runs 2.5 seconds of frames so that
    // whatever depends on time can react. AdvanceMinutes(23 * 60) is therefore 23 hours, or 82,800
    // seconds, without running frames for all of them.
    void AdvanceMinutes(double minutes) {
        TestClock().AdvanceSeconds(minutes * 60);
        RunSeconds(2.5);
    }

private:
    TestGameData _gameData{{{"popups", kPopups}, {"userIngameCommunication", kHints}}};
};

TEST(PopupEntryTest, CapsAndIntervalsCountWholeDates) {
    const DateTime seenAt = DateTime::Utc(2025, 3, 1, 12);
    // The counts are 3 in total and 2 for the day; the expectations at the end of the test, 4 and
    // 1 after one more showing, bear out that order.
    const PopupSeenInfo seen{seenAt, 3, 2, 1};
    const auto allows = [&](PopupEntry entry, TimeSpan later) { return entry.CanSee(seen, seenAt + later); };
    PopupEntry daily;
    // The cap equals the 2 showings already counted, so the same date is refused. From 12:00, 11
    // hours later is 23:00 on the same day, while 12 hours later is midnight and a new date.
    daily.DailyCap = 2;
    EXPECT_FALSE(allows(daily, TimeSpan::FromHours(11)));
    EXPECT_TRUE(allows(daily, TimeSpan::FromHours(12)));
    // A year later it is 1 March again, so this fails if only the day and month, or the day of the
    // year, are compared.
    EXPECT_TRUE(allows(daily, TimeSpan::FromDays(365)));

    PopupEntry hourly;
    // The interval has to be exceeded, not just reached: 60 minutes is still refused and 61 is
    // allowed.
    hourly.PopupIntervalMinutes = 60;
    EXPECT_FALSE(allows(hourly, TimeSpan::FromMinutes(60)));
    EXPECT_TRUE(allows(hourly, TimeSpan::FromMinutes(61)));
    // A time before the last showing, as after the clock is set back, must not lock the popup out
    // until the clock catches up.
    EXPECT_TRUE(allows(hourly, TimeSpan::FromMinutes(-5)));

    // Works on a copy, so that seen keeps its values. The new showing falls on the same calendar
    // day of another year: the daily count restarts at 1 instead of going from 2 to 3, and the
    // total goes from 3 to 4.
    PopupSeenInfo aYearOn = seen;
    aYearOn.SetSeenAt(seenAt + TimeSpan::FromDays(365));
    EXPECT_EQ(aYearOn.DailyTimesSeen, 1);
    EXPECT_EQ(aYearOn.TotalTimesSeen, 4);
}

TEST(PopupKindsTest, AGameDataPopupThatNoFeatureOpensIsReportedOnceAtLoad) {
    // The test is only meaningful while no feature declares NonUsed, so it stops here if one does.
    ASSERT_FALSE(PopupKinds::Has(PopupType::NonUsed));
    // Captures from here on, so it has to exist before the section is read, which is when the
    // report is made.
    const LogCapture log;
    // NonUsed appears twice, in two different placements, and must give one report; RateUs is
    // there to show that a type with a kind gives none.
    const Shared<PopupData> data = PopupData::ReadSection(R"({"popupIntervalSeconds": 1, "maxPopupsPerTime": 1,
        "preInterstitialPopups": [{"type": "NonUsed"}, {"type": "RateUs"}], "endRunPopups": [{"type": "NonUsed"}]})",
                                                          nullptr);
    ASSERT_TRUE(data);
    // Reporting does not drop the entry: the unopenable popup stays in its list beside RateUs.
    EXPECT_EQ(data->PreInterstitialPopups.size(), 2u);
    // Matches on the wording of the log message, so a change to that text has to be made here too.
    const auto reports = std::ranges::count_if(log.Messages(), [](const std::string& message) {
        return message.find("has a type that no feature opens") != std::string::npos;
    });
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(log.Contains("NonUsed"));
    EXPECT_FALSE(log.Contains("RateUs"));
}

// Every type that the game can open is declared by its feature, so no shipped popup is counted and left unopened.
TEST(PopupKindsTest, EveryTypeButTheUnusedOnesHasAKind) {
    // Walks the enum by reflection, so a new member fails here until some feature declares a kind
    // for it. Unused members are recognised by the start of their name alone.
    for (const EnumMember& member : TypeOf<PopupType>().Members()) {
        const auto type = static_cast<PopupType>(member.value);
        if (type == PopupType::None || member.name.starts_with("NonUsed")) continue;
        EXPECT_TRUE(PopupKinds::Has(type)) << member.name;
    }
}

// A feature declares a popup type and a tooltip kind of its own by their names, beside its screens, as a new one does:
// the kit's enums hold no value for them.
const PopupKind<PopupOpeningBasic> kQuizPopup("Test_QuizPopup");
// As namespace-scope constants, both kinds are constructed before the tests start, hence before
// any fixture reads game data that names them. The second argument gives the template of the
// bubble, which lets the hint show without a mapping.
const TooltipKind kQuizHint("Test_QuizHint", "tooltip_clickable");

// The two entries that cannot open come before the one that can, so the quiz popup is reached only
// if they are passed over properly. The budget of 3 covers all of them, since the unopenable ones
// count too, and the interval of 0 keeps waiting out of the test.
constexpr auto kDeclaredPopups = R"({"popupIntervalSeconds": 0, "maxPopupsPerTime": 3, "preInterstitialPopups": [
    {"type": "Test_NoSuchPopup", "viewConfig": "nowhere"}, {"type": "NonUsed"},
    {"type": "Test_QuizPopup", "viewConfig": "quiz"}]})";
// The key "quizfront" is the name of the slice that the test registers later, and "ShopButton" is
// the location on its button; both have to agree for the hint to be found.
constexpr auto kDeclaredHints = R"({"tooltips": {"quizfront": {"maxTooltipsPerSession": 1, "entries": [
    {"id": "q", "identifier": "Test_QuizHint", "location": "ShopButton", "anchor": "BottomCenter", "locale": "ui.common.yes"}]}}})";

// The members are built in the order of their declaration: the log capture first, then the game
// data, then the constructor body. That way reports made at any point of loading are caught.
class DeclaredKindsTest : public UiFixture {
protected:
    DeclaredKindsTest() {
        Finish(AppManagers::Profiles().LoadProfile());
        Finish(AppManagers::Profiles().FinishProfile(GameDataManager::Instance().DataObject()));
        AppManagers::Popups().Initialize();
        Catalog::AddInline("quiz", "asset", R"({"extends": "ui_empty_view"})");
        Open(ViewConfigIds::UiEmptyView);
    }

    // Must stay declared above _gameData, or messages logged while the data is put in place could
    // come before the capture.
    LogCapture _log;

private:
    TestGameData _gameData{{{"popups", kDeclaredPopups}, {"userIngameCommunication", kDeclaredHints}}};
};

// The game data names the declared kinds: the popup opens and is counted under its declared number, and the hint shows
// in the declared kind's bubble. Of the popups that can never open, the one whose type nobody declares is reported by
// the name that the game data gave it, and the one whose type no feature opens by its type; both still count as seen.
TEST_F(DeclaredKindsTest, AFeaturesOwnPopupAndTooltipAreReadOpenedAndShown) {
    // Declared types are numbered from 65,536 upwards, which keeps them apart from the enum's own
    // values.
    EXPECT_GE(static_cast<int>(kQuizPopup.Type()), 1 << 16);
    EXPECT_EQ(EnumName(kQuizPopup.Type()), "Test_QuizPopup");
    EXPECT_EQ(EnumName(kQuizHint.Identifier()), "Test_QuizHint");
    // Counts the part of the message that both kinds of report share; the two checks below then
    // tell the reasons apart.
    const auto reports = std::ranges::count_if(_log.Messages(), [](const std::string& message) {
        return message.find("it is never shown") != std::string::npos;
    });
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(_log.Contains("Test_NoSuchPopup has a type that neither the game nor a feature declares"));
    EXPECT_TRUE(_log.Contains("NonUsed has a type that no feature opens"));
    EXPECT_FALSE(_log.Contains("Test_QuizPopup"));

    const Shared<PopupCollection> popups = AppManagers::Popups().GetEligiblePopups(PopupPlacement::Pre);
    // A type name that nobody declares is read as None, yet it keeps its place in the order of the
    // data.
    EXPECT_EQ(popups->GetPopupTypes(), (std::vector{PopupType::None, PopupType::NonUsed, kQuizPopup.Type()}));
    // Each call uses up one entry. The first two return true although they open nothing, so true
    // means that an entry was handled, not that a view came up.
    for (int opened = 0; opened < 3; ++opened)
        EXPECT_TRUE(popups->TryOpenFirstOfPlacement(PopupPlacement::Pre));
    Settle();
    EXPECT_EQ(History(), (Ids{ViewConfigIds::UiEmptyView, "quiz"}));
    for (const PopupType type : {PopupType::None, PopupType::NonUsed, kQuizPopup.Type()})
        EXPECT_EQ(CurrentUISeen().GetOrCreatePopupSeenInfo(type)->TotalTimesSeen, 1) << EnumName(type);

    // With no mapping at all, the bubble can only come from the template named in the kind's
    // declaration.
    AppManagers::Tooltips().SetMapping({});
    Catalog::AddInline("quizfront", "template", R"({"extends": "kit/slice", "content": {"shopButton": {
        "extends": "kit/button", "components": {"TooltipBehavior": {"tooltipLocation": "ShopButton"}}}}})");
    // The view brings in the slice by name, and opening it is what makes the button's
    // TooltipBehavior ask for a hint.
    Catalog::AddInline("quizshop", "asset", R"({"extends": "kit/overlay_view", "slice": "quizfront"})");
    Open("quizshop");
    RunSeconds(0.5);
    EXPECT_EQ(UiQueries::VisibleTexts(), Ids{"Yes"});
}

using UISeenTest = ProfileFixture;

TEST_F(UISeenTest, AMergeKeepsOnlyTheLaterDaysShowings) {
    // Builds one side of the merge as JSON. RateUs is dated by day, so the two sides fall on
    // different dates; AppUpdate uses the same number as an hour on 1 March, so its two sides
    // share a date and differ only in time.
    const auto stored = [](int day, int rateDaily, int updateDaily) {
        UISeenModel model;
        model.PopupSeenInfo.Set(PopupType::RateUs,
                                MakeShared<PopupSeenInfo>(DateTime::Utc(2025, 3, day), 2 * rateDaily, rateDaily, 9));
        model.PopupSeenInfo.Set(PopupType::AppUpdate,
                                MakeShared<PopupSeenInfo>(DateTime::Utc(2025, 3, 1, day), 0, updateDaily, 9));
        return JsonApi::Serialize(model);
    };
    // The local side is the older one, with RateUs at 3 for the day and 6 in total and AppUpdate
    // at 4. The cloud side has RateUs at 1 and 2, a day later, and AppUpdate at 2, an hour later.
    WriteModel(UISeenModel::FilePath, 1, stored(1, 3, 4));
    const Profiles profiles = StartAndMerge(CloudText(UISeenModel::StaticIdentifier, 1, stored(2, 1, 2)));
    const auto& merged = profiles->Current()->UISeen->PopupSeenInfo;
    // The local 3 belongs to an earlier date, so the later day's 1 stands, even though it is
    // smaller.
    EXPECT_EQ(merged.At(PopupType::RateUs)->DailyTimesSeen, 1);
    // Totals are not bound to a day: the larger of 6 and 2 is kept, and the two are not added up
    // to 8.
    EXPECT_EQ(merged.At(PopupType::RateUs)->TotalTimesSeen, 6);
    // Both sides were given 9, but a session's count does not carry over into a newly started one.
    EXPECT_EQ(merged.At(PopupType::RateUs)->SessionTimesSeen, 0);
    // Both showings fall on 1 March, so here the larger count wins, 4 over 2, although the cloud's
    // is an hour later.
    EXPECT_EQ(merged.At(PopupType::AppUpdate)->DailyTimesSeen, 4);
}

TEST_F(PopupsTest, MandatoryPopupsGoFirstAndShareTheBudget) {
    using enum PopupPlacement;
    // Asks for both placements in one collection, since they share one budget and one rule of
    // precedence.
    const Shared<PopupCollection> popups = Popups().GetEligiblePopups(Pre | Post);
    // The mandatory popup sits in Post, so Pre is held back until it has been opened. The two that
    // follow use up the budget of 2, which is why the last call fails with "second" still waiting.
    EXPECT_FALSE(popups->TryOpenFirstOfPlacement(Pre));
    EXPECT_TRUE(popups->TryOpenFirstOfPlacement(Post));
    EXPECT_TRUE(popups->TryOpenFirstOfPlacement(Pre));
    EXPECT_FALSE(popups->TryOpenFirstOfPlacement(Pre));
    Settle();
    EXPECT_EQ(History(), (Ids{ViewConfigIds::UiEmptyView, "urgent", "first"}));
    // The popup's view can tell from its context that the game opened it, not the player.
    EXPECT_TRUE(Views().CurrentViewContext()->TryGet<AutomaticallyOpenedStateInfo>());

    // One minute is inside the 5-minute interval, so nothing is eligible; the next 5 minutes bring
    // it to 6, which is past it.
    AdvanceMinutes(1);
    EXPECT_TRUE(Popups().GetEligiblePopups(Pre)->GetPopupTypes().empty());
    AdvanceMinutes(5);
    // Pre lists three entries, but the mail one counts only while a link's request is pending, so
    // two remain.
    EXPECT_EQ(Popups().GetEligiblePopups(Pre)->GetPopupTypes().size(), 2u);
}

TEST_F(PopupsTest, ALinksRequestLiftsTheIntervalAndIsUsedOnce) {
    // Opening a popup starts the interval, so that without the request below nothing would be
    // eligible a minute later.
    Popups().ShowSpecific(PopupType::FTUE_Connect, false);
    AdvanceMinutes(1);
    // The request is split at the colons: the first part names the target, the second is the value
    // kept for it, and the rest is left out of that value.
    Popups().HandleExternalPopupRequest("mailbox_view:mail7:rest");
    EXPECT_EQ(Popups().GetExternalPopupRequest("mailbox_view"), "mail7");
    // The pending request lifts the interval for the whole placement, not just for its own entry:
    // both FTUE popups are eligible again after one minute.
    EXPECT_EQ(Popups().GetEligiblePopups(PopupPlacement::Pre)->GetPopupTypes().size(), 3u);

    EXPECT_TRUE(Popups().TryShowSpecific(PopupType::External_Request_Mail, PopupPlacement::Pre, true));
    // The first opening consumed the request, and without one the entry has nothing to open.
    EXPECT_FALSE(Popups().TryShowSpecific(PopupType::External_Request_Mail, PopupPlacement::Pre, true));
    Settle();
    EXPECT_EQ(Views().CurrentViewId(), ViewConfigIds::UiMailboxView);
}

// Each feature that a link opens declares its own opening: the link's request reaches that feature's screen, once.
class LinkPopupsTest : public UiFixture {
protected:
    LinkPopupsTest() {
        Finish(AppManagers::Profiles().LoadProfile());
        Finish(AppManagers::Profiles().FinishProfile(GameDataManager::Instance().DataObject()));
        AppManagers::Popups().Initialize();
        for (const char* id :
             {ViewConfigIds::UiMailboxView, ViewConfigIds::UiStoreView, ViewConfigIds::UICollectionsMainView}) {
            Catalog::AddInline(id, "asset", R"({"extends": "ui_empty_view"})");
        }
        Open(ViewConfigIds::UiEmptyView);
    }

private:
    // Every entry here depends on a request, so a successful TryShowSpecific can be put down to
    // the link that was handled just before it.
    TestGameData _gameData{{{"popups", R"({"popupIntervalSeconds": 300, "maxPopupsPerTime": 2,
        "preInterstitialPopups": [{"type": "External_Request_Mail"}, {"type": "External_Request_Offers"},
            {"type": "External_Request_Collections"}, {"type": "External_Request_Calendar"}]})"}}};
};

// The calendar's opening derives from the calendar's own base, and takes its request's id from its declaration: a link
// to a calendar that the game does not hold is used up all the same, and opens nothing.
TEST_F(LinkPopupsTest, ALinkToAnUnknownCalendarIsUsedUpAndOpensNothing) {
    RunSeconds(1);
    AppManagers::Popups().HandleExternalPopupRequest("calendar_view:no_such_calendar");
    // True again means that the request was dealt with; that no view came of it is checked at the
    // end, once the UI has settled.
    EXPECT_TRUE(AppManagers::Popups().TryShowSpecific(PopupType::External_Request_Calendar, PopupPlacement::Pre, true));
    EXPECT_FALSE(AppManagers::Popups().HasAnyExternalPopupRequests());
    Settle();
    EXPECT_EQ(Views().CurrentViewId(), ViewConfigIds::UiEmptyView);
}

TEST_F(LinkPopupsTest, EachLinkOpensItsFeaturesScreen) {
    // Only the mail link carries a value after its colon; the other two consist of the target's
    // name alone, which has to be enough.
    const struct {
        const char* link;
        PopupType type;
        const char* view;
    } cases[] = {
        {"mailbox_view:mail7", PopupType::External_Request_Mail, ViewConfigIds::UiMailboxView},
        {"offers_view", PopupType::External_Request_Offers, ViewConfigIds::UiStoreView},
        {"collections_view", PopupType::External_Request_Collections, ViewConfigIds::UICollectionsMainView},
    };
    for (const auto& [link, type, view] : cases) {
        // Starts each case from the empty view, so that the final check on the current view cannot
        // pass on the screen of the case before.
        Open(ViewConfigIds::UiEmptyView);
        RunSeconds(1);
        // Without a request the type must refuse to open, which also shows that the earlier cases
        // left nothing pending.
        EXPECT_FALSE(AppManagers::Popups().TryShowSpecific(type, PopupPlacement::Pre, true)) << link;
        AppManagers::Popups().HandleExternalPopupRequest(link);
        EXPECT_TRUE(AppManagers::Popups().TryShowSpecific(type, PopupPlacement::Pre, true)) << link;
        EXPECT_FALSE(AppManagers::Popups().HasAnyExternalPopupRequests()) << link;
        Settle();
        EXPECT_EQ(Views().CurrentViewId(), view) << link;
    }
}

TEST_F(PopupsTest, TheMenuOffersPopupsUnlessAShortcutOpenedIt) {
    GameShortcut::Open(ShortcutLocation::MainMenu);
    // Gives a popup the time to appear, so that the history below proves that none was offered and
    // not merely that none has come up yet.
    RunSeconds(1);
    EXPECT_EQ(History(), Ids{ViewConfigIds::UiMainMenuView});

    // Coming back from another view shows the menu again, this time without a shortcut behind it,
    // so the popups are offered and the mandatory one comes first.
    Open("second");
    Views().GoBack();
    RunSeconds(1);
    EXPECT_EQ(History(), (Ids{ViewConfigIds::UiMainMenuView, "urgent"}));
}

// A shortcut skips the popups after the menu shows, but closing any ad there, as the daily video, opens the Post one.
TEST_F(PopupsTest, ClosingAnyAdOnTheMenuOpensTheFirstPostPopup) {
    GameShortcut::Open(ShortcutLocation::MainMenu);
    RunSeconds(1);
    // Makes sure that "urgent" was not already up, so that its opening below can only follow from
    // the closed ad.
    ASSERT_EQ(History(), Ids{ViewConfigIds::UiMainMenuView});

    Ads::AdManager::Instance().OnAnyAdClosed();
    RunSeconds(1);
    EXPECT_EQ(History(), (Ids{ViewConfigIds::UiMainMenuView, "urgent"}));
}

// Each visit to the menu hears of a purchase that the store approves later, and stops hearing of it as it leaves: the
// menu that is up reacts once, and one on its way out does not open its popups over what comes next.
TEST_F(PopupsTest, ADeferredPurchaseReachesOnlyTheMenuThatIsUp) {
    int menuShown = 0;
    // Declared after menuShown, so it is destroyed first, and the counter that the callback refers
    // to outlives it.
    const Object listener;
    EventProvider::Ui_MainMenuShown.AddListener(&listener, [&] { ++menuShown; });
    // Opens the menu over the empty view and checks that nothing else came with it. The lambda
    // returns nothing, as ASSERT_EQ needs of the function that it is used in.
    const auto visitMenu = [this] {
        Open(ViewConfigIds::UiMainMenuView, MakeShared<GameShortcutInfo>());  // No popups of its own.
        ASSERT_EQ(History(), (Ids{ViewConfigIds::UiEmptyView, ViewConfigIds::UiMainMenuView}));
    };
    // Three finished visits come first, so that a subscription kept by any of them would show as
    // an extra reaction further down.
    for (int visit = 0; visit < 3; ++visit) {
        visitMenu();
        Views().GoBack();
        Settle();
    }
    visitMenu();
    // The visit itself may raise the event, so the count starts again just before the purchase.
    menuShown = 0;
    // There is no Settle() between going back and the purchase: the menu has to be still on its
    // way out when the purchase arrives.
    Views().GoBack();
    AppManagers::IAP().OnDeferredPurchaseArrived();
    RunSeconds(1);
    EXPECT_EQ(menuShown, 0) << "the menu that is closing took the purchase";
    EXPECT_EQ(History(), Ids{ViewConfigIds::UiEmptyView});

    visitMenu();
    menuShown = 0;
    AppManagers::IAP().OnDeferredPurchaseArrived();
    RunSeconds(1);
    // This is the fifth visit. Had each menu kept its subscription, the count would be 5 instead
    // of 1.
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(History(), (Ids{ViewConfigIds::UiEmptyView, ViewConfigIds::UiMainMenuView, "urgent"}));
}

TEST_F(PopupsTest, PostponingTheRatingWaitsTenRunsOrForEver) {
    const Shared<ProfileModel> profile = AppManagers::Profiles().Current();
    // Any number will do as long as the expected value follows from it: 37 runs plus the wait of
    // 10 gives 47.
    profile->Stats->SetTotalRuns(37);
    Open(ViewConfigIds::UiRateVovezurSkelversPopupView);
    Tap("laterButton");
    EXPECT_EQ(profile->RateApp->AskAfterRunNumber, 47);
    EXPECT_FALSE(profile->RateApp->NeverAskForRating);

    Open(ViewConfigIds::UiRateVovezurSkelversPopupView);
    // The toggle has to be set before the button is tapped, since that tap ends the popup. The
    // same button that postponed the question the first time now stops it for good.
    Tap("toggleButton");
    Tap("laterButton");
    EXPECT_TRUE(profile->RateApp->NeverAskForRating);
}

TEST_F(PopupsTest, AHintGivesWayToTheNextOneForItsCooldown) {
    // Both hints have the same identifier, so one entry serves them; the manager takes it as a
    // pointer and a length of 1.
    const TooltipMapping mapping{TooltipIdentifier::GenericClickable,
                                 Assets::Load<SceneTemplate>("tooltip_clickable")->Root()->GetComponent<TooltipView>()};
    AppManagers::Tooltips().SetMapping({&mapping, 1});
    // "shopfront" is the key of the hints in kHints, and the button's tooltipLocation matches
    // their location. Without either, no hint would be found for the button.
    Catalog::AddInline("shopfront", "template", R"({"extends": "kit/slice", "content": {"shopButton": {
        "extends": "kit/button", "components": {"TooltipBehavior": {"tooltipLocation": "ShopButton"}}}}})");
    Catalog::AddInline("shop", "asset", R"({"extends": "kit/overlay_view", "slice": "shopfront"})");
    // Removes the view first, so that opening it counts as a new visit and asks for a hint afresh,
    // then returns what can be read on the screen.
    const auto visit = [this] {
        Views().RemoveView("shop");
        Open("shop");
        RunSeconds(0.5);
        return UiQueries::VisibleTexts();
    };
    EXPECT_EQ(visit(), Ids{"Yes"});
    // Using the button that the hint points at takes the hint away.
    Tap("shopButton");
    EXPECT_FALSE(ShowsText("Yes"));
    // After 23 hours "a" is still within its 24, so "b" shows. Another 2 hours make 25, and "a",
    // first in the list, comes back. The three showings stay below the session's limit of 5.
    AdvanceMinutes(23 * 60);
    EXPECT_EQ(visit(), Ids{"Leave"});
    AdvanceMinutes(2 * 60);
    EXPECT_EQ(visit(), Ids{"Yes"});
}

// A container lists the tooltips that move into it, from the moment that they are shown; one that is hidden leaves
// the list, and those that are left go with the container.
TEST_F(PopupsTest, AContainerHoldsItsTooltipsAndTakesThemWithIt) {
    const TooltipMapping mapping{TooltipIdentifier::GenericClickable,
                                 Assets::Load<SceneTemplate>("tooltip_clickable")->Root()->GetComponent<TooltipView>()};
    AppManagers::Tooltips().SetMapping({&mapping, 1});
    const Ref<SceneObject> root = SpawnJson(R"({"layer": "UI", "components": {"Canvas": {}},
        "children": {"anchor": {"size": 50}, "container": {"margin": 0}}})");
    const Ref<SceneObject> container = root->Find("container");
    // Shows a bubble at the anchor but inside the container, and returns the id to hide it by, if
    // one was shown. The context name is what tells the bubbles apart later.
    const auto show = [&](const char* context) {
        const auto data = MakeShared<GenericTooltipData>();
        data->ContextName = context;
        return AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericClickable, root->Find("anchor"),
                                                        container, data);
    };
    const std::optional<int> first = show("one");
    const std::optional<int> second = show("two");
    // Stops before the ids are dereferenced below, in case a tooltip was not shown.
    ASSERT_TRUE(first && second);
    const Ref<TooltipParentContainerBehaviour> holder = container->GetComponent<TooltipParentContainerBehaviour>();
    ASSERT_TRUE(holder) << "given to the container by the first tooltip";
    EXPECT_EQ(holder->Tooltips().size(), 2u);
    RunFrames();
    EXPECT_TRUE(AppManagers::Tooltips().HideTooltip(*first));
    RunFrames();
    // Taken as a copy, because it is then changed: a destroyed tooltip may still hold a place in
    // the list as a null reference, and those are struck out before counting.
    std::vector<Ref<TooltipView>> held = holder->Tooltips();
    std::erase(held, nullptr);
    ASSERT_EQ(held.size(), 1u);
    const Ref<TooltipView> left = held.front();
    EXPECT_EQ(left->ContextName(), "two");
    // No frame runs between this and the next check, so the list must have let go of the tooltip
    // by itself; an empty list and a single null entry are both accepted.
    left->HideMe();
    EXPECT_TRUE(holder->Tooltips().empty() || holder->Tooltips() == std::vector<Ref<TooltipView>>{nullptr})
        << "a tooltip that hides itself leaves the list at once";
    ASSERT_TRUE(show("two"));
    // The newest tooltip is at the end of the list. This reference does not keep it alive, which
    // is what lets the check after the container's destruction see it turn null.
    const Ref<TooltipView> shownAgain = holder->Tooltips().back();

    RunFrames();
    container->Destroy();
    RunFrames();
    EXPECT_FALSE(shownAgain);
    // The manager has to forget the tooltip as well, or it would go on treating "two" as shown.
    EXPECT_FALSE(AppManagers::Tooltips().HasActiveTooltip("two"));
}

// Each bubble takes the data of its own kind: a timer's or a second text's bubble given a plain bubble's data fails at
// once, rather than showing no countdown or binding a text to nothing.
TEST_F(PopupsTest, ABubbleTakesOnlyTheDataOfItsOwnKind) {
    const Ref<SceneObject> root = SpawnJson(R"({"layer": "UI", "components": {"Canvas": {}}, "children": {
        "timer": {"extends": "tooltip_timer"}, "double": {"extends": "tooltip_double"}}})");
    const Ref<TooltipView> timer = root->Find("timer")->GetComponent<TooltipView>();
    const Ref<TooltipView> twoTexts = root->Find("double")->GetComponent<TooltipView>();
    ASSERT_TRUE(timer && twoTexts);
    // Plain data with a single text: it has neither the end time that the timer needs nor the
    // second text of the double bubble.
    const Shared<TooltipData> plain = GenericTooltip::CreateData([] { return "Soon"; }, TooltipArrowAnchor::TopCenter);
    EXPECT_THROW(timer->Initialize(plain), InvalidCastException);
    EXPECT_THROW(twoTexts->Initialize(plain), InvalidCastException);

    // Two hours ahead, so the countdown is still running when it is looked at.
    const DateTime end = Clock::UtcNow() + TimeSpan::FromHours(2);
    // The same two bubbles that just refused the wrong data are used again, so a failed Initialize
    // must leave them able to take the right one.
    timer->Initialize(GenericTimerTooltip::CreateData([] { return "Soon"; }, true, end, TooltipArrowAnchor::TopCenter));
    twoTexts->Initialize(GenericDoubleTooltip::CreateData([] { return "Gold"; }, [] { return "Top ten"; },
                                                          TooltipArrowAnchor::TopCenter));
    RunSeconds(0.5);
    EXPECT_TRUE(ShowsText("Soon"));
    EXPECT_TRUE(ShowsText("Top ten"));
    EXPECT_TRUE(root->Find("timer")->FindDescendant("timer")->IsActiveInHierarchy())
        << "the countdown that its data asks for";
}

TEST_F(PopupsTest, AMovingHintWhoseAnchorIsGoneStaysAndSaysSoEachFrame) {
    const Ref<SceneObject> anchor = SpawnJson(R"({"name": "anchor", "position": [3, 4, 0]})");
    const Ref<SceneObject> hint = SpawnJson(R"({"components": {"MoveableTooltipBehaviour": {}}})");
    hint->GetComponent<MoveableTooltipBehaviour>()->StartFollowing(&anchor->GetTransform());
    // Following happens frame by frame, so one frame has to pass before the hint stands where the
    // anchor is.
    RunFrames(1);
    EXPECT_EQ(hint->GetTransform().Position(), Vector3(3, 4, 0));
    anchor->Destroy();
    // Lets the anchor's destruction take effect before the capture starts, so that exactly the
    // three frames below are counted.
    RunFrames(1);
    const LogCapture log;
    RunFrames(3);
    // One message a frame, still naming the anchor after it is gone, so the name cannot be read
    // from the destroyed object at that point.
    EXPECT_EQ(
        std::ranges::count_if(log.Messages(),
                              [](const std::string& message) { return message.starts_with("Null Target: anchor"); }),
        3);
    // The hint keeps its last position and does not jump to the origin.
    EXPECT_EQ(hint->GetTransform().Position(), Vector3(3, 4, 0));
}

TEST_F(PopupsTest, NoticesShowOneAtATimeAndOnlyWhileAllowed) {
    const auto widget = [](const char* key) {
        return Assets::Load<SceneTemplate>(key)->Root()->GetComponent<BaseDropdown>();
    };
    // One widget for plain texts and one for warnings, so the two kinds of notice below each have
    // something to show them.
    const Ref<BaseDropdown> widgets[] = {widget("dropdown_generic"), widget("dropdown_user_warning")};
    UIManager::Instance()->GetDropdownPanel().InitializeWidgets(widgets);
    EventProvider::Ui_DropdownAllowed.DispatchEvent(false);
    // Sent while notices are not allowed, so it is dropped and not queued: "lost" must not turn up
    // in any of the checks below.
    EventProvider::Ui_DropdownShown.DispatchEvent("lost");
    EventProvider::Ui_DropdownAllowed.DispatchEvent(true);
    // The warning comes first and takes the screen; "next" has to wait for it, though it belongs
    // to a different widget.
    EventProvider::Ui_UserWarning.DispatchEvent({"header", "text"});
    EventProvider::Ui_DropdownShown.DispatchEvent("next");
    RunSeconds(1);
    EXPECT_EQ(UiQueries::VisibleTexts(), (Ids{"header", "text"}));
    // Repeats the warning that is showing. It must not be queued a second time, or it would appear
    // again after "next", where the last check expects nothing.
    EventProvider::Ui_UserWarning.DispatchEvent({"header", "text"});
    RunSeconds(3);
    EXPECT_EQ(UiQueries::VisibleTexts(), Ids{"next"});
    RunSeconds(3);
    EXPECT_TRUE(UiQueries::VisibleTexts().empty());
}

// Declared out of order, as features in separate files may be.
Ids subscribedSources;
// The hold below is registered for the whole test program, so this flag has to be false outside
// the one test that sets it, or the other notice tests would show nothing.
bool holdingNotices = false;
// Objects in one file are constructed in the order they are written, so the later source registers
// first; only its higher number, 2001 against 2000, can put it second.
const DropdownSource kLaterSource("Later", 2001, [](DropdownPanel&) { subscribedSources.push_back("later"); });
const DropdownSource kEarlierSource("Earlier", 2000, [](DropdownPanel&) { subscribedSources.push_back("earlier"); });
const DropdownHold kTestHold([] { return holdingNotices; });

TEST_F(PopupsTest, FeatureSourcesSubscribeOnceInTheirOrderAndAHoldKeepsTheQueueBack) {
    const Ref<BaseDropdown> widgets[] = {
        Assets::Load<SceneTemplate>("dropdown_generic")->Root()->GetComponent<BaseDropdown>()};
    UIManager::Instance()->GetDropdownPanel().InitializeWidgets(widgets);
    // The list is shared by the process, and other tests that allow notices subscribe these
    // sources too, so what they left is cleared first.
    subscribedSources.clear();
    // Resets the flag however the test ends, so that the hold cannot reach into the tests that run
    // after it.
    const ScopeExit release([] { holdingNotices = false; });
    // Sends both values of the event before looking, so a source that subscribed on each change
    // would be listed twice.
    EventProvider::Ui_DropdownAllowed.DispatchEvent(false);
    EventProvider::Ui_DropdownAllowed.DispatchEvent(true);
    EXPECT_EQ(subscribedSources, (Ids{"earlier", "later"}));
    holdingNotices = true;
    // Unlike a notice sent while notices are not allowed, one sent during a hold is kept, and it
    // shows once the hold ends.
    EventProvider::Ui_DropdownShown.DispatchEvent("held");
    RunSeconds(1);
    EXPECT_TRUE(UiQueries::VisibleTexts().empty());
    holdingNotices = false;
    RunSeconds(1);
    EXPECT_EQ(UiQueries::VisibleTexts(), Ids{"held"});
}

// On either side of the bus's texts among the sources: each notes whether the text was queued when it heard it.
Ids heardTexts;
// Adds a listener that records whether the text was already in the panel's queue when it was
// called. The name is copied into the lambda, because the listener lives on after this function
// returns; the panel is only referred to.
void NoteWhenHeard(DropdownPanel& panel, std::string name) {
    EventProvider::Ui_DropdownShown.AddListener(&panel, [&panel, name](const std::string&) {
        heardTexts.push_back(name + (panel.ContainesQueuedData<GenericDropdownData>() ? " after" : " before"));
    });
}
// The numbers 115 and 125 lie on either side of the panel's own subscription to texts. The first
// source therefore hears the text before it is queued and the second after, and a renumbering that
// moved either across would change the result.
const DropdownSource kBeforeTexts("BeforeTexts", 115, [](DropdownPanel& panel) { NoteWhenHeard(panel, "115"); });
const DropdownSource kAfterTexts("AfterTexts", 125, [](DropdownPanel& panel) { NoteWhenHeard(panel, "125"); });

TEST_F(PopupsTest, TheBusesTextsAreHeardInTheirPlaceAmongTheSources) {
    const Ref<BaseDropdown> widgets[] = {
        Assets::Load<SceneTemplate>("dropdown_generic")->Root()->GetComponent<BaseDropdown>()};
    UIManager::Instance()->GetDropdownPanel().InitializeWidgets(widgets);
    EventProvider::Ui_DropdownAllowed.DispatchEvent(true);
    heardTexts.clear();
    // Listeners run within the dispatch, so the result can be checked at once, without running a
    // frame.
    EventProvider::Ui_DropdownShown.DispatchEvent("text");
    EXPECT_EQ(heardTexts, (Ids{"115 before", "125 after"}));
}

TEST_F(PopupsTest, OnlyAProviderThatTheGameKnowsIsNoticedWhenItConnectsOrGoes) {
    const Ref<BaseDropdown> widgets[] = {
        Assets::Load<SceneTemplate>("dropdown_generic")->Root()->GetComponent<BaseDropdown>()};
    UIManager::Instance()->GetDropdownPanel().InitializeWidgets(widgets);
    EventProvider::Ui_DropdownAllowed.DispatchEvent(true);
    // Neither of these two may give a notice. They are sent first and given a second to appear, so
    // the one text found later belongs to the third provider.
    AppManagers::Auth().OnProviderConnected(AuthProvider::Apple);
    AppManagers::Auth().OnProviderDisconnected(AuthProvider::Amazon);
    RunSeconds(1);
    EXPECT_TRUE(UiQueries::VisibleTexts().empty());
    AppManagers::Auth().OnProviderConnected(AuthProvider::Facebook);
    RunSeconds(1);
    ASSERT_EQ(UiQueries::VisibleTexts().size(), 1u);
    // Looks for the provider's name only, which leaves the rest of the sentence free to change.
    EXPECT_NE(UiQueries::VisibleTexts()[0].find("Facebook"), std::string::npos);
}

/// Ends when told to, or at once.
class ScriptedFeedback final : public UIEnqueueFeedback {
public:
    // The log is held by reference and shared by all the steps of a test, so their entries fall in
    // one order; it has to outlive them.
    ScriptedFeedback(std::string name, Ids& log, bool endsAtOnce)
        : _name(std::move(name)), _log(log), _endsAtOnce(endsAtOnce) {}

    // A step that ends at once calls Terminate() while the queue is still inside its Execute(), so
    // the queue has to cope with moving on from within that call.
    void Execute() override {
        _log.push_back(_name);
        if (_endsAtOnce) Terminate();
    }
    void Dismiss() override { _log.push_back("dismiss " + _name); }

private:
    std::string _name;
    Ids& _log;
    bool _endsAtOnce;
};

TEST(UIFeedbackQueue, RunsItsStepsInTurnMovesOnAtOnceAfterAQuickOneAndForgetsThemWhenCleared) {
    Ids log;
    UIFeedbackQueue queue;
    Object listener;
    queue.OnDone.Add(&listener, [&log] { log.push_back("done"); });
    queue.Execute();
    EXPECT_EQ(log, Ids{"done"}) << "an empty queue is done at once";

    log.clear();
    // The test keeps its own handle to this step, since it is the one that has to end it from
    // outside.
    const auto slow = MakeShared<ScriptedFeedback>("slow", log, false);
    queue.Enqueue(MakeShared<ScriptedFeedback>("quick", log, true));
    queue.Enqueue(slow);
    queue.Enqueue(MakeShared<ScriptedFeedback>("last", log, true));
    queue.Execute();
    // A step is dismissed after it ends and before the next one starts. The queue then stops at
    // "slow", which has not ended.
    EXPECT_EQ(log, (Ids{"quick", "dismiss quick", "slow"}));
    // Ending the waiting step carries the queue through the rest within this one call, up to
    // "done".
    slow->Terminate();
    EXPECT_EQ(log, (Ids{"quick", "dismiss quick", "slow", "dismiss slow", "last", "dismiss last", "done"}));
    EXPECT_FALSE(queue.HasData());

    log.clear();
    const auto cleared = MakeShared<ScriptedFeedback>("cleared", log, false);
    queue.Enqueue(cleared);
    queue.Enqueue(MakeShared<ScriptedFeedback>("never", log, true));
    queue.Execute();
    // Cleared while its first step is still running and a second one is waiting.
    queue.Clear();
    EXPECT_FALSE(queue.HasData());
    // The step ends after the queue has let go of it. It must be dismissed exactly once over both
    // calls, and neither "never" nor "done" may follow.
    cleared->Terminate();
    EXPECT_EQ(log, (Ids{"cleared", "dismiss cleared"})) << "a cleared queue neither moves on nor finishes";
}

TEST_F(PopupsTest, FeedbackStepsWaitForTheViewBeforeThem) {
    UIFeedbackQueue queue;
    int finished = 0;
    queue.OnDone.Add([&] { ++finished; });
    // Two popups of the same view, told apart by their text, so the second can be seen to wait for
    // the first to close.
    for (const char* key : {"ui.common.yes", "ui.common.leave"}) {
        queue.Enqueue(MakeShared<ShowViewWithCallbackUIFeedback>(
            InfoPopupStateInfo::Build("ui.common.notice", "", {key}), ViewConfigIds::UiInfoStandardPopupView));
    }
    queue.Execute();
    Settle();
    EXPECT_TRUE(ShowsText("Yes") && !ShowsText("Leave"));
    // Closing the first popup ends its step and starts the next; the queue as a whole is not
    // finished yet.
    Tap("okButton");
    EXPECT_TRUE(ShowsText("Leave") && !ShowsText("Yes"));
    EXPECT_EQ(finished, 0);
    // Leaving by the back button must end a step just as the popup's own button does, or the queue
    // would never finish.
    PressBack();
    EXPECT_EQ(finished, 1);
}

TEST_F(PopupsTest, AnInfoPopupWithoutATitleOrTitleImageIdKeepsItsImageAndFillsOneItemAKey) {
    // Spelling out std::string keeps the braces a list of two strings; two bare literals in braces
    // can also match the std::string constructor that takes a pair of iterators.
    Open(ViewConfigIds::UiInfoStandardPopupView,
         InfoPopupStateInfo::Build("", "", {std::string("ui.common.yes"), std::string("ui.common.leave")}));
    Settle();
    const Ref<Slice> slice = Views().GetSliceManager().TryGetActiveSlice();
    ASSERT_TRUE(slice);
    EXPECT_TRUE(slice->GetObject().FindDescendant("imageLoader")->IsActiveInHierarchy()) << "still asked for";
    // A popup without a title hides the title's object and does not leave an empty one in the
    // ribbon.
    EXPECT_FALSE(slice->GetObject().FindDescendant("ribbon")->FindDescendant("title")->IsActiveInHierarchy());
    EXPECT_TRUE(ShowsText("Yes") && ShowsText("Leave"));
}

// Each place leads to its view with the state infos that its data stands for, and the shared parameters are used once.
class ShortcutsTest : public UiFixture {
protected:
    // These tests look at navigation contexts alone, so the profile is loaded but the popup
    // manager is not initialised.
    ShortcutsTest() {
        Finish(AppManagers::Profiles().LoadProfile());
        for (const char* id : {ViewConfigIds::UiStoreView, ViewConfigIds::UiSeasonHuntView,
                               ViewConfigIds::UICollectionsMainView, ViewConfigIds::UiQuestsView}) {
            Catalog::AddInline(id, "asset", R"({"extends": "ui_empty_view"})");
        }
        Open(ViewConfigIds::UiEmptyView);
    }

    /// The context of the view that the shortcut opened.
    Shared<NavigationContext> Opened() {
        // Opening takes frames, so the context is read only once the UI is at rest.
        Settle();
        return Views().CurrentViewContext();
    }
};

TEST_F(ShortcutsTest, EachPlaceOpensItsViewWithTheInfosOfItsData) {
    // "12" is read as tier 12, while "12a" is not taken as 12 but gives no tier at all. Shop and
    // Offers lead to the same view and differ in the tab, 1 or 0, and in whether the item opens by
    // itself. Collections goes to tab 3 whatever its data says.
    const struct {
        ShortcutLocation location;
        const char* data;
        const char* view;
        int tab;                 // -1: no tab info.
        const char* selectedId;  // Null: no shop info.
        bool autoOpen;
        int tier;  // -1: no tier info.
    } cases[] = {
        {ShortcutLocation::Shop, "", ViewConfigIds::UiStoreView, 1, nullptr, false, -1},
        {ShortcutLocation::Shop, "coins_pack", ViewConfigIds::UiStoreView, 1, "coins_pack", false, -1},
        {ShortcutLocation::Offers, "starter", ViewConfigIds::UiStoreView, 0, "starter", true, -1},
        {ShortcutLocation::SeasonHunt, "12", ViewConfigIds::UiSeasonHuntView, -1, nullptr, false, 12},
        {ShortcutLocation::SeasonHunt, "12a", ViewConfigIds::UiSeasonHuntView, -1, nullptr, false, -1},
        {ShortcutLocation::SeasonHunt, "", ViewConfigIds::UiSeasonHuntView, -1, nullptr, false, -1},
        {ShortcutLocation::Collections, "anything", ViewConfigIds::UICollectionsMainView, 3, nullptr, false, -1},
    };
    for (const auto& c : cases) {
        const std::string label = fmt::format("{} '{}'", EnumName(c.location), c.data);
        GameShortcut::Open(c.location, c.data);
        const Shared<NavigationContext> context = Opened();
        ASSERT_TRUE(context) << label;
        EXPECT_EQ(context->ViewConfigId(), c.view) << label;
        EXPECT_TRUE(context->TryGet<GameShortcutInfo>()) << label;
        // No case asked for the current view to be removed, so the info for it must not appear by
        // default.
        EXPECT_FALSE(context->TryGet<RemoveCurrentFromStackStateInfo>()) << label;
        const Shared<TabbedSliceStateInfo> tab = context->TryGet<TabbedSliceStateInfo>();
        // A missing info is turned into -1, so that one comparison covers both its presence and
        // its value.
        EXPECT_EQ(tab ? tab->SelectedIndex : -1, c.tab) << label;
        const Shared<ShopStateInfo> shop = context->TryGet<ShopStateInfo>();
        EXPECT_EQ(shop != nullptr, c.selectedId != nullptr) << label;
        // The check above does not stop the test when it fails, so both pointers are tested again
        // before they are used.
        if (shop && c.selectedId) {
            EXPECT_EQ(shop->SelectedID, c.selectedId) << label;
            EXPECT_EQ(shop->AutoOpen, c.autoOpen) << label;
        }
        const Shared<SeasonHuntPanelStateInfo> tier = context->TryGet<SeasonHuntPanelStateInfo>();
        EXPECT_EQ(tier ? tier->AutoScrollTier : -1, c.tier) << label;
        // Cases in a row can lead to the same view; going back to the empty one keeps a case from
        // passing on the context of the one before.
        Open(ViewConfigIds::UiEmptyView);
    }
}

TEST_F(ShortcutsTest, TheSharedParametersServeOneOpeningWhereverItLeads) {
    // A place that is no view still uses the parameters up.
    GameShortcutParams::Instance().WithData("store").AsRemoveCurrent().AsAutomaticOpening();
    // Opens no view, but takes the parameters with it, so the Quests opening right after must find
    // none of them.
    GameShortcut::Open(ShortcutLocation::None);
    GameShortcut::Open(ShortcutLocation::Quests);
    const Shared<NavigationContext> quests = Opened();
    EXPECT_EQ(quests->ViewConfigId(), ViewConfigIds::UiQuestsView);
    EXPECT_FALSE(quests->TryGet<RemoveCurrentFromStackStateInfo>());
    EXPECT_FALSE(quests->TryGet<AutomaticallyOpenedStateInfo>());

    // The same two flags, now followed by a real view, have to arrive in its context as state
    // infos, together with the data given in the call.
    GameShortcutParams::Instance().AsRemoveCurrent().AsAutomaticOpening();
    GameShortcut::Open(ShortcutLocation::Offers, "starter");
    const Shared<NavigationContext> offers = Opened();
    EXPECT_EQ(offers->ViewConfigId(), ViewConfigIds::UiStoreView);
    EXPECT_TRUE(offers->TryGet<RemoveCurrentFromStackStateInfo>());
    EXPECT_TRUE(offers->TryGet<AutomaticallyOpenedStateInfo>());
    ASSERT_TRUE(offers->TryGet<ShopStateInfo>());
    EXPECT_EQ(offers->TryGet<ShopStateInfo>()->SelectedID, "starter");
    // The parameters are one shared instance, so anything left in them would leak into the next
    // shortcut, wherever it is opened from.
    EXPECT_TRUE(GameShortcutParams::Instance().Data.empty());
    EXPECT_FALSE(GameShortcutParams::Instance().RemoveCurrent || GameShortcutParams::Instance().AutomaticOpening);
}

}  // namespace
}  // namespace Brantel::Vovezur
