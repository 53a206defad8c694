/*
 * Checks the parts that challenge screens are built from, in three ways. Text, icon and score
 * helpers are called directly with changed challenge data; widgets are created with Show from a
 * short template description and then read by path; and the travel, tab, ad and join tests drive
 * the running game with its navigation, backend, ads and network. Much of the data they change is
 * the live instance or game data that the widgets read, so a change made before Initialize or
 * UpdateVisuals shows in the result. Frames have to run between a change and most checks on what
 * is visible.
 */
#include <gtest/gtest.h>

#include <ranges>
#include <string>
#include <vector>

#include "ads/placements/ad_placement_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/scene_loading.h"
#include "app/services/app_network.h"
#include "app/services/app_time.h"
#include "core/assets/image_loaders.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/claimable/claimable_entries.h"
#include "meta/challenges/claimable/coin_meter_widget.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/challenges/screens/common/challenge_header_widget.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/challenges/screens/common/event_item_views.h"
#include "meta/challenges/screens/common/player_indicator_tooltip.h"
#include "meta/challenges/screens/schemas/challenge_dropdown.h"
#include "meta/challenges/screens/schemas/challenge_tooltips.h"
#include "meta/challenges/screens/schemas/challenge_widget_color_schema.h"
#include "meta/challenges/screens/tab/challenge_tab.h"
#include "meta/challenges/screens/tiers/base_challenge_reward_widget.h"
#include "meta/challenges/screens/tiers/elite_challenge_widgets.h"
#include "meta/challenges/screens/travel/challenge_travel_widgets.h"
#include "meta/challenges/screens/widget/challenge_widget.h"
#include "meta/rewards/reward_display_content.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/device/network.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/ad_mediation_service.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "server/faults.h"
#include "server/local_backend.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/widgets_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/translate.h"
#include "ui/ui_manager.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/colors/color_schemas.h"

namespace Brantel::Vovezur {
namespace {

/// The booted game, with the challenge screens' templates on a canvas of their own.
class ChallengeScreensTest : public Testing::WidgetsFixture {
protected:
    // Gives a marker in parentheses where there is no text to read, so a failed comparison tells a
    // hidden object from one without a label. The label may sit on the object or below it, so a
    // path can stop at the container.
    std::string TextOf(std::string_view path) const {
        const Ref<SceneObject> object = Find(path);
        if (!object || !object->IsActiveInHierarchy()) return "(hidden)";
        const Ref<TextLabel> label = object->GetComponentInChildren<TextLabel>();
        return label ? label->Text() : "(no label)";
    }

