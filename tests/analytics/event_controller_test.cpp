/*
 * Feeds game events and direct handler calls to the analytics event controller in a booted game,
 * and compares its two outputs: the records for the mobile SDK and the rows that the game's own
 * pipeline brings to the backend's database. SetUp listens to the analytics manager and notes the
 * newest backend row, so that tests look only at what they cause. Sdk reads the records caught in
 * memory, while Own first sends the event log and then queries the database. Feature toggles in
 * the game data silence the own pipeline, not the SDK. The last tests build shared feature events
 * and parameter blocks directly.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_event_controller.h"
#include "analytics/analytics_manager.h"
#include "analytics/features/ad_meter_shared_event.h"
#include "analytics/features/calendar_shared_event.h"
#include "analytics/features/challenges_shared_event.h"
#include "analytics/features/feature_event_extensions.h"
#include "analytics/features/shared_feature_base_event.h"
#include "analytics/run/analytics_helper.h"
#include "app/app_managers.h"
#include "backend/gamedata/general_data.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/variables/variable_provider.h"
#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_service.h"
#include "libs/analytics/generated/feature_events.h"
#include "libs/analytics/persistent_event_log.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/collections/collections_manager.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/calendar_model.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/progress/missions/mission_condition.h"
#include "meta/progress/missions/mission_target.h"
#include "meta/progress/missions/missions_model.h"
#include "meta/progress/quests/quest_model.h"
#include "meta/rewards/box_opened_event_data.h"
#include "meta/rewards/reward_item_data.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/revive/revive_choice_type.h"
#include "runner/session/screens/revive_choice_info.h"
#include "server/database.h"
#include "server/local_backend.h"
#include "tests/support/game/game_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using Vovezur::Analytics::AnalyticsEventController;
using Vovezur::Analytics::RunEndedReason;
namespace Generated = Brantel::Analytics::Generated;
using testing::ElementsAre;

/// One record as the mobile SDK got it.
struct SdkRecord {
    std::string name;
    RawParameters parameters;

    // Returns null for a key that the event did not write, otherwise a pointer into this record's
    // parameters, valid as long as they are unchanged.
    const RawValue* Find(std::string_view key) const {
        for (const auto& [name, value] : parameters) {
            if (name == key) return &value;
        }
        return nullptr;
    }
    // For keys that must be there with this very type: std::get throws std::bad_variant_access for
    // a value of another type, so a number sent as text fails the test.
    int64_t Integer(std::string_view key) const { return std::get<int64_t>(*Find(key)); }
    std::string Text(std::string_view key) const { return std::get<std::string>(*Find(key)); }
    // Keeps the order in which the event wrote its parameters, which the check of the meter's keys
    // relies on.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [name, value] : parameters) {
            keys.push_back(name);
        }
        return keys;
    }
};

class EventControllerTest : public GameFixture {
protected:
    // The order matters: what booting has queued is sent first, and only then is the newest row
    // noted, so those events are not counted as the test's own.
    void SetUp() override {
        Boot();
        // Name and parameters are taken out here, so nothing depends on the event living on after
        // the callback.
        AppManagers::Analytics().OnEvent.Add(
            &_listener, [this](AnalyticsDataEvent* event) { _sdk.push_back({event->Name, event->Raw()}); });
        Flush();
        _seenRows = BackendRows();
    }

    AnalyticsEventController& Controller() { return AnalyticsEventController::Instance(); }

    std::vector<SdkRecord> Sdk(std::string_view name) const {
        std::vector<SdkRecord> found;
        for (const SdkRecord& record : _sdk) {
            if (record.name == name) found.push_back(record);
        }
        return found;
    }

    /// The custom block of each event of that name that reached the backend since the test began, in order.
    std::vector<nlohmann::json> Own(std::string_view name) {
        Flush();
        std::vector<nlohmann::json> found;
        Backend().WithDatabase([&](Server::Database& database) {
            // Events with equal timestamps come in the order in which they were stored.
            for (const Server::Row& row : database.Query("SELECT event_name, body, rowid FROM analytics_events "
                                                         "ORDER BY event_timestamp, rowid")) {
                // Rows up to the mark were there before the test began.
                if (row[2].Integer() <= _seenRows || row[0].Text() != name) continue;
                // An event without a custom block gives an empty object, so it still counts in the
                // size of the result.
                found.push_back(nlohmann::json::parse(row[1].Text()).value("custom", nlohmann::json::object()));
            }
        });
        return found;
    }

    // Takes effect on the loaded game data, so a test can switch a family of events off and on
    // between two calls.
    static void SetToggle(const std::string& id, bool enabled) {
        FeatureToggleEntry entry;
        entry.Enabled = enabled;
        GameDataManager::Instance().General()->FeatureToggles[id] = entry;
    }

    // The controller ends a run only while this variable is true, so a test has to set it before
    // reporting hits.
    static void SetInPlayState(bool playing) {
        VariableProvider::GetBool(BoolVariableId::IsInPlayState)->SetValue(playing);
    }

private:
    /// Lets the queued appends reach the log, and then sends all of it.
    void Flush() {
        using Brantel::Analytics::AnalyticsManager;
        (void)RunUntil([] { return false; }, 10);
        // Asks for a send at each check until the log is empty. The frames run before it matter:
        // with appends still queued the log could look empty and the wait would end too early.
        ASSERT_TRUE(RunUntil(
            [] {
                AnalyticsManager::FlushEventsToServer();
                return !AnalyticsManager::Service()->EventLog()->HasData();
            },
            1200));
    }

    // The highest row id rather than a number of rows, as Own compares ids with it.
    int64_t BackendRows() {
        int64_t rows = 0;
        Backend().WithDatabase([&](Server::Database& database) {
            for (const Server::Row& row : database.Query("SELECT MAX(rowid) FROM analytics_events")) {
                // MAX over an empty table still gives one row, holding NULL.
                rows = row[0].IsNull() ? 0 : row[0].Integer();
            }
        });
        return rows;
    }

    // The owner under which the subscription to OnEvent is made.
    Object _listener;
    std::vector<SdkRecord> _sdk;
    // The newest row id at the end of SetUp; 0 if the table was empty.
    int64_t _seenRows = 0;
};

TEST_F(EventControllerTest, ARunEndsOnceAndTheGameCountsItsRunsAndRevives) {
    SetInPlayState(true);
    EventProvider::State_GameStartedRun.DispatchEvent();
    // A crash by a moving train is followed by the plain hit of the same crash.
    EventProvider::Game_CharacterHitByMovingTrain.DispatchEvent();
    // The train has already ended the run, so this hit must add no second run_finished.
    EventProvider::Game_CharacterHit.DispatchEvent();
    auto revived = MakeShared<ReviveChoiceInfo>();
    revived->Choice = ReviveChoiceType::Key;
    // An accepted revive goes on with the same game in a new run, which is why the stumble below
    // ends run 2 of one game.
    revived->Revived = true;
    EventProvider::ReviveChoiceMade.DispatchEvent(ReviveChoiceEventInfo{revived, true});
    EventProvider::Game_CharacterStumbledTwice.DispatchEvent();
    // Left at its defaults and sent with false: the offer counts, but no run follows it.
    auto declined = MakeShared<ReviveChoiceInfo>();
    EventProvider::ReviveChoiceMade.DispatchEvent(ReviveChoiceEventInfo{declined, false});
    SetInPlayState(false);
    // A quit back in the menu ends no run.
    Controller().HandleRunFinished(RunEndedReason::Quit);
    EventProvider::State_GameEndedRun.DispatchEvent();

    const std::vector<SdkRecord> runs = Sdk("run_finished");
    // Five possible ends were reported, two of them real: the train's hit and the stumble.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Text("end_reason"), "Hit");
    EXPECT_EQ(runs[1].Text("end_reason"), "Stumble");
    EXPECT_EQ(runs[1].Integer("run_no"), 2);
    EXPECT_EQ(Sdk("game_started").size(), 1u);
    // Both offers are reported to the SDK, the accepted one and the declined one, while the own
    // pipeline has one game_continue for the accepted one.
    EXPECT_EQ(Sdk("revive_offered").size(), 2u);

    EXPECT_EQ(Own("game_start").size(), 1u);
    const std::vector<nlohmann::json> finishes = Own("run_finish");
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_EQ(finishes[0]["end_reason"], "Hit");
    EXPECT_EQ(finishes[1]["run_no"], 2);
    EXPECT_EQ(Own("game_continue").size(), 1u);
    const std::vector<nlohmann::json> games = Own("game_finish");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0]["revives"], 1);
    EXPECT_EQ(games[0]["fps_01perc_low"], -1.0);
}

// Runs the same handlers with two toggles off. The second hit shows that the guard against ending
// a run twice does not depend on the own pipeline.
TEST_F(EventControllerTest, WithTheRunAndEconomyTogglesOffOnlyTheSdkHearsAndARunStillEndsOnce) {
    SetToggle("analytics_run_events", false);
    SetToggle("analytics_economy_events", false);
    SetInPlayState(true);
    Controller().HandleGameStarted();
    Controller().HandleRunEventHit();
    Controller().HandleRunEventHit();
    Controller().HandleRewardsReceived({RewardItemData::Create(RewardType::Currency, "Coins", 5)},
                                       DetailedRewardOrigin(RewardOrigin::Mission));
    SetInPlayState(false);
    // Switched on again before Own sends the log, so the empty results below mean that the events
    // were dropped and not just held back.
    SetToggle("analytics_run_events", true);
    SetToggle("analytics_economy_events", true);

    EXPECT_EQ(Sdk("game_started").size(), 1u);
    EXPECT_EQ(Sdk("run_finished").size(), 1u);
    EXPECT_TRUE(Own("game_start").empty());
    EXPECT_TRUE(Own("run_finish").empty());
    EXPECT_TRUE(Own("ecn_item_free").empty());
}

TEST_F(EventControllerTest, WithItsToggleOffAFeatureStillReachesTheSdkAndNotTheOwnPipeline) {
    // The value reached is read from the collections and not passed to the handler, so it is set
    // apart from the required 150.
    AppManagers::Collections().SetCollectionPoints(120);
    SetToggle("analytics_feature_events", false);
    Controller().HandleCollectionMeterUnlocked(2, 5, 150);
    SetToggle("analytics_feature_events", true);
    // The same call as before, now with the toggle on: the SDK has two records in the end, the own
    // pipeline one.
    Controller().HandleCollectionMeterUnlocked(2, 5, 150);

    const std::vector<SdkRecord> sdk = Sdk("feature_rw_unlock");
    ASSERT_EQ(sdk.size(), 2u);
    EXPECT_EQ(sdk[0].Text("feature_id"), "collectionMeter");
    // The last tier's index rather than the number of tiers: 5 tiers give 4.
    EXPECT_EQ(sdk[0].Integer("tiers"), 4);
    EXPECT_EQ(sdk[0].Integer("req_reach_val"), 120);

    const std::vector<nlohmann::json> own = Own("feature_rw_unlock");
    ASSERT_EQ(own.size(), 1u);
    const nlohmann::json& unlock = own[0];
    EXPECT_EQ(unlock["feature_id"], "collectionMeter");
    EXPECT_EQ(unlock["feature_sub_id"], "default");
    EXPECT_EQ(unlock["tiers"], 4);
    EXPECT_EQ(unlock["tier_no"], 2);
    EXPECT_EQ(unlock["req_type"], "CollectionPoints");
    EXPECT_EQ(unlock["req_reach_val"], 120);
    EXPECT_EQ(unlock["req_val"], 150);
    // The running season's id; without one the key is there, and null.
    ASSERT_TRUE(unlock.contains("season_id"));
    const std::optional<std::string> season = AppManagers::SeasonHunt().GetSeasonIdIfExists();
    EXPECT_EQ(unlock["season_id"], season ? nlohmann::json(*season) : nlohmann::json());
}

TEST_F(EventControllerTest, ACompletedQuestReportsItsProgressAsReachedAndItsGoalAsRequired) {
    QuestObjectiveEntry entry;
    entry.CompletionKey = "q1";
    entry.Target = MissionTarget::BeatHighScore;
    entry.Goal = 5;
    // Past the goal on purpose: 7 against 5 shows that the progress is not cut to the goal and
    // that the two fields are not swapped.
    entry.CurrentProgress = 7;
    Controller().HandleQuestCompleted(entry);
    Controller().HandleQuestClaimed(entry);

    for (const std::string_view name : {"feature_rw_unlock", "feature_rw_claim"}) {
        const std::vector<SdkRecord> sdk = Sdk(name);
        ASSERT_EQ(sdk.size(), 1u) << name;
        // Made of the completion key, the target's name and the goal, which keeps apart quests
        // that share a target.
        EXPECT_EQ(sdk[0].Text("feature_sub_id"), "q1_BeatHighScore_5");
        EXPECT_EQ(sdk[0].Integer("req_reach_val"), 7) << name;
        EXPECT_EQ(sdk[0].Integer("req_val"), 5) << name;
        const std::vector<nlohmann::json> own = Own(name);
        ASSERT_EQ(own.size(), 1u) << name;
        EXPECT_EQ(own[0]["req_reach_val"], 7) << name;
        EXPECT_EQ(own[0]["req_val"], 5) << name;
    }
}

TEST_F(EventControllerTest, PermanentUnlocksSendTheBoardAbilityCountAsItIs) {
    BoardsInventoryModel& boards = *AppManagers::Profiles().Current()->Boards;
    for (const char* board : {"plain_a", "plain_b", "plain_c"}) {
        boards.AddBoard(board, BoardUpgradeIdentifier::DefaultBoardUpgrade);
    }
    // Taken from the model rather than written as a number, so the check holds whatever boards the
    // profile starts with.
    const int abilities = boards.NumberOfOwnedBoardUpgrades();
    Controller().HandleBoardPermanentlyUnlocked(BoardUpgradeIdentifier("plain_c", "default"), RewardOrigin::Shop);
    Controller().HandleCharacterPermanentlyUnlocked(CharacterOutfitIdentifier("hero", "winter"), RewardOrigin::Mission);

    const std::vector<SdkRecord> sdk = Sdk("permanently_unlocked");
    ASSERT_EQ(sdk.size(), 2u);
    EXPECT_EQ(sdk[0].Text("item_type"), "Board");
    // The board's id alone, without the upgrade that was passed along with it.
    EXPECT_EQ(sdk[0].Text("item_id"), "plain_c");
    EXPECT_EQ(sdk[0].Integer("board_abilities"), abilities);
    EXPECT_GE(sdk[0].Integer("board_abilities"), 0);
    EXPECT_EQ(sdk[1].Text("item_type"), "Outfit");
    // An outfit is named by character and outfit, joined with a dot.
    EXPECT_EQ(sdk[1].Text("item_id"), "hero.winter");
    EXPECT_EQ(sdk[1].Text("source"), "Mission");
    const std::vector<nlohmann::json> own = Own("permanently_unlocked");
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]["board_abilities"], abilities);
}

TEST_F(EventControllerTest, EconomyHandlersSkipPurchasesLossesAndUnknownOrigins) {
    const RewardList coins{RewardItemData::Create(RewardType::Currency, "Coins", 50)};
    // What comes out of a box is not reported as a free item, so of these two calls only the one
    // for the mission reaches ecn_item_free.
    Controller().HandleRewardsReceived(coins, DetailedRewardOrigin(RewardOrigin::Box));
    Controller().HandleRewardsReceived(coins, DetailedRewardOrigin(RewardOrigin::Mission));
    // A negative amount is a loss, and the call after it has an origin that names no source;
    // neither gives a currency_received record.
    Controller().TrackCurrencyReceived(CurrencyType::Coins, -20, DetailedRewardOrigin(RewardOrigin::Shop));
    Controller().TrackCurrencyReceived(CurrencyType::Coins, 20, DetailedRewardOrigin(RewardOrigin::Default));
    DetailedRewardOrigin long_(RewardOrigin::Mission);
    // Long enough that the origin's name and the context together do not fit the SDK's text limit.
    long_.AddContext(std::string(95, 'x'));
    Controller().TrackCurrencyReceived(CurrencyType::Coins, 20, long_);
    Controller().HandleBoxOpened(BoxOpenedEventData{"mystery_box", RewardOrigin::Pickup, nullptr});

    const std::vector<SdkRecord> received = Sdk("currency_received");
    ASSERT_EQ(received.size(), 1u);
    // The context would take the text to the SDK's limit, so the origin's name stands alone.
    EXPECT_EQ(received[0].Text("source"), "Mission");
    ASSERT_EQ(Sdk("box_opened").size(), 1u);
    // The pickup origin goes out under another name, Run.
    EXPECT_EQ(Sdk("box_opened")[0].Text("source"), "Run");

    const std::vector<nlohmann::json> free = Own("ecn_item_free");
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0]["source"], "Mission");
    // 50 is the amount of HandleRewardsReceived. The 20 coins tracked above went to the SDK only.
    EXPECT_EQ(free[0]["itm_acquired"]["Coins"], 50);
    // Outside a run a buy carries no run or game number.
    const std::vector<nlohmann::json> buys = Own("ecn_item_buy");
    ASSERT_EQ(buys.size(), 1u);
    // Opening a box counts as using one up, so it appears in the own pipeline as a buy paid with
    // the box.
    EXPECT_EQ(buys[0]["itm_use"]["mystery_box"], 1);
    EXPECT_FALSE(buys[0].contains("run_no"));
}

TEST_F(EventControllerTest, SeasonTokensGivenAsARewardAreReportedBeforeTheyCount) {
    SeasonHuntModel& model = *AppManagers::Profiles().Current()->SeasonHunt;
    model.CollectedTokens = 10;
    size_t reportedWhenCounted = 0;
    Object listener;
    // Called when the tokens are counted, and notes how many currency records exist at that
    // moment; 1 means that the report went first.
    AppManagers::SeasonHunt().OnGainedHuntTokens.Add(
        &listener, [&](int) { reportedWhenCounted = Sdk("currency_received").size(); });
    AppManagers::SeasonHunt().GiveSeasonTokens(25, DetailedRewardOrigin(RewardOrigin::Mission));

    const std::vector<SdkRecord> received = Sdk("currency_received");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(reportedWhenCounted, 1u);
    // 10 held before and 25 given make 35, though the model still stood at 10 when the record was
    // made.
    EXPECT_EQ(received[0].Integer("currency_received"), 25);
    // The total that the tokens make, counted before they are added.
    EXPECT_EQ(received[0].Integer("currency_balance_after"), 35);
    EXPECT_EQ(received[0].Text("source"), "Mission");
    EXPECT_EQ(model.CollectedTokens, 35);
}

TEST_F(EventControllerTest, MissionSkipsNameTheirItemWithAndWithoutSpaces) {
    MissionEntry mission;
    mission.Target = MissionTarget::BeatHighScore;
    mission.Condition = MissionCondition::SingleRun;
    mission.Goal = 50;
    Controller().HandleMissionPurchased(mission);
    const std::vector<SdkRecord> spent = Sdk("currency_spent");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].Text("product_type"), "MissionSkip");
    // The two outputs spell the same mission differently: the SDK's text has a space after the
    // first comma, the own pipeline's key has none. Each spelling is checked as it stands.
    EXPECT_EQ(spent[0].Text("product_id"), "BeatHighScore, SingleRun,50");
    const std::vector<nlohmann::json> buys = Own("ecn_item_buy");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_TRUE(buys[0]["itm_acquired"].contains("BeatHighScore,SingleRun,50"));
}

TEST_F(EventControllerTest, SharedFeatureEventsTakeTheirTiersClaimTypesAndRequirements) {
    CalendarInstanceData calendar;
    calendar.CalendarID = "week";
    // Seven days, so the last tier index is 6.
    calendar.DailyRewardStates.resize(7);
    const auto late = CalendarSharedEvent::AsClaim(calendar, CalendarClaimMethod::LateCurrency, 3);
    const SdkRecord lateRecord{late->Name, late->Raw()};
    EXPECT_EQ(lateRecord.Integer("tiers"), 6);
    EXPECT_EQ(lateRecord.Integer("claim_type"), 4);
    const auto mega = CalendarSharedEvent::AsMegaRewardClaim(calendar, CalendarClaimMethod::LateAds, 5);
    const SdkRecord megaRecord{mega->Name, mega->Raw()};
    // The mega reward has a fixed tier number of its own, and the day passed in, 5, does not show
    // in it.
    EXPECT_EQ(megaRecord.Integer("tier_no"), 999);
    EXPECT_EQ(megaRecord.Integer("claim_type"), 1);

    ChallengeInstanceData challenge;
    challenge.ChallengeID = "daily";
    challenge.CurrentSetEntryID = "set1";
    challenge.CurrentScore = 900;
    challenge.SuccessParameter = ChallengeSuccessParameter::CoinsRunning;
    // The elite event below is built from the same challenge and needs this part of it.
    challenge.EliteChallenge = MakeShared<EliteChallengeInstanceData>();
    challenge.EliteChallenge->Id = "daily_elite";
    auto tier = MakeShared<RewardTierData>();
    tier->RequiredScore = 500;
    tier->AdRequired = true;
    tier->OptionalMultiplier = 2;
    challenge.RewardTiers = {tier};
    const auto claim = ChallengesSharedEvent::AsClaim(challenge, *tier, 0, 1);
    const SdkRecord claimed{claim->Name, claim->Raw()};
    // The tier requires an ad and has an optional multiplier as well; the claim type for this pair
    // is 3.
    EXPECT_EQ(claimed.Integer("claim_type"), 3);
    // The success parameter CoinsRunning is reported under the shorter name Coins.
    EXPECT_EQ(claimed.Text("req_type"), "Coins");
    const auto elite = EliteChallengesSharedEvent::AsUnlock(challenge, *tier, 1);
    const SdkRecord eliteRecord{elite->Name, elite->Raw()};
    const std::vector<std::string> keys = eliteRecord.Keys();
    // An elite challenge leaves these keys out altogether instead of sending them empty.
    for (const char* absent : {"tiers", "tier_no", "placement"}) {
        EXPECT_THAT(keys, testing::Not(testing::Contains(absent)));
    }
    const auto meter = AdMeterSharedEvent::AsClaim("shop_meter");
    const SdkRecord meterRecord{meter->Name, meter->Raw()};
    // ElementsAre checks the order too, so a key that is added, dropped or moved fails here.
    EXPECT_THAT(meterRecord.Keys(), ElementsAre("feature_id", "feature_sub_id", "location", "season_id", "game_no"));

    // Every record passes its own schema.
    const std::vector<const AnalyticsDataEvent*> events{late.get(), mega.get(), claim.get(), elite.get(), meter.get()};
    for (const AnalyticsDataEvent* event : events) {
        // The validator returns a value only when it objects, so nullopt means that the name and
        // the parameters fit the schema.
        EXPECT_EQ(event->GetValidator()->Validate(event->Name, event->Raw()), std::nullopt) << event->Name;
    }
}

TEST_F(EventControllerTest, FeatureBlocksWriteTheLastTierIndexAndTheRequirementName) {
    namespace Blocks = AnalyticsFeatureEventExtensions;
    Generated::FeatureRwUnlockParameters unlock;
    Blocks::AddDefaultInfo(unlock, "collection", "c1", "town");
    // Takes the number of tiers and the tier's number: 5 tiers are written as 4, while tier 2
    // stays 2.
    Blocks::AddUnlockInfo(unlock, "Keys", 5, 2);
    Blocks::AddRequirementsInfo(unlock, SharedFeatureRequirementType::CollectionPoints, 3, 9);
    EXPECT_EQ(unlock.Tiers(), 4);
    EXPECT_EQ(unlock.TierNo(), 2);
    EXPECT_EQ(unlock.UnlockType(), "Keys");
    EXPECT_EQ(unlock.ReqType(), "CollectionPoints");
    // The key has to be there whether or not a season is running, so its presence is checked and
    // not its value.
    EXPECT_TRUE(unlock.Parameters()->Contains("season_id"));

    Generated::FeatureRwClaimParameters claim;
    Blocks::AddClaimInfo(claim, SharedFeatureClaimType::AdOptional_Accepted, 3, 0);
    // The shift binds before the or, so the value is 2^33 + 7, or 8589934599. The field keeps the
    // low 32 bits, which are 7, as the check below expects.
    Blocks::AddRequirementsInfo(claim, "Points", int64_t{1} << 33 | 7, 10, "SingleRun");
    EXPECT_EQ(claim.ClaimType(), 2);
    // The same rule as for an unlock: 3 tiers are written as 2.
    EXPECT_EQ(claim.Tiers(), 2);
    EXPECT_EQ(claim.ReqReachVal(), 7);
    EXPECT_EQ(claim.ReqCondition(), "SingleRun");
}

}  // namespace
}  // namespace Brantel::Testing
