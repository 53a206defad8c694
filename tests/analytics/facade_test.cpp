/*
 * Exercises the analytics manager, event schemas and attribution data through their public calls.
 * The fixture tests prepare the sample file's path or the stored preference before they construct
 * a manager, since that state decides how the manager starts. Many schema checks compare complete
 * lists of messages, which pins both wording and order. The attribution test feeds one object in
 * several rounds, so its later checks build on what earlier rounds left behind.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_data_event_validator.h"
#include "analytics/analytics_manager.h"
#include "analytics/app_user_attribution.h"
#include "analytics/collectibles_event.h"
#include "analytics/game_analytics_events.h"
#include "analytics/property_validator.h"
#include "analytics/shared_ui_event.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/preferences.h"
#include "platform/sdk/mobile_sdk_application.h"
#include "platform/sdk/sdk_analytics.h"
#include "privacy/dataprotection/account_deletion_event.h"
#include "runner/session/revive/revive_choice_type.h"
#include "runner/session/screens/revive_choice_info.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/crash_reports.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Vovezur {
namespace {

using testing::ElementsAre;
using Testing::ExpectError;
using testing::HasSubstr;

class TestEvent final : public AnalyticsDataEvent {
public:
    TestEvent() : AnalyticsDataEvent("test_event") {}
    // The bounds given here reappear word for word in the messages that the schema test compares,
    // such as "between 1 & 39", so a change has to be made in both places.
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override {
        validator.AddMandatoryNonNull("run_no", PropertyKind::Int)
            .AddMandatoryNonNull("score_multiplier", PropertyKind::Int,
                                 {std::make_shared<PropertyValidatorBetween>(1, 39)})
            .Add("hint", PropertyKind::Text, true, true)
            .AddMandatoryNonNull("offered", PropertyKind::Int, {std::make_shared<PropertyValidatorAsIntBool>()})
            .AddMandatoryNonNull("prev_ms", PropertyKind::Int, {std::make_shared<PropertyValidatorGreaterThan>(0)});
    }
};

class FacadeTest : public Testing::SceneFixture {
protected:
    // The path is built from the persistent folder on each call. The parent directory is not
    // created here, so a test that writes the file itself has to make it first.
    std::filesystem::path SampleFile() const { return AppFolders::Persistent() / "analytics" / "sample_data.json"; }
};

TEST_F(FacadeTest, TheLegacyFlagIsCarriedOverOnceAndCollectionWaitsForTheSdk) {
    // The key holds 0 and the flag is still expected to be true, so the stored number is not read
    // as the flag itself. It must be set before the manager is constructed, because the sample
    // file is expected right afterwards.
    Preferences::SetInt(AbstractAnalyticsImplementation::LegacyIapConvertedKey, 0);
    AnalyticsManager analytics;
    EXPECT_TRUE(analytics.GetIapConverted());
    EXPECT_TRUE(std::filesystem::exists(SampleFile()));

    std::vector<std::string> seen;
    // Listeners hear of a post even before the SDK has started: three calls give three names,
    // while the SDK ends up with two events.
    analytics.OnEvent.Add([&](AnalyticsDataEvent* event) { seen.push_back(event->Name); });
    analytics.Initialize();
    TestEvent event;
    event.AddParameter("run_no", 3);
    analytics.LogEvent(event);
    MobileSdkApplication::Init();
    RunFrames(3);
    analytics.LogEvent(event);
    analytics.LogSampledEvent(event);
    EXPECT_EQ(seen.size(), 3U);
    const auto logged = SdkAnalytics::Events();
    ASSERT_EQ(logged.size(), 2U);
    // Each post carries its own id, last: 22 characters of Base64.
    const auto& id = std::get<std::string>(logged[1].parameters.back().value);
    EXPECT_EQ(logged[1].parameters.back().name, "event_id");
    // Sixteen bytes take 22 Base64 characters without padding: 128 bits at 6 bits each make 21.3,
    // rounded up. The padded form would end in two equals signs.
    EXPECT_EQ(id.size(), 22U);
    EXPECT_EQ(id.find('='), std::string::npos);
}

TEST_F(FacadeTest, AnUnwritableSampleFileIsReportedAndTheFlagLivesInMemory) {
    // This turns the file's own path into a directory, so the step that should replace the file
    // fails.
    std::filesystem::create_directories(SampleFile());
    // Declared before the manager so that it covers errors from the constructor as well as from
    // Configure.
    const ExpectError reported("Last Exception Stack: IOException: Could not replace");
    AnalyticsManager analytics;
    analytics.Configure(true, true);
    EXPECT_TRUE(analytics.GetIapConverted());
    EXPECT_TRUE(analytics.IsEnabled());
    EXPECT_THAT(Testing::KeptCrashReports(), HasSubstr("VovezurException: Analytics sample file not written\n"));
}

TEST_F(FacadeTest, ADamagedSampleFileIsReportedKeepsTheDefaultAndIsWrittenWithTheNextFlag) {
    std::filesystem::create_directories(SampleFile().parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the manager reads it. A bare 9 is valid JSON but not an object.
    std::ofstream(SampleFile()) << "9";
    const auto text = [this] {
        std::ifstream written(SampleFile());
        return std::string{std::istreambuf_iterator<char>(written), {}};
    };
    Preferences::SetInt(AbstractAnalyticsImplementation::LegacyIapConvertedKey, 1);
    {
        // The expectation ends with this block. The manager constructed after it has no such
        // cover, so an error line from reading the rewritten file would fail the test.
        const ExpectError reported("Last Exception Stack: FormatException: Cannot translate value 9");
        AnalyticsManager analytics;
        // The earlier versions' key decides only a first start, not a damaged file.
        EXPECT_FALSE(analytics.GetIapConverted());
        EXPECT_EQ(text(), "9") << "left as it is until the flag is set";
        analytics.Configure(true, false);
    }
    EXPECT_THAT(Testing::KeptCrashReports(), HasSubstr("VovezurException: Analytics sample file\n"));
    EXPECT_TRUE(text().starts_with("{")) << text();
    // The next start reads it without a word.
    AnalyticsManager again;
}

TEST_F(FacadeTest, AnAdvertisingIdErrorIsReportedWithoutALogLineUnlessItIsAnExpectedOne) {
    SdkAnalyticsImplementation implementation;
    // A timeout is an expected error and leaves no crash report. The second response brings an id
    // together with an error: both are kept, and the error is reported although an id came with
    // it.
    implementation.OnIDFARequestResponse("", false, "java.util.concurrent.TimeoutException: no answer in 5 s");
    implementation.OnIDFARequestResponse("ad-id", true, "Play services down");
    // Any error line would fail the fixture: the report goes to the crash service alone.
    const auto reports = Testing::KeptCrashReports();
    EXPECT_THAT(reports, HasSubstr("VovezurException: RequestAdvertisingIdentifierAsync error: Play services down"));
    EXPECT_THAT(reports, testing::Not(HasSubstr("TimeoutException")));
    EXPECT_EQ(implementation.GetIdentifiers().IDFA, "ad-id");
    EXPECT_EQ(implementation.GetIdentifiers().IDFAError, "Play services down");
}

TEST_F(FacadeTest, TheSchemaReportsEveryBrokenRuleAndNothingWhenAllHold) {
    const auto validator = TestEvent().GetValidator();
    // These are edge values that still pass: 39 is the top of its range, 0 satisfies the prev_ms
    // rule, hint may be null, and offered takes the text "1" where an integer is declared. Keep
    // the order, because the copies below are changed by index.
    const RawParameters good = {{"run_no", int64_t{2}},
                                {"score_multiplier", int64_t{39}},
                                {"hint", RawValue()},
                                {"offered", std::string("1")},
                                {"prev_ms", int64_t{0}}};
    EXPECT_EQ(validator->Validate("test_event", good), std::nullopt);
    // A real converts with halves to the even neighbour: -0.5 is 0, 39.5 is 40.
    RawParameters reals = good;
    // Index 1 is score_multiplier and index 4 is prev_ms. Just one message is expected, so -0.5
    // has to become 0: rounding it to -1 would add a second.
    reals[1].second = 39.5;
    reals[4].second = -0.5;
    EXPECT_THAT(validator->Validate("test_event", reals).value(),
                ElementsAre("Invalid value - score_multiplier needs to be between 1 & 39 but it's 40"));

    // One broken rule does not stop the check. Messages about posted entries follow the order of
    // the entries, and the missing run_no comes last although it is declared first.
    const RawParameters bad = {{"score_multiplier", int64_t{40}},
                               {"offered", int64_t{2}},
                               {"prev_ms", int64_t{-1}},
                               {"extra", std::string("x")},
                               {"hint", int64_t{5}}};
    EXPECT_THAT(validator->Validate("test_event", bad).value(),
                ElementsAre("Invalid value - score_multiplier needs to be between 1 & 39 but it's 40",
                            "Invalid value - offered needs to be 0 or 1 but it's 2",
                            "Invalid value - prev_ms needs to be greater than 0 but it's -1",
                            "extra is missing in the definition of the validator",
                            "Invalid Type for key: hint - Int64 but it was expected String", "Missing Field run_no"));

    // Declared keys ignore case; whether a mandatory one was posted is the posted map's own question.
    RawParameters capitals = good;
    // The declaration is found, since no message calls the key unknown. The search for run_no
    // among the posted keys is exact, however, so the field still counts as missing.
    capitals[0].first = "RUN_NO";
    EXPECT_THAT(validator->Validate("test_event", capitals).value(), ElementsAre("Missing Field run_no"));

    const RawParameters empty = {{"run_no", std::string()}};
    // The name is one character over the limit. Contains is used because this map also lacks other
    // mandatory fields.
    EXPECT_THAT(*validator->Validate(std::string(41, 'n'), empty),
                testing::Contains("[Firebase] - Event Name Max characters (40) reached => 41"));
    EXPECT_THAT(*validator->Validate("e", empty), testing::Contains("Null Value for key: run_no"));
    EXPECT_THAT(*NullAnalyticsDataEventValidator().Validate("e", {}), ElementsAre("e is missing its Validator"));
}

std::vector<std::string> Keys(const AnalyticsDataEvent& event) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : event.Raw())
        keys.push_back(key);
    return keys;
}

TEST(GameAnalyticsEvents, CarryTheirParametersAndPassTheirOwnSchemas) {
    UiClickEvent click;
    // The nullopt leaves no key behind, so four parameters remain. The name joins its two parts
    // with a dot: "shop" and "coins" give "shop.coins".
    click.Configure(SharedUiType::AutomaticPopup, "shop", "coins", std::nullopt, UiClickButtonType::CharacterSwap);
    EXPECT_THAT(Keys(click), ElementsAre("type", "name", "prev_name", "btn_name"));
    EXPECT_EQ(std::get<std::string>(click.Raw()[1].second), "shop.coins");
    EXPECT_EQ(std::get<std::string>(click.Raw()[3].second), "character_swap");
    EXPECT_EQ(click.GetValidator()->Validate(click.Name, click.Raw()), std::nullopt);

    ReviveChoiceInfo choice;
    choice.Choice = ReviveChoiceType::Ad_With_Bonus;
    choice.Revived = true;
    choice.KeyCost = 2;
    choice.AllBonusItems = {"magnet", "jetpack"};
    ReviveOfferedEvent revive;
    revive.Configure(choice, 4, 9, true, std::nullopt, 3);
    EXPECT_EQ(revive.Raw().size(), 15U);
    EXPECT_EQ(std::get<std::string>(revive.Raw()[3].second), "Ad_With_Bonus");
    EXPECT_EQ(std::get<std::string>(revive.Raw().back().second), "magnet_jetpack");
    EXPECT_EQ(revive.GetValidator()->Validate(revive.Name, revive.Raw()), std::nullopt);

    MailReadEvent mail;
    mail.Configure("m1", "Hello", true);
    WarningDataEvent warning;
    warning.Configure("xp", "creative_load_fail", 1000);
    // The element type is spelled out because the two addresses have different pointer types, from
    // which the loop could not deduce a common one.
    for (const AnalyticsDataEvent* event : std::initializer_list<const AnalyticsDataEvent*>{&mail, &warning}) {
        EXPECT_EQ(event->GetValidator()->Validate(event->Name, event->Raw()), std::nullopt) << event->Name;
    }
    EXPECT_EQ(std::get<int64_t>(WarningDataEvent::AsCrossPromoFailedToRender()->Raw()[2].second), 1001);
}

TEST(GameAnalyticsEvents, ADataRequestStepGivenUpLeavesItsNumberOutAndStillPassesTheSharedSchema) {
    AccountDeletionDataEvent step;
    step.Configure(AccountDeletionDataEvent::AccountDeletion, AccountDeletionDataEvent::Cancel, std::nullopt, 3);
    EXPECT_THAT(Keys(step), ElementsAre("type", "sub_type", "steps"));
    EXPECT_EQ(step.GetValidator()->Validate(step.Name, step.Raw()), std::nullopt);
    // Configuring again replaces the earlier parameters instead of adding to them: four keys come
    // out, not three plus four.
    step.Configure(AccountDeletionDataEvent::AccountDeletion, AccountDeletionDataEvent::Confirmation, 2, 3);
    EXPECT_THAT(Keys(step), ElementsAre("type", "sub_type", "step_no", "steps"));
    EXPECT_EQ(step.GetValidator()->Validate(step.Name, step.Raw()), std::nullopt);
}

TEST(GameAnalyticsEvents, TheCollectiblesSchemaFollowsItsLastConfigurationAndIsBuiltOnce) {
    CollectiblesEvent collectibles;
    collectibles.Configure("iteration-2", "inventory", {{"coll1", "1,0"}, {"coll2", "0"}, {"coll3", "1"}});
    const RawParameters missing = {{"dataset_id", std::string("iteration-2")}, {"action", std::string("update")}};
    EXPECT_THAT(collectibles.GetValidator()->Validate(collectibles.Name, missing).value(),
                ElementsAre("Missing Field coll1", "Missing Field coll2", "Missing Field coll3"));

    AnalyticsValidator cache;
    cache.Validate(collectibles);
    const AnalyticsDataEventValidator* first = cache.Find(collectibles);
    collectibles.Configure("iteration-3", "update", {});
    cache.Validate(collectibles);
    // This compares addresses, not contents. The event now has no collectibles, yet the validator
    // found must still be the object from the first validation.
    EXPECT_EQ(cache.Find(collectibles), first);
}

class AttributionWrapperTest : public Testing::SceneFixture {};

TEST_F(AttributionWrapperTest, UnpacksThePassThroughWithoutOverwritingWhatArrived) {
    AppUserAttribution attribution;
    int calls = 0;
    attribution.RegisterToAttributionReceived([&] { ++calls; });
    // The pass-through offers an old value for k and a new one for m. The map sorts "_p" before
    // "k", so the arrived value has to win even when the pass-through is met first.
    const std::map<std::string, std::string> data{{"k", "arrived"},
                                                  {"_p", "%7B%22k%22%3A%22old%22%2C%22m%22%3A%22new%22%7D"}};
    attribution.OnUserAttributionDataReceived(&data);
    EXPECT_EQ(attribution.GetAttribution("k"), "arrived");
    EXPECT_EQ(attribution.GetAttribution("m"), "new");
    EXPECT_FALSE(attribution.HasAttribution("_p"));
    EXPECT_EQ(calls, 1);

    // A link may carry anything: what cannot be read, or is nested beyond the reader's bound, stays as it came.
    for (const std::string& hostile :
         {std::string("not json"), "%7B%22x%22%3A" + std::string(100'000, '[') + std::string(100'000, ']') + "%7D"}) {
        const std::map<std::string, std::string> broken{{"_p", hostile}};
        attribution.OnUserAttributionDataReceived(&broken);
        EXPECT_EQ(attribution.GetAttribution("_p"), hostile);
    }
    // The callback runs for unreadable data too: one call from the first round and one for each of
    // the two hostile values.
    EXPECT_EQ(calls, 3);

    // Only an object of text values unpacks: a nested list makes the whole value unreadable, so nothing of it is
    // added and it stays; numbers and flags read as their text.
    const std::map<std::string, std::string> nested{{"_p", R"({"list":[1,{"a":true}],"n":5})"}};
    attribution.OnUserAttributionDataReceived(&nested);
    EXPECT_FALSE(attribution.HasAttribution("list"));
    EXPECT_FALSE(attribution.HasAttribution("n"));
    EXPECT_EQ(attribution.GetAttribution("_p"), R"({"list":[1,{"a":true}],"n":5})");
    const std::map<std::string, std::string> flat{{"_p", R"({"n":5,"on":true})"}};
    attribution.OnUserAttributionDataReceived(&flat);
    EXPECT_EQ(attribution.GetAttribution("n"), "5");
    EXPECT_FALSE(attribution.HasAttribution("_p"));

    int late = 0;
    attribution.RegisterToAttributionReceived([&] { ++late; });
    EXPECT_EQ(late, 1);
    // Starting at 7 shows that a failed read overwrites the variable with 0. An absent key needs
    // no expected error, unlike the unreadable value below.
    int number = 7;
    EXPECT_FALSE(attribution.TryGetAttribution("absent", number));
    EXPECT_EQ(number, 0);
    // A value that is no number is logged as the game's own failure, naming the key and the default it leaves.
    const ExpectError unreadable("VovezurException: Failed to parse attribution on - 0");
    EXPECT_FALSE(attribution.TryGetAttribution("on", number));
    EXPECT_EQ(number, 0);
}

}  // namespace
}  // namespace Brantel::Vovezur