    static ChallengeManager& Challenges() { return AppManagers::Challenges(); }
    // Looked up anew at each call, so it gives the instance the manager holds at that moment.
    static Shared<ChallengeInstanceData> Daily() {
        return Challenges().GetChallenge(ChallengeManager::DailyChallengeId);
    }
    static Shared<ChallengeInstanceData> CityTour() { return Challenges().GetChallenge("city_tour"); }
    // A reference into the loaded game data: what a test writes through it is what the helpers and
    // widgets read next. The id must be known, as the lookup's result is dereferenced.
    static ChallengeData& DataOf(std::string_view id) { return *GameDataManager::Instance().Challenges()->GetById(id); }
};

// With display data the popup flag picks between the two title keys. Without it the city's name is
// used, and when the city is unknown or empty the daily text is the last resort.
TEST_F(ChallengeScreensTest, TitlesFallBackFromTheirKeysToTheCityAndThenToTheDailyText) {
    ChallengeUIData both;
    both.PopupTitleKey = "ui.challengeCity.title";
    both.HeaderTitleKey = "ui.dailyChallenge.title";
    const std::string city = AppManagers::Cities().GetFeaturedOrBuiltInCityId();
    const std::string cityName = LocalizationHelper::GetCityName(city);
    struct Case {
        const ChallengeUIData* ui;
        std::string targetCity;
        bool popup;
        std::string expected;
    };
    // The first two rows differ in the flag alone, so they show which key it selects. The last two
    // reach the same text in two ways, by a city that does not exist and by no city at all.
    const Case cases[] = {
        {&both, city, true, "City Tour"},        {&both, city, false, "Daily Challenge"},
        {nullptr, city, false, cityName},        {nullptr, "nowhere", false, "Daily High Score"},
        {nullptr, "", true, "Daily High Score"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChallengeUIHelper::GetChallengeTitle(c.ui, c.targetCity, c.popup), c.expected)
            << c.targetCity << " popup " << c.popup;
    }
}

TEST_F(ChallengeScreensTest, EachIconTakesItsOwnSpriteThenTheHeaderSpriteThenTheCityIcon) {
    const Shared<ChallengeInstanceData> daily = Daily();
    ASSERT_TRUE(daily);
    // Held by reference, so the sprite changes below reach the helper without anything being set
    // again.
    ChallengeUIData& ui = *DataOf(ChallengeManager::DailyChallengeId).UI;
    const std::string cityIcon = AppManagers::Cities().GetCityIcon(daily->TargetCity);

    // With no header sprite, the loading screen still has a sprite of its own, while the other
    // three icons fall through to the city's.
    ui.HeaderSprite.clear();
    ui.LoadingScreenSprite = "icon_challenge_city";
    EXPECT_EQ(ChallengeUIHelper::GetLoadingScreenIconId(*daily), "icon_challenge_city");
    EXPECT_EQ(ChallengeUIHelper::GetHeaderIconId(*daily), cityIcon);
    EXPECT_EQ(ChallengeUIHelper::GetPopupIconId(*daily), cityIcon);
    EXPECT_EQ(ChallengeUIHelper::GetEventWidgetIconId(*daily), cityIcon);

    // The popup and header sprites differ on purpose, so each result shows which field it was read
    // from: the popup takes its own and the event widget borrows the header's.
    ui.HeaderSprite = "icon_challenge_daily";
    ui.PopupSprite = "icon_challenge_coinmeter";
    EXPECT_EQ(ChallengeUIHelper::GetPopupIconId(*daily), "icon_challenge_coinmeter");
    EXPECT_EQ(ChallengeUIHelper::GetEventWidgetIconId(*daily), "icon_challenge_daily");
    EXPECT_EQ(ChallengeUIHelper::GetHeaderIconId(*daily), "icon_challenge_daily");
}

TEST_F(ChallengeScreensTest, TheBannerAsksASummedChallengeOnlyForWhatIsLeft) {
    const Shared<ChallengeInstanceData> daily = Daily();
    ASSERT_TRUE(daily);
    // Created once and kept for the whole test. It reads the instance at each call, so later
    // changes of behaviour and score count.
    const ChallengeUIDataProvider provider(daily);
    daily->SuccessBehaviour = ChallengeSuccessBehaviour::Sum;
    daily->CurrentScore = 700;
    // Of 1000 points 700 are there, so the banner asks for 300.
    EXPECT_EQ(provider.GetObjectiveBannerArguments(1000), std::vector<std::string>{"300"});
    {
        // Nothing is left once the score equals the last goal: the target becomes 0 and the
        // provider logs this error. The inner scope limits the expectation to that one step.
        const Testing::ExpectError past("past the last tier's score");
        daily->CurrentScore = 1000;
        EXPECT_EQ(provider.GetTargetScore(1000), 0);
    }
    // A single run has to reach the whole goal, so the current score is not taken off and 12000
    // stays 12000, written with a thousands separator.
    daily->SuccessBehaviour = ChallengeSuccessBehaviour::SingleRun;
    EXPECT_EQ(provider.GetObjectiveBannerArguments(12000), std::vector<std::string>{"12,000"});
    EXPECT_EQ(provider.GetReviveScreenArguments(2500), std::vector<std::string>{"2,500"});

    // A scene's challenge record carries a provider for its challenge, and a new challenge gets a new one.
    const Shared<ChallengeInfo> info = ChallengeInfo::FromChallenge(daily);
    ASSERT_TRUE(ChallengeInfo::GetUIDataProvider(info.Get()));
    EXPECT_EQ(ChallengeInfo::GetUIDataProvider(info.Get())->Instance(), daily);
    // An empty record has no provider until a challenge is set on it; the provider it then gets
    // must point at that same instance.
    const Shared<ChallengeInfo> empty = ChallengeInfo::FromNothing();
    EXPECT_FALSE(ChallengeInfo::GetUIDataProvider(empty.Get()));
    ChallengeInfo::TrySetNewChallenge(empty.Get(), daily->ChallengeID, daily);
    EXPECT_EQ(ChallengeInfo::GetUIDataProvider(empty.Get())->Instance(), daily);
}

TEST_F(ChallengeScreensTest, TheLoadingBarNamesTheCityTravelledToOrElseItsOwnKeyOrElseThatItLoads) {
    const Shared<ChallengeInstanceData> daily = Daily();
    ASSERT_TRUE(daily);
    CitiesManager& cities = AppManagers::Cities();
    const Shared<CityEntry> loaded = cities.GetLoadedCity();
    const Shared<CityEntry> elsewhere = cities.GetCity("amberbay");
    // The test needs two different cities, one loaded and one not; if the loaded city were the
    // destination, there would be no travelling text to see.
    ASSERT_TRUE(loaded && elsewhere && loaded != elsewhere);
    ChallengeUIData& ui = *DataOf(daily->ChallengeID).UI;
    // Takes the challenge's own travelling keys out and remembers them, because they would win
    // over the city's text in the first two steps.
    const std::vector<std::string> keys = std::exchange(ui.TravelingToKeys, {});
    const std::string target = daily->TargetCity;

    daily->TargetCity = elsewhere->Id;
    // A new loading record is made for each check, after the instance was changed, so its text
    // reflects the city and keys set just before.
    EXPECT_EQ(ChallengeLoadingData(daily).GetLoadingBarText(),
              Strings::Replace(Translate(ChallengeLoadingData::TravelingToKey), "{0}",
                               LocalizationHelper::GetCityName(*elsewhere)));
    // A challenge of the city that is loaded already, or of none known, only loads.
    for (const std::string& city : {loaded->Id, std::string("nowhere")}) {
        daily->TargetCity = city;
        EXPECT_EQ(ChallengeLoadingData(daily).GetLoadingBarText(), Translate(ChallengeLoadingData::LoadingKey)) << city;
    }
    // Its own travelling text wins over the city's.
    daily->TargetCity = elsewhere->Id;
    ui.TravelingToKeys = {"ui.challenge.noChallenge"};
    EXPECT_EQ(ChallengeLoadingData(daily).GetLoadingBarText(), Translate("ui.challenge.noChallenge"));

    // Puts back the keys and the city, since both belong to live data and not to the test.
    ui.TravelingToKeys = keys;
    daily->TargetCity = target;
}

TEST_F(ChallengeScreensTest, EachTierCoversTheScoresUpToMidwayToTheNextAndTheLastToTwiceItsOwn) {
    // Borders lie halfway between neighbours: (100 + 200) / 2 = 150 and (200 + 400) / 2 = 300. The
    // first band starts at 0, and the last, having no neighbour above, ends at 2 * 400 = 800.
    const std::vector<ChallengeScoreBand> bands = ChallengeScoreBand::FromRequirements({100, 200, 400});
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_FLOAT_EQ(bands[0].Min, 0);
    EXPECT_FLOAT_EQ(bands[0].Max, 150);
    EXPECT_FLOAT_EQ(bands[1].Min, 150);
    EXPECT_FLOAT_EQ(bands[1].Max, 300);
    EXPECT_FLOAT_EQ(bands[2].Min, 300);
    EXPECT_FLOAT_EQ(bands[2].Max, 800);
    // A band includes its lower border and not its upper one, so a score right on a border belongs
    // to one band: 150 falls into the second and 300 no longer does.
    EXPECT_TRUE(bands[1].Holds(150));
    EXPECT_FALSE(bands[1].Holds(300));
    // Two tiers of one score share their border.
    const std::vector<ChallengeScoreBand> equal = ChallengeScoreBand::FromRequirements({500, 500});
    // The midpoint of 500 and 500 is 500, so the first band covers 0 to 500 and the second runs
    // from 500 to 1000.
    EXPECT_FLOAT_EQ(equal[0].Max, 500);
    EXPECT_FLOAT_EQ(equal[1].Min, 500);
    EXPECT_FLOAT_EQ(equal[1].Max, 1000);
}

TEST_F(ChallengeScreensTest, TheTravelButtonSaysPlayStartOrTheStageByTheChallengeAndItsAccess) {
    Show(R"("area": { "extends": "challenge_travel_area" })");
    ChallengeTravelWidget& travel = *Find("area")->GetComponent<ChallengeTravelWidget>();

    // The daily challenge has free access and no stage to name, so the button plainly says "Play".
    travel.Initialize(Daily(), false, "test");
    travel.UpdateVisuals(AccessState::FreeAccess);
    RunFrames(1);
    EXPECT_EQ(TextOf("freeTravel/face/label"), "Play");
    EXPECT_FALSE(Shown("purchase"));

    const Shared<ChallengeInstanceData> city = CityTour();
    ASSERT_TRUE(city);
    ASSERT_TRUE(city->IsStagedChallenge());
    // With this value the label reads stage 2 of 3. It is set before Initialize, so the widget
    // finds it in place when it builds its text.
    city->LastSeenGroupId = 1;
    travel.Initialize(city, false, "test");
    travel.UpdateVisuals(AccessState::FreeAccess);
    RunFrames(1);
    EXPECT_EQ(TextOf("freeTravel/face/label"), "Start stage 2/3");
    travel.UpdateVisuals(AccessState::TravelStarted);
    RunFrames(1);
    // Once travel has started, a different object takes over from the free button, so the free
    // label reads as hidden.
    EXPECT_TRUE(Shown("travel"));
    EXPECT_FALSE(Shown("freeTravel"));
    EXPECT_EQ(TextOf("freeTravel/face/label"), "(hidden)");
    travel.UpdateVisuals(AccessState::Disabled);
    RunFrames(1);
    // The disabled button keeps the stage text; it is another object than the free one and needs
    // its label filled too.
    EXPECT_EQ(TextOf("disabled/face/label"), "Start stage 2/3");

    {
        // This state has no button of its own: the widget logs the error and leaves all four
        // hidden, as the loop below checks.
        const Testing::ExpectError unknown("Unknown Challenge Access State!");
        travel.UpdateVisuals(AccessState::NotAvailable);
    }
    RunFrames(1);
    for (const char* button : {"freeTravel", "travel", "purchase", "disabled"})
        EXPECT_FALSE(Shown(button)) << button;
}

TEST_F(ChallengeScreensTest, TravellingGoesBackToTheMenuForTheDefaultChallengeOfNoCityAndThroughTheCrewForACrewedOne) {
    NavigationManager& views = NavigationManager::Instance();
    // The menu has to be up first, since it is what the first travel is expected to return to.
    ASSERT_TRUE(RunUntil([&] { return views.HasViewActive(ViewConfigIds::UiMainMenuView); }));
    Show(R"("area": { "extends": "challenge_travel_area" })");
    ChallengeTravelWidget& travel = *Find("area")->GetComponent<ChallengeTravelWidget>();

    // Opens another view over the menu, so that going back is a change that can be seen.
    views.QueueNavigation(ViewConfigIds::UiMissionsView);
    ASSERT_TRUE(RunUntil([&] { return views.HasViewActive(ViewConfigIds::UiMissionsView); }));
    travel.Initialize(Daily(), false, "test");
    travel.UpdateVisuals(AccessState::FreeAccess);
    travel.HandleTryToTravel();
    EXPECT_TRUE(RunUntil([&] { return !views.HasViewActive(ViewConfigIds::UiMissionsView); }));
    EXPECT_TRUE(views.HasViewActive(ViewConfigIds::UiMainMenuView));

    // The city tour names its crew, so travelling asks for one first.
    travel.Initialize(CityTour(), false, "test");
    travel.UpdateVisuals(AccessState::FreeAccess);
    travel.HandleTryToTravel();
    // Here the crew popup is what appears first; the test does not answer it and goes on to the
    // next case.
    EXPECT_TRUE(RunUntil([&] { return views.HasViewActive(ViewConfigIds::UiSelectCrewPopupView); }));

    // A default challenge set in the featured city loads its run there.
    ASSERT_FALSE(SceneLoading::Instance().Loading());
    const Shared<ChallengeInstanceData> featured = Daily();
    // Giving the daily challenge a target city is what sets this case apart from the first:
    // travelling now loads a scene instead of going back to the menu.
    featured->TargetCity = ChallengeInstanceData::DefaultCity;
    travel.Initialize(featured, false, "test");
    travel.UpdateVisuals(AccessState::FreeAccess);
    travel.HandleTryToTravel();
    // Checked without running a frame, so the load must already be under way when the call
    // returns.
    EXPECT_TRUE(SceneLoading::Instance().Loading());
}

TEST_F(ChallengeScreensTest, AHeaderWithoutItsElementsStillLoadsItsIconAndASubtitleKeyPrefersTheDaysOwnText) {
    Show(R"("header": { "extends": "challenge_header" })");
    ChallengeHeaderWidget& header = *Find("header")->GetComponent<ChallengeHeaderWidget>();
    const Shared<ChallengeInstanceData> daily = Daily();
    header.Initialize(daily);
    // With false the header hides its ribbon, score and timer, yet the badge icon is still
    // requested.
    header.UpdateVisuals(false);
    RunFrames(2);
    EXPECT_FALSE(Shown("ribbon"));
    EXPECT_FALSE(Shown("score"));
    EXPECT_FALSE(Shown("timer"));
    // Looks for the request alone, so the test need not wait for the picture to arrive.
    EXPECT_TRUE(Find("badge/icon")->GetComponent<ImageLoader>()->HasRequest());

    header.UpdateVisuals(true);
    RunFrames(2);
    EXPECT_EQ(TextOf("ribbon/title"), "Daily Challenge");
    EXPECT_TRUE(Shown("timer"));
    // The day's challenge may be summed or count its best run, so the expected caption follows the
    // instance.
    EXPECT_EQ(TextOf("score/caption"),
              daily->SuccessBehaviour == ChallengeSuccessBehaviour::Sum ? "Total score" : "High score");
    // The day's entry has a subtitle of its own; an entry without one takes the common text.
    const std::string own = AppManagers::Localization().GetString("ui." + daily->CurrentSetEntryID + ".subtitle");
    // Without a text of its own for today's entry, the next check could not tell that text from
    // the common one.
    ASSERT_FALSE(own.empty()) << daily->CurrentSetEntryID;
    EXPECT_EQ(TextOf("ribbon/subtitle"), own);
    // No subtitle exists under this id, so the header has to fall back to the common line.
    daily->CurrentSetEntryID = "daily_unknown";
    header.UpdateVisuals(true);
    RunFrames(1);
    EXPECT_EQ(TextOf("ribbon/subtitle"), "Reach the goals, claim the prizes");
}

// The header and its score line wear the challenge's header colours.
TEST_F(ChallengeScreensTest, AHeaderAndItsScoreTakeTheChallengesHeaderColours) {
    Show(R"("header": { "extends": "challenge_header" })");
    ChallengeHeaderWidget& header = *Find("header")->GetComponent<ChallengeHeaderWidget>();
    const Shared<ChallengeInstanceData> tour = CityTour();
    const Shared<ChallengeUIData> ui = Challenges().GetChallengeUIData(tour->ChallengeID);
    // A schema must be named, or there would be no challenge colours to compare with.
    ASSERT_TRUE(ui && !ui->HeaderColorSchema.empty());
    const Shared<ChallengeWidgetColorSchema> schema =
        UIManager::Instance()->Schemas().Get<ChallengeWidgetColorSchema>(ui->HeaderColorSchema);
    ASSERT_TRUE(schema);
    header.Initialize(tour);
    header.UpdateVisuals(true);
    RunFrames(2);
    // Each part takes a different field of the schema, so the parts are compared one by one rather
    // than against a single header colour.
    EXPECT_EQ(Find("ribbon")->GetComponent<Image>()->GetColor(), schema->BackgroundColor);
    EXPECT_EQ(Find("ribbon/subtitle")->GetComponent<TextLabel>()->GetColor(), schema->SecondaryText);
    EXPECT_EQ(Find("timer")->GetComponent<Image>()->GetColor(), schema->TimerColorData.Background);
    EXPECT_EQ(Find("score")->GetComponent<Image>()->GetColor(), schema->ScoreBg);
    EXPECT_EQ(Find("score/caption")->GetComponent<TextLabel>()->GetColor(), schema->ScoreText);
}

TEST_F(ChallengeScreensTest, TappingAMarkerTwiceClosesItsTooltipAndAnotherMarkerMovesIt) {
    // The two markers stand 400 units apart, so the later position check can tell which one the
    // tooltip is at.
    Show(R"("tip": { "extends": "challenge_player_tooltip" }, "a": { "size": 10, "at": [-200, 0] },
            "b": { "size": 10, "at": [200, 0] })");
    PlayerIndicatorTooltip& tooltip = *Find("tip")->GetComponent<PlayerIndicatorTooltip>();
    auto rival = MakeShared<ChallengeMetaPlayer>();
    rival->uid = "rival";
    rival->Score = 4321;
    auto me = MakeShared<ChallengeMetaPlayer>();
    me->uid = "me";
    me->IsMe = true;

    // The tooltip was showing nobody, so this first toggle opens it. The score of 4321 is written
    // as "4,321".
    tooltip.ToggleToolTip(rival, Find("a"));
    RunFrames(1);
    EXPECT_TRUE(Shown("tip"));
    EXPECT_EQ(TextOf("tip/score"), "4,321");
    // Another player while the tooltip is open changes its content and place in one step instead
    // of closing it.
    tooltip.ToggleToolTip(me, Find("b"));
    RunFrames(1);
    EXPECT_EQ(tooltip.ShownPlayer(), me);
    // The player's own marker reads "You"; no name was set on it.
    EXPECT_EQ(TextOf("tip/name"), "You");
    EXPECT_NEAR(Find("tip")->GetTransform().Position().x, Find("b")->GetTransform().Position().x, 0.01);
    // The same player again means close, and the tooltip forgets whom it showed, so a further
    // toggle would open it afresh.
    tooltip.ToggleToolTip(me, Find("b"));
    RunFrames(1);
    EXPECT_FALSE(Shown("tip"));
    EXPECT_FALSE(tooltip.ShownPlayer());
}

TEST_F(ChallengeScreensTest, AMultiplierEventItemShowsItsValueOnABadgeAndAnUnknownOneOnlyItsPicture) {
    Show(R"("cell": { "extends": "event_item_container" })");
    EventItemContainer& container = *Find("cell")->GetComponent<EventItemContainer>();
    auto multiplier = MakeShared<RewardItemData>();
    multiplier->Type = RewardType::EventItem;
    multiplier->ID = "HurdleMultiplier";
    multiplier->Value = 3;
    // The value of 3 goes onto the badge as "x3", and the name text stays hidden for a multiplier.
    container.SetData(multiplier);
    RunFrames(1);
    EXPECT_TRUE(Shown("cell/multiplier"));
    EXPECT_EQ(TextOf("cell/multiplier"), "x3");
    EXPECT_FALSE(Shown("cell/nameText"));

    auto unknown = MakeShared<RewardItemData>();
    unknown->Type = RewardType::EventItem;
    unknown->ID = "NoSuchItem";
    {
        // An id without event data is logged as an error, but the cell keeps its picture and
        // simply shows no name.
        const Testing::ExpectError missing("Missing EventRewardData ID : NoSuchItem");
        container.SetData(unknown);
    }
    RunFrames(1);
    EXPECT_TRUE(Shown("cell/icon"));
    EXPECT_FALSE(Shown("cell/nameText"));
}

TEST_F(ChallengeScreensTest, TheTabShowsTheCardWhileItsChallengeRunsAndTheClaimAllOnceItEndedUnclaimed) {
    // The three tabs start inactive, so that each can be given its challenge before it is switched
    // on for the first time.
    Show(R"("none": { "extends": "challenge_tab", "size": [1000, 1640], "active": false },
            "running": { "extends": "challenge_tab", "size": [1000, 1640], "active": false },
            "ended": { "extends": "challenge_tab", "size": [1000, 1640], "active": false })");
    // Initialize comes before SetActive, so the tab already knows its challenge when it becomes
    // active. The frames afterwards let it lay out its areas before the caller reads them.
    const auto open = [this](std::string_view name, Shared<ChallengeInstanceData> instance) -> ChallengeTab& {
        SceneObject& object = *Find(name);
        ChallengeTab& tab = *object.GetComponent<ChallengeTab>();
        tab.Initialize(std::move(instance), nullptr, nullptr, nullptr, true);
        object.SetActive(true);
        RunFrames(2);
        return tab;
    };

    // A challenge that is gone (an unknown id) shows the no-challenge area.
    EXPECT_EQ(open("none", nullptr).ShownArea(), ChallengeTab::BottomArea::NoChallenge);
    EXPECT_TRUE(Shown("none/body/none"));
    EXPECT_FALSE(Shown("none/body/challenge"));

    const Shared<ChallengeInstanceData> daily = Daily();
    EXPECT_EQ(open("running", daily).ShownArea(), ChallengeTab::BottomArea::Challenge);
    EXPECT_TRUE(Shown("running/body/challenge/coinMeter"));
    const Ref<ChallengeWidget> card = Find("running/body/challenge/card")->GetComponent<ChallengeWidget>();
    // One widget per reward tier; the index passed to the claim below picks the first.
    EXPECT_EQ(card->TierWidgets().size(), daily->GetRewardTiers().size());
    // A reached tier's claim reaches the disk with its rewards: written apart, a kill between them paid it again.
    daily->RewardTiers.front()->State = RewardState::Unclaimed;
    // The wallet and the challenge record have to be saved as one step, and the helper watches
    // both while the claim runs.
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().Challenge.Get()},
                          [&] { card->HandleClaimRewardClicked(0); });
    EXPECT_EQ(daily->RewardTiers.front()->State, RewardState::Claimed);

