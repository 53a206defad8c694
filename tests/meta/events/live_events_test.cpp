/*
 * Exercises the live events from their time slots to what the player meets: which events happen,
 * which one is the daily event, what they boost, what they change in loot tables and the shop, and
 * how they are named. The tests of event behaviour put their own events into the game data with
 * UseEvents, then move the clock and process that data with ProcessAt, and query the manager last.
 * That order matters, because the processing works out the happening events and their overrides.
 * The day-by-day sweep reads the authored events instead, and the widget and schema tests at the
 * end use no game fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_managers.h"
#include "backend/gamedata/data_processor.h"
#include "core/gamedata/game_data_manager.h"
#include "json/json_api.h"
#include "json/validation/json_schema_generator.h"
#include "json/validation/json_schema_validator.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/live/screens/daily_event_name_widget.h"
#include "meta/events/live/screens/daily_event_tab.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/loot/loot_table_entry_data.h"
#include "meta/rewards/widgets/loot_table_visualization.h"
#include "meta/shop/products/product_group_data.h"
#include "meta/shop/shop_data.h"
#include "privacy/localization/localization_manager.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

// Gives the parsed moment the UTC kind, so that a literal names one moment whatever zone the test
// clock is set to.
DateTime At(std::string_view text) {
    return DateTime::TryParse(text).value().WithKind(DateTimeKind::Utc);
}

// The helpers work on the game data and managers shared through the fixture, so a test calls
// UseEvents before ProcessAt for its events to be seen.
class LiveEventsTest : public Testing::EconomyFixture {
protected:
    static LiveEventsManager& Events() { return AppManagers::LiveEvents(); }

    /// The game data's live events and their slots, in place of the authored ones.
    void UseEvents(std::string_view slots, std::string_view events) {
        // `slots` and `events` are member lists without their outer braces; the doubled braces in
        // the format strings become the JSON object around them.
        const Shared<SchedulerData> scheduler = Read<SchedulerData>(fmt::format(R"({{"timeSlots":{{{}}}}})", slots));
        // The slots are added to the scheduler's own, so the authored ones stay, and one with the
        // same id is replaced.
        for (const auto& [id, slot] : scheduler->TimeSlots) {
            GameData().Scheduler->TimeSlots.Set(id, slot);
        }
        // The whole collection is replaced, so no authored event mixes with the test's. The
        // configuration has to be written again with it: it makes `daily` the group of the daily
        // events and `characterThursday` the event that is named after its courier.
        GameData().LiveEvents = Read<LiveEventDataCollection>(fmt::format(
            R"({{"defaultEventsConfiguration":{{"dailyEventsGroup":"daily","characterThursdayEvent":"characterThursday"}},
                 "liveEvents":{{{}}}}})",
            events));
    }

    /// Processes the game data at that UTC moment, as the scheduler does when a slot starts or ends.
    void ProcessAt(std::string_view utc) {
        // The clock moves first, because the processing decides by the current time which events
        // happen.
        GoTo(At(utc));
        DataProcessor::ProcessData();
    }

    // Returns the ids in the order in which the manager gives the events. The tests compare whole
    // lists, so they check that this order follows the data as well as who is in it.
    static std::vector<std::string> Happening() {
        std::vector<std::string> ids;
        for (const auto& [id, instance] : Events().GetEventsHappening())
            ids.push_back(id);
        return ids;
    }

    // Finds the first currency entry with a maximum of at least 100000. That bound fits both the
    // authored jackpot of 100000 and the 1500000 that replaces it, so one helper serves before,
    // during and after an event. Null means that no entry is that large.
    static Shared<LootTableEntryData> Jackpot(std::string_view table) {
        for (const Shared<LootTableEntryData>& entry : GameData().LootTables->GetLootTableData(table)->Entries) {
            if (entry->Type == LootTableEntryType::Currency && entry->Max >= 100000) return entry;
        }
        return nullptr;
    }
};

/// A weekly slot from Monday 2024-03-04 and a one-off week.
constexpr auto kSlots = R"(
    "mondays":{"id":"mondays","startTime":"2024-03-04T00:00:00Z","duration":86400,
               "repeats":{"frequency":"Weekly","weekDay":"Monday"}},
    "week":{"id":"week","startTime":"2024-03-04T00:00:00Z","duration":604800},
    "lateWeek":{"id":"lateWeek","startTime":"2024-03-04T06:00:00Z","duration":86400})";

// On Monday 4 March at noon both `mondays` and `week` run, so four events happen; `empty` is among
// them although it has no entries. By 1 April the one-off week is long past, and the Monday slot's
// occurrence number picks the entry of `first`.
TEST_F(LiveEventsTest, HappeningEventsFollowTheirSlotsAndTakeTheOccurrencesEntriesInTurn) {
    UseEvents(kSlots, R"(
        "other":{"timeSlot":"week","groupId":"festivals","recurringData":[{}]},
        "first":{"timeSlot":"mondays","groupId":"daily","recurringData":[
            {"multipliers":[{"type":"Character","id":"orlo","value":2}]},
            {"multipliers":[{"type":"Character","id":"pell","value":2}]},
            {"multipliers":[{"type":"Character","id":"zuzka","value":2}]}]},
        "second":{"timeSlot":"mondays","groupId":"daily","recurringData":[{}]},
        "empty":{"timeSlot":"mondays","groupId":"daily"},
        "lost":{"timeSlot":"nowhere","groupId":"daily","recurringData":[{}]})");
    ProcessAt("2024-03-04T12:00:00Z");
    EXPECT_EQ(Happening(), (std::vector<std::string>{"other", "first", "second", "empty"}))
        << "an event whose slot is unknown never happens";
    // The ASSERT ends the test here if there is no daily event, before the next line dereferences
    // it.
    ASSERT_TRUE(Events().GetActiveDailyEvent());
    EXPECT_EQ(Events().GetActiveDailyEvent()->EventId, "first") << "the earlier of two daily events in the data";
    EXPECT_TRUE(Events().IsDailyEvent("second"));
    // `other` happens at the same moment but belongs to the group `festivals`.
    EXPECT_FALSE(Events().IsDailyEvent("other"));
    EXPECT_FALSE(Events().GetCurrentOccurrenceData("empty")) << "no entries, no occurrence data";

    // The fifth Monday is occurrence 4, which takes the second of three entries.
    ProcessAt("2024-04-01T12:00:00Z");
    // Occurrences count from zero: 4, 11, 18 and 25 March are 0 to 3, and 1 April is 4. With three
    // entries, 4 modulo 3 is 1, the entry for pell.
    EXPECT_EQ(Events().GetActiveDailyEvent()->TimeSlot.Occurrence, 4);
    ASSERT_TRUE(Events().GetEventCharacterMultiplierData("first"));
    EXPECT_EQ(Events().GetEventCharacterMultiplierData("first")->Id, "pell");
    EXPECT_EQ(AppManagers::ScoreMultiplier().GetCharacterEventMultiplierValue("pell", "first"), 2);
    // orlo belongs to the first entry, which is not this occurrence's. No event multiplier is
    // reported as 0, not as 1.
    EXPECT_EQ(AppManagers::ScoreMultiplier().GetCharacterEventMultiplierValue("orlo", "first"), 0);

    // The scheduler watches the events' slots: once Monday is over, the next frames process the game data again.
    GoTo(At("2024-04-02T12:00:00Z"));
    EXPECT_TRUE(Happening().empty());
    {
        const Testing::LogCapture log;
        EXPECT_FALSE(Events().GetActiveDailyEvent());
        EXPECT_TRUE(log.Contains("No time slot status found for daily event!"));
    }
    // The boost ends with the slot, although the event and its entries are still in the data.
    EXPECT_EQ(AppManagers::ScoreMultiplier().GetCharacterEventMultiplierValue("pell", "first"), 0);
    // An unknown id gives a status that is not happening.
    EXPECT_FALSE(Events().GetTimeStatusForEvent("unknown").Happening);
}

// Visits three moments. Monday 4 March has both the jackpot and the week's product. Tuesday has
// just the week, whose 604800 seconds are seven days and end at midnight on 11 March. Monday 11
// March has the jackpot again, without the week.
TEST_F(LiveEventsTest, AnEventsJackpotsAndProductsLastUntilTheProcessingAfterItEnds) {
    // `toOverride` describes the Coins entry of exactly 100000, and `toOverrideWith` takes its
    // place. `gala` and `galaAgain` add the same product, and `retired` names one that the shop
    // does not have.
    UseEvents(kSlots, R"(
        "jackpot":{"timeSlot":"mondays","groupId":"daily","recurringData":[{}],"lootTableOverrides":[
            {"lootTableId":"mysteryBox_loottable","toOverride":[{"type":"Currency","id":"Coins","min":100000,"max":100000}],
             "toOverrideWith":[{"type":"Currency","id":"Coins","weight":1,"min":1500000,"max":1500000}]}]},
        "gala":{"timeSlot":"week","recurringData":[{"addProductToGroup":[{"product":"board_comet_deluxe","group":"spotlight"}]}]},
        "galaAgain":{"timeSlot":"week","recurringData":[{"addProductToGroup":[{"product":"board_comet_deluxe","group":"spotlight"}]}]},
        "retired":{"timeSlot":"week","recurringData":[{"addProductToGroup":[{"product":"board_gone","group":"spotlight"}]}]})");
    // The group starts without products, so whatever it lists later was added by an event.
    const auto group = MakeShared<ProductGroupData>();
    group->Id = "spotlight";
    GameData().Shop->Groups.push_back(group);
    // The groups are collected after the push; the ASSERT then makes sure that the lookup by id
    // finds the new one, which the events need.
    GameData().Shop->CollectGroups();
    ASSERT_TRUE(GameData().Shop->GetProductGroup("spotlight"));

    {
        // The expectation has to exist before the processing, which is when `retired` is reported.
        const Testing::ExpectError unknown("adds the unknown product board_gone or group spotlight");
        ProcessAt("2024-03-04T12:00:00Z");
    }
    EXPECT_EQ(Jackpot("mysteryBox_loottable")->Max, 1500000);
    ASSERT_TRUE(Events().GetMegaJackpotRewardEntry("jackpot"));
    EXPECT_EQ(Events().GetMegaJackpotRewardEntry("jackpot")->Max, 1500000);
    EXPECT_FALSE(Events().GetSuperMegaJackpotRewardEntry("jackpot")) << "one override has no super jackpot";
    const ProductList& products = GameData().Shop->GetProductGroup("spotlight")->Products();
    ASSERT_EQ(products.size(), 1u) << "two events adding one product add it once";
    EXPECT_EQ(products.front()->Origin, ProductOrigin::Event);
    EXPECT_TRUE(Events().IsProductEvent("gala"));
    EXPECT_FALSE(Events().IsProductEvent("jackpot"));

    // Tuesday: the jackpot is back; the week's product stays.
    {
        // The week still runs on Tuesday, so the processing meets `retired` again and logs the
        // same error.
        const Testing::ExpectError unknown("board_gone");
        ProcessAt("2024-03-05T12:00:00Z");
    }
    // The authored entry has to return, or the next Monday would have no entry of 100000 left to
    // match.
    EXPECT_EQ(Jackpot("mysteryBox_loottable")->Max, 100000);
    EXPECT_FALSE(Events().GetMegaJackpotRewardEntry("jackpot"));
    EXPECT_EQ(GameData().Shop->GetProductGroup("spotlight")->Products().size(), 1u);

    // No error is expected this time: the week is over, so `retired` is not applied.
    ProcessAt("2024-03-11T12:00:00Z");
    EXPECT_EQ(Jackpot("mysteryBox_loottable")->Max, 1500000) << "the next Monday swaps it in again";
    EXPECT_TRUE(GameData().Shop->GetProductGroup("spotlight")->Products().empty());
}

// The rows must show the event's jackpot even for a table whose own entry still says 100000.
TEST_F(LiveEventsTest, TheBoxesContentsShowTheEventsJackpotInTheRarityOfTheEntryItReplaces) {
    UseEvents(kSlots, R"(
        "jackpot":{"timeSlot":"mondays","groupId":"daily","recurringData":[{}],"lootTableOverrides":[
            {"lootTableId":"mysteryBox_loottable","toOverride":[{"type":"Currency","id":"Coins","min":100000,"max":100000}],
             "toOverrideWith":[{"type":"Currency","id":"Coins","weight":1,"min":1500000,"max":1500000}]}]})");
    ProcessAt("2024-03-04T12:00:00Z");
    ASSERT_EQ(Events().GetLatestEventId(), "jackpot");
    // A table that the processing has not touched yet: its jackpot is rare, the replacement has no rarity of its own.
    const auto table = Read<LootTableData>(R"({"id": "mysteryBox_loottable", "entries": [
        {"type": "Currency", "id": "Coins", "weight": 1, "min": 100000, "max": 100000, "visualizationCategory": "Rare"},
        {"type": "Currency", "id": "Keys", "weight": 3, "min": 1, "max": 1, "visualizationCategory": "Uncommon"}]})");
    ASSERT_TRUE(table);
    std::vector<std::string> rows;
    // The weights are 1 and 3, so the chances are 0.25 and 0.75. Keys come first as Uncommon, and
    // the Coins follow because they take over Rare from the entry that they replace.
    for (const LootTableVisualEntry& entry : LootTableVisualizationHelper::GetLootTableVisualization(*table))
        rows.push_back(fmt::format("{} {} {:.2f}", entry.ID, entry.Max, entry.Chance));
    EXPECT_EQ(rows, (std::vector<std::string>{"Keys 1 0.75", "Coins 1500000 0.25"}));
}

// `characterThursday` and `bonusTuesday` sit on the Monday slot despite their names, so that all
// five events run at once and group and order decide between them, not time. orlo has multipliers
// in three events, pell in `quiet` alone.
TEST_F(LiveEventsTest, ACharactersMainEventAndTheNamesOfEvents) {
    UseEvents(kSlots, R"(
        "festival":{"timeSlot":"week","displayName":"liveEvents.festival_harbour.name","recurringData":[
            {"multipliers":[{"type":"Character","id":"orlo","value":2}]}]},
        "quiet":{"timeSlot":"week","recurringData":[{"multipliers":[{"type":"Character","id":"orlo","value":1},
                                                                   {"type":"Character","id":"pell","value":1}]}]},
        "characterThursday":{"timeSlot":"mondays","groupId":"daily","recurringData":[
            {"multipliers":[{"type":"Character","id":"orlo","value":3}]}]},
        "bonusTuesday":{"timeSlot":"mondays","groupId":"daily","recurringData":[{}]},
        "hunt":{"timeSlot":"lateWeek","recurringData":[{"characterSetSelection":{"set":"weekend_crew"}}]})");
    // `lateWeek` has been running since 06:00, so the hunt happens at noon as well.
    ProcessAt("2024-03-04T12:00:00Z");
    // The hunt affects its courier, and no board even of the same id.
    EXPECT_TRUE(Events().IsEventAffectingContent("hunt", TemporaryMultiplierType::Character, "orlo", ""));
    EXPECT_FALSE(Events().IsEventAffectingContent("hunt", TemporaryMultiplierType::Hoverboard, "orlo", ""));
    const Shared<CharacterData> orlo = GameData().Characters->GetCharacter("orlo");
    const Shared<CharacterData> pell = GameData().Characters->GetCharacter("pell");
    ASSERT_TRUE(orlo && pell);
    EXPECT_EQ(Events().GetMainEventForCharacter(*orlo), "characterThursday") << "a daily event comes first";
    EXPECT_EQ(Events().GetMainEventForCharacter(*pell), "quiet") << "else the last one in the data";

    const LocalizationManager& texts = AppManagers::Localization();
    EXPECT_EQ(Events().GetEventDisplayName("festival"), texts.GetString("liveEvents.festival_harbour.name"));
    EXPECT_EQ(Events().GetEventDisplayName("bonusTuesday"), texts.GetString("dailyEvents.bonusTuesday.fullName"))
        << "a daily event without a name key takes its full name";
    EXPECT_NE(Events().GetEventDisplayName("characterThursday").find(texts.GetString("characters.orlo.name")),
              std::string::npos)
        << "the Thursday event names its courier";
    EXPECT_EQ(Events().GetEventDisplayName("quiet"), "");
    bool bonus = false;
    // pell's main event is `quiet`, which has no name, so the general score bonus caption is
    // returned. `bonus` starts as false, so the check after this proves that the call set it.
    EXPECT_EQ(Events().GetEventName(pell.Get(), bonus), texts.GetString("ui.common.scoreBonusAllCaps"));
    EXPECT_TRUE(bonus);
    {
        // An unknown id gives an empty name too, but it is reported in the log.
        Testing::ExpectError error("No event found with key gone");
        EXPECT_EQ(Events().GetEventDisplayName("gone"), "");
    }
}

// The list of happening events is judged by the player's clock, the latest event and
// EventHappeningAt by UTC, so the two views can differ by the zone's offset.
TEST_F(LiveEventsTest, LiveEventsKeepThePlayersOwnTimeAndTheLatestEventKeepsUtc) {
    UseEvents(kSlots, R"(
        "early":{"timeSlot":"week","recurringData":[{}]},
        "same":{"timeSlot":"week","recurringData":[{}]},
        "late":{"timeSlot":"lateWeek","recurringData":[{}]})");
    // 07:00 in UTC+02:00 is 05:00 UTC: the local processing finds the slot that starts at 06:00, the UTC view not yet.
    TestClock().SetZone(TimeZone::Fixed(TimeSpan::FromHours(2)));
    ProcessAt("2024-03-04T05:00:00Z");
    EXPECT_EQ(Happening(), (std::vector<std::string>{"early", "same", "late"}));
    EXPECT_EQ(Events().GetLatestEventId(), "early") << "of two equal starts the earlier in the data";
    // The slot that started at 06:00 now has the later start. The moment is passed in, so the game
    // data need not be processed again.
    EXPECT_EQ(Events().GetLatestEventId(At("2024-03-04T06:30:00Z")), "late");

    // At an occurrence's very start nothing is happening yet.
    EXPECT_FALSE(Events().EventHappeningAt(At("2024-03-04T00:00:00Z")));
    ASSERT_TRUE(Events().EventHappeningAt(At("2024-03-04T00:00:01Z")));
    EXPECT_EQ(Events().EventHappeningAt(At("2024-03-04T00:00:01Z"))->EventId, "early");
}

// Reads the authored events, so UseEvents is not called. The status is asked for a moment that is
// passed in, which spares moving the clock through six years: 2191 days at three times each make
// 6573 moments.
TEST_F(LiveEventsTest, EveryDayFrom2025To2030HasItsDailyEventSoTheMenuNeverGoesWithoutOne) {
    // The authored week, from its first hours to its last, in every week of those years.
    std::vector<std::string> withoutEvent;
    for (DateTime day = DateTime::Utc(2025, 1, 1); day < DateTime::Utc(2031, 1, 1); day = day.AddDays(1)) {
        // 00:01, 12:00 and 23:54 (23.9 hours) probe both edges of the day and its middle, so a
        // slot that starts late or ends early shows up as a gap.
        for (const TimeSpan at : {TimeSpan::FromMinutes(1), TimeSpan::FromHours(12), TimeSpan::FromHours(23.9)}) {
            const bool found = std::ranges::any_of(GameData().LiveEvents->Events, [&](const auto& entry) {
                return Events().IsDailyEvent(entry.first) &&
                       SchedulerManager::GetTimeSlotStatus(entry.second->TimeSlot(), day + at).Happening;
            });
            if (!found) withoutEvent.push_back((day + at).ToString("yyyy-MM-dd HH:mm"));
        }
    }
    // GoogleTest builds the message only when the check fails, and then the list has a first
    // element for front().
    EXPECT_TRUE(withoutEvent.empty()) << withoutEvent.size() << " moments, the first " << withoutEvent.front();

    // The driver's default day, a Wednesday of 2025, has its spotlight, and asking for it logs nothing.
    ProcessAt("2025-01-15T12:00:00Z");
    // The capture begins after the processing, so it judges the queries alone.
    const Testing::LogCapture log;
    ASSERT_TRUE(Events().GetActiveDailyEvent());
    EXPECT_EQ(Events().GetActiveDailyEvent()->EventId, "bonusWednesday");
    EXPECT_FALSE(log.Contains("No time slot status found"));
}

// The tab is spawned inactive, so that the badge can be connected before the tab is first shown.
TEST_F(LiveEventsTest, TheDailyTabHidesItsTabsBadgeWhileShownAndPointsItAtTheNewEvent) {
    const Ref<SceneObject> tab = SpawnJson(R"({ "extends": "daily_event_tab", "active": false })");
    const Ref<DailyEventTab> panel = tab->GetComponent<DailyEventTab>();
    const Ref<BreadcrumbNotificationNode> badge =
        SceneObject::Create("badge")->AddComponent<BreadcrumbNotificationNode>();
    panel->SetNotification(badge);
    EXPECT_EQ(badge->NodePath(), InGameNotificationsHelper::NewDailyEventNotification());

    tab->SetActive(true);
    EXPECT_FALSE(badge->IsNodeEnabled());
    tab->SetActive(false);
    EXPECT_TRUE(badge->IsNodeEnabled()) << "the badge comes back once the tab is left";
}

// The last space decides, so a name of three words keeps two on the first line. A hyphen does not
// split, and an empty name gives two empty lines.
TEST(DailyEventNameWidgetTest, ANameSplitsAtItsLastSpaceAndOneWordGoesIntoBothLines) {
    struct Case {
        std::string name, first, second;
    };
    const std::vector<Case> cases = {
        {"Bonus Tuesday", "Bonus", "Tuesday"},
        {"Orlo's Big Thursday", "Orlo's Big", "Thursday"},
        {"Jackpot-Dienstag", "Jackpot-Dienstag", "Jackpot-Dienstag"},
        {"\u30b8\u30e3\u30c3\u30af\u30dd\u30c3\u30c8\u706b\u66dc\u65e5",
         "\u30b8\u30e3\u30c3\u30af\u30dd\u30c3\u30c8\u706b\u66dc\u65e5",
         "\u30b8\u30e3\u30c3\u30af\u30dd\u30c3\u30c8\u706b\u66dc\u65e5"},
        {"", "", ""},
    };
    for (const Case& test : cases) {
        const auto [first, second] = DailyEventNameWidget::SplitName(test.name);
        EXPECT_EQ(first, test.first) << test.name;
        EXPECT_EQ(second, test.second) << test.name;
    }
}

// A multiplier names what it boosts and by how much, and is written whole even while it boosts nothing.
TEST(LiveEventData, AMultiplierNeedsItsTypeItsIdAndAValueOfOneOrMore) {
    // The schema is generated from the type, so the test checks the rules that the type itself
    // declares. Path and message are joined so that a field's name is found in either.
    const auto violations = [](std::string_view json) {
        std::vector<std::string> found;
        for (const JsonSchemaViolation& violation : JsonSchemaValidator::Validate(
                 *JsonSchemaGenerator::Generate(TypeOf<TemporaryMultiplierData>()), JsonApi::DeserializeDom(json))) {
            found.push_back(violation.Path + ": " + violation.Message);
        }
        return found;
    };
    // 1 is the smallest value allowed; the last case below tries 0.
    EXPECT_THAT(violations(R"({"type":"Character","id":"orlo","value":1})"), testing::IsEmpty());
    const struct {
        const char* json;
        const char* violation;
    } cases[] = {
        {R"({"id":"orlo","value":2})", "type"},
        {R"({"type":"Character","value":2})", "id"},
        {R"({"type":"Character","id":"orlo"})", "value"},
        {R"({"type":"Character","id":"orlo","value":0})", "value"},
    };
    for (const auto& test : cases) {
        // Contains is met by one matching violation, so further ones for the same JSON do not fail
        // the case. `testing` is GoogleTest's namespace, `Testing` the project's own.
        EXPECT_THAT(violations(test.json), testing::Contains(testing::HasSubstr(test.violation))) << test.json;
    }
    // Writing does not apply the schema: the value 0, which validation rejects, is written out, as
    // is the empty id.
    EXPECT_EQ(JsonApi::Serialize(TemporaryMultiplierData{TemporaryMultiplierType::Hoverboard, "", 0}),
              R"({"type":"Hoverboard","id":"","value":0})");
}

}  // namespace
}  // namespace Brantel::Vovezur