    // Ended with a tier reached and never claimed: the tab offers to collect it, and collecting pays it once.
    daily->RewardTiers.front()->State = RewardState::Unclaimed;
    // Ends the challenge at the present time, so the tab built next finds it over, with a reward
    // still open.
    daily->ForceExpire(AppCore::Time().UTCTime());
    ChallengeTab& ended = open("ended", daily);
    EXPECT_EQ(ended.ShownArea(), ChallengeTab::BottomArea::ClaimAll);
    EXPECT_TRUE(Shown("ended/body/claimAll"));
    // Taken after the first claim and before this one, so the comparison covers the collecting
    // alone. What the tier pays comes from its data, which is why the test asks for more coins and
    // not for a fixed sum.
    const int coins = Coins();
    // The tiers' claims reach the disk with their rewards: written apart, a kill between them lost the rewards.
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().Challenge.Get()}, [&] { ended.HandleClaimAllPressed(); });
    RunSeconds(3);
    EXPECT_GT(Coins(), coins);
    EXPECT_EQ(daily->RewardTiers.front()->State, RewardState::Claimed);
}

TEST_F(ChallengeScreensTest, LeavingTheTabWhileItsGroupIsAskedForKeepsNoReplyAndComingBackAsksAgain) {
    Show(R"("tab": { "extends": "challenge_tab", "size": [1000, 1640], "active": false })");
    SceneObject& object = *Find("tab");
    ChallengeTab& tab = *object.GetComponent<ChallengeTab>();
    tab.Initialize(Daily(), nullptr, nullptr, nullptr, true);
    // Recording has to be on before the tab is shown, as the request follows from that.
    Backend().Switches().StartRecording();
    // Holds the group reply back for a second, which leaves time to close the tab while the
    // request is still open.
    Backend().Switches().Add({.where = "/group", .delay = std::chrono::seconds(1)});
    object.SetActive(true);
    // The request must be on its way before the tab is left; otherwise no reply would come and the
    // checks below would pass without testing anything.
    ASSERT_TRUE(RunUntil([this] { return !Backend().Switches().Recorded("/group").empty(); }, 120));
    ASSERT_TRUE(Backend().Switches().WaitForRecorded("/group", 1, std::chrono::seconds(5)));

    // The reply comes after the tab was left: neither the tab nor the manager takes it into use.
    object.SetActive(false);
    // Takes the delay away for the request made on coming back. The two seconds that follow
    // outlast the one-second delay, so the late reply has had its time.
    Backend().Switches().Clear();
    RunSeconds(2);
    EXPECT_FALSE(tab.CachedGroup());
    EXPECT_FALSE(Challenges().GetCachedGroup(ChallengeManager::DailyChallengeId));

    object.SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return tab.CachedGroup() != nullptr; }, 600));
    // The tab and the manager must end up with the same group object, not with two replies of
    // their own.
    EXPECT_EQ(tab.CachedGroup(), Challenges().GetCachedGroup(ChallengeManager::DailyChallengeId));
}

TEST_F(ChallengeScreensTest, TheTabsBadgeFollowsItsChallengeAndHidesOnlyWhileTheTabIsShown) {
    Show(R"("tab": { "extends": "challenge_tab", "size": [1000, 1640], "active": false },
            "tabBadge": { "extends": "notification_badge" })");
    const Ref<BreadcrumbNotificationNode> badge = Find("tabBadge")->GetComponent<BreadcrumbNotificationNode>();
    SceneObject& object = *Find("tab");
    ChallengeTab& tab = *object.GetComponent<ChallengeTab>();
    // The badge is handed over before the tab is initialized and shown, so that it is there when
    // the tab ties it to its challenge.
    tab.SetNotification(badge);
    tab.Initialize(Daily(), nullptr, nullptr, nullptr, true);
    object.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(badge->NodePath(),
              InGameNotificationsHelper::NewChallengeAccessNotification(ChallengeManager::DailyChallengeId));
    // IsActiveSelf reads the badge's own switch, so a hidden parent could not be the cause.
    EXPECT_FALSE(badge->GetObject().IsActiveSelf()) << "the tab in view stands for its badge";

    // Leaving the tab gives the badge back to its button.
    object.SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(badge->GetObject().IsActiveSelf());
}

TEST_F(ChallengeScreensTest, TheIconTooltipFillsOneSlotPerItemAndHidesTheSpareOnes) {
    Show(R"("tip": { "extends": "challenge_icons_tooltip" })");
    const auto item = [](std::string title, std::string text) {
        auto data = MakeShared<InfoPopupItemData>();
        data->TitleKey = std::move(title);
        data->TextKey = std::move(text);
        data->Icon = "icon_coin";
        return data;
    };
    // Two items go into a tooltip that has a third slot, so e1 and e2 carry the texts in the given
    // order and e3 has to be switched off.
    Find("tip")->GetComponent<ChallengeIconTooltip>()->Initialize(ChallengeIconTooltip::CreateData(
        {item("ui.missions.title", "ui.common.yougot"), item("ui.missions.title", "ui.common.ok")}));
    RunFrames(2);
    EXPECT_EQ(TextOf("tip/e1/text"), Translate("ui.common.yougot"));
    EXPECT_EQ(TextOf("tip/e2/text"), Translate("ui.common.ok"));
    EXPECT_FALSE(Shown("tip/e3"));
}

TEST_F(ChallengeScreensTest, AGoalNoticeNamesItsChallengeUnlessItIsTheDefaultOne) {
    Show(R"("notice": { "extends": "dropdown_challenge" })");
    MilestoneDisplayData display;
    display.DropdownTextKey = "ui.missions.set_format";  // "Set {0}": its filler shows whether the title went in.
    // Fills the one notice again at each call and returns its text, so a result has to be compared
    // before or apart from the next call's.
    const auto shown = [&](std::string_view id) {
        const Shared<ChallengeData> challenge = GameDataManager::Instance().Challenges()->GetById(id);
        Find("notice")->GetComponent<ChallengeDropdownVisuals>()->Initialize(
            *ChallengeDropdownData::From(challenge, display));
        return Find("notice")->FindDescendant("text")->GetComponent<TextLabel>()->Text();
    };
    ASSERT_TRUE(DataOf(ChallengeManager::DailyChallengeId).Default);
    // For the default challenge the text is the translated string as it stands, with its
    // placeholder left in.
    EXPECT_EQ(shown(ChallengeManager::DailyChallengeId), Translate("ui.missions.set_format"));
    ASSERT_FALSE(DataOf("city_tour").Default);
    EXPECT_EQ(shown("city_tour"),
              AppManagers::Localization().FormatString("ui.missions.set_format",
                                                       ChallengeUIHelper::GetChallengeTitle(DataOf("city_tour"))));
    // Shows that the title really went in: had the formatting left the string alone, the
    // comparison above would still hold.
    EXPECT_NE(shown("city_tour"), Translate("ui.missions.set_format"));
}

TEST_F(ChallengeScreensTest, ACoinMeterSlotPlaysItsCompulsoryAdAsAChallengeRewardsAndOffersItsOptionalOne) {
    SceneObject& canvas = Show(R"("compulsory": { "extends": "challenge_coin_meter_slot" },
            "optional": { "extends": "challenge_coin_meter_slot" })");
    std::vector<int> claims;
    // Builds a slot that can be claimed, at 150 of 100 points. The multiplier also serves as the
    // index, so a claim tells the slots apart: 0 is the compulsory one and 2 the optional one.
    const auto slot = [&](std::string_view name, int multiplier) {
        auto entry = MakeShared<ClaimableEntry>();
        entry->Requirement = 100;
        entry->HasAds = true;
        entry->AdMultiplier = multiplier;
        const Ref<CoinMeterRewardWidget> widget = Find(name)->GetComponent<CoinMeterRewardWidget>();
        widget->Initialize(entry, 150, [&claims](int index) { claims.push_back(index); }, multiplier, nullptr);
        RunFrames(2);
        return widget;
    };
    // A capped placement would waive the compulsory video, and the wait for the ad below would
    // then find none.
    ASSERT_FALSE(AppManagers::AdPlacements().IsAdPlacementCapped(AdPlacementOptionsId::ChallengeReward));

    // A compulsory ad keeps the slot until the video has played; the slot's ad button asks the challenge placement.
    const Ref<CoinMeterRewardWidget> compulsory = slot("compulsory", 0);
    const Ref<AdsButtonWidget> button = Find("compulsory/ads/adsButton")->GetComponent<AdsButtonWidget>();
    ASSERT_TRUE(button->Placement());
    EXPECT_EQ(button->Placement()->AdPlacementID, AdPlacementOptionsId::ChallengeReward.Value);
    compulsory->OnRewardClicked();
    AdMediationService& network = AdMediationService::Instance();
    ASSERT_TRUE(RunUntil([&] { return network.OnScreen().has_value(); }, 60 * 20));
    EXPECT_TRUE(claims.empty()) << "nothing is given before the video";
    // Lets the simulated video play for its full time and a second more before the close is
    // reported, so that it counts as watched.
    RunSeconds(network.Simulate.watchSeconds + 1);
    network.ReportScreenClosed();
    EXPECT_TRUE(RunUntil([&] { return !claims.empty(); }, 60 * 5));
    EXPECT_EQ(claims, std::vector<int>{0});
    EXPECT_TRUE(compulsory->Entry()->Claimed);

    // An optional ad is offered first; declining it still gives the slot, unmultiplied.
    const Ref<CoinMeterRewardWidget> optional = slot("optional", 2);
    optional->OnRewardClicked();
    ASSERT_TRUE(RunUntil(
        [] { return NavigationManager::Instance().CurrentViewId() == ViewConfigIds::UiChallengeAdRewardPopupView; }));
    // Still the compulsory slot's claim and no other: the offer is open but has not been answered.
    EXPECT_EQ(claims.size(), 1u);
    // Gone before the screens' root, whose blocker the slots' ad buttons let go of as they go.
    canvas.Destroy();
    RunFrames(2);
}

/// A tier button as an owner fills it.
class FilledTierButton final : public AdEnabledChallengeTierWidget {
public:
    // Sets the inherited fields directly, in place of the setup an owner would do. It must run
    // before ButtonClicked, which acts on the tier, the callback and the anchors.
    void Fill(Shared<RewardTierData> tier, int index, Shared<ChallengeInstanceData> instance, TierCallback callback,
              Ref<SceneObject> anchor) {
        _rewardTier = std::move(tier);
        _tierIndex = index;
        _challengeInstance = std::move(instance);
        _callback = std::move(callback);
        // Copied here and moved on the next line; in the other order the anchor point could
        // receive an emptied reference.
        _tooltipAnchorPoint = anchor;
        _tooltipContainer = std::move(anchor);
    }
};

// A tier button answers by the tier's own state: a locked one explains its requirement, an unclaimed one without an
// ad goes to the owner with the unlock sound, one with an optional ad offers it first, a claimed one does nothing.
TEST_F(ChallengeScreensTest, ATierButtonExplainsALockedTierClaimsAnUnclaimedOneAndIgnoresAClaimedOne) {
    Object listener;
    int sounds = 0;
    // The listener object is the key for removing the handler again. The handler captures a local
    // counter by reference, so it has to be removed before the test ends.
    EventProvider::Audio_UnlockTier.AddListener(&listener, [&] { ++sounds; });
    const Ref<SceneObject> object = SceneObject::Create("tier");
    const Ref<FilledTierButton> button = object->AddComponent<FilledTierButton>();
    std::vector<int> claims;
    auto tier = MakeShared<RewardTierData>();
    tier->RequiredScore = 2500;
    button->Fill(tier, 3, Daily(), [&claims](int index) { claims.push_back(index); }, object);
    // The expected tooltip is the description for the daily challenge with the requirement filled
    // in as a formatted number.
    const std::string description = AppManagers::Localization().FormatString(
        LocalizationHelper::GetChallengeRewardDescription(ChallengeManager::DailyChallengeId, false),
        LocalizationExtensions::ToFormattedNumber(2500));

    struct Case {
        RewardState state;
        bool adRequired;
        int multiplier;
        std::vector<int> claims;
        int sounds;
        std::string tooltip;
    };
    // An unclaimed tier whose ad was seen behaves like one without an ad: claim 3 and one sound.
    // The row with the optional ad comes last because it leaves its offer open, which the check
    // after the loop waits for.
    const Case cases[] = {
        {RewardState::Locked, false, 0, {}, 0, description},
        {RewardState::Unclaimed, false, 0, {3}, 1, ""},
        {RewardState::Unclaimed_AdSeen, false, 0, {3}, 1, ""},
        {RewardState::Claimed, false, 0, {}, 0, Translate("ui.common.yougot")},
        {RewardState::Unclaimed, true, 2, {}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The list and the counter are shared by all rows, so both start anew; the tier is changed
        // in place because the button holds the same object.
        claims.clear();
        sounds = 0;
        tier->State = c.state;
        tier->AdRequired = c.adRequired;
        tier->OptionalMultiplier = c.multiplier;
        button->ButtonClicked();
        RunFrames(2);
        EXPECT_EQ(claims, c.claims);
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(button->GetTooltipText(), c.tooltip);
    }
    // The offer does not appear within the two frames of the loop for certain, so it is waited for
    // here, and the claim list must still be empty then.
    EXPECT_TRUE(RunUntil([] {
        return NavigationManager::Instance().CurrentViewId() == ViewConfigIds::UiChallengeAdRewardPopupView;
    })) << "an optional ad is offered before the claim";
    EXPECT_TRUE(claims.empty());
    EventProvider::Audio_UnlockTier.RemoveListeners(&listener);
    object->Destroy();
    RunFrames(2);
}

// The join button of the elite header runs its handler once a tap: offline, the player is warned once and nothing is
// joined.
TEST_F(ChallengeScreensTest, TheEliteJoinButtonOfflineWarnsOnceAndJoinsNothing) {
    Show(R"("header": { "extends": "challenge_elite_header" })");
    const Ref<EliteChallengeHeaderWidget> header = Find("header")->GetComponent<EliteChallengeHeaderWidget>();
    // The joined handler does nothing, since the test looks at the warning and at the instance
    // instead.
    header->Initialize(Daily(), [] {});
    Object listener;
    int warnings = 0;
    EventProvider::Ui_UserWarning.AddListener(&listener, [&](const auto&) { ++warnings; });
    Network::SetOffline(true);
    // The game's own view of the network follows the device with a delay, so the tap has to wait
    // until it has noticed.
    ASSERT_TRUE(RunUntil([] { return !AppCore::Network().IsAvailable(); }, 60 * 60));
    Find("header/eligible/online/join")->GetComponent<SimpleButton>()->OnClick();
    EXPECT_EQ(warnings, 1);
    // Some days have no elite part; then there is nothing that could have been joined, and the
    // check passes.
    const Shared<EliteChallengeInstanceData>& elite = Daily()->EliteChallenge;
    EXPECT_FALSE(elite && elite->Participating);
    EventProvider::Ui_UserWarning.RemoveListeners(&listener);
    // Brings the connection back and waits until the game has noticed, so the test does not end
    // offline.
    Network::SetOffline(false);
    ASSERT_TRUE(RunUntil([] { return AppCore::Network().IsAvailable(); }, 60 * 60));
}

}  // namespace
}  // namespace Brantel::Vovezur
