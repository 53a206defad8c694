/*
 * Checks how requirement records from the game data become yes or no answers. RequirementsFactory
 * makes an instance for a record by its type, the instance compares a value of the game with the
 * record's text, and a collection joins the answers with its operator. The comparisons are also
 * probed directly, without a game. The fixture tests call Boot first, because they read and change
 * the current profile and ask the managers.
 */
#include "app/app_managers.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirement_array_instance.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "identity/identity_model.h"
#include "json/json_api.h"
#include "meta/progress/score_multiplier_manager.h"
#include "platform/base/errors.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "profile/profile_manager.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/pump.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using enum RequirementOperation;

Shared<RequirementsCollection> Parse(std::string_view json) {
    return JsonApi::Deserialize<Shared<RequirementsCollection>>(json);
}

// Makes a comparison base concrete so that Compare and Target can be called without game state.
// Validate is there to complete the class and plays no part in the tests.
template <class Base>
struct Probe : Base {
    Probe(RequirementOperation operation, std::string value)
        : Base({.Operation = operation, .Value = std::move(value)}) {}
    bool Validate() const override { return true; }
};

TEST(Requirements, CollectionsCombineTheirRecords) {
    // No collection and an empty And hold, an empty Or fails, and so does an operator that can't
    // join records. Numbers that are no kind and null records don't spoil an And. RandomChance is
    // tried only at 1 and 0, where the result is certain.
    const std::pair<const char*, bool> cases[] = {
        {"null", true},
        {"{}", true},
        {R"({"operator": "Or"})", false},
        {R"({"operator": "Equal", "data": [{"type": "PlatformAndroid"}]})", false},
        {R"({"data": [{"type": 99}, {"type": -1}, null, {"type": 6}]})", true},
        {R"({"data": [{"type": "PlatformAndroid"}, {"type": "PlatformIOS"}]})", false},
        // The second record would throw, with no game data.
        {R"({"operator": "Or", "data": [{"type": "PlatformGoogle"}, {"type": "FeatureOn", "value": "x"}]})", true},
        {R"({"data": [{"type": "Platform", "value": "google"}, {"type": "RandomChance", "value": "1"}]})", true},
        {R"({"data": [{"type": "RandomChance", "value": "0"}]})", false},
        {R"({"data": [{"type": "DeviceMemory", "operation": "Greater", "value": "1"}]})", true},
        {R"({"data": [{"type": "ATTPermission", "value": "ATTrackingManagerAuthorizationStatusDenied"}]})", false},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(RequirementsFactory::Validate(Parse(json)), expected) << json;
    }
}

// A kind of a feature's own, past the enum, as the game data names it.
class RequirementNeverMet final : public AbstractRequirementInstance {
public:
    bool Validate() const override { return false; }
};
// Built with the file's static objects, so the name is known before a test parses it.
const RequirementKind<RequirementNeverMet> kNeverMet("ProbeNeverMet");

TEST(Requirements, AKindDeclaredByNameIsReadAndMadeFromTheGameData) {
    EXPECT_EQ(EnumName(kNeverMet.Type()), "ProbeNeverMet");
    // A declared kind takes a number after the last enum member, so it can't collide with a
    // built-in one.
    EXPECT_GT(static_cast<int>(kNeverMet.Type()), static_cast<int>(RequirementType::HasThemedChallengeNewInstance));
    EXPECT_EQ(RequirementsFactory::Declare("ProbeNeverMet"), kNeverMet.Type());
    // The enum's own names keep their members and numbers.
    EXPECT_EQ(RequirementsFactory::Declare("RunCounts"), RequirementType::RunCounts);
    EXPECT_FALSE(RequirementsFactory::IsUnbuilt(kNeverMet.Type()));

    // False only if the record reached the feature's class: a number that is no kind would give an instance that is
    // always true.
    const auto collection = Parse(R"({"data": [{"type": "ProbeNeverMet"}]})");
    ASSERT_TRUE(collection);
    ASSERT_EQ(collection->Data.size(), 1u);
    EXPECT_EQ(collection->Data[0]->Type, kNeverMet.Type());
    EXPECT_FALSE(RequirementsFactory::Validate(collection));
}

TEST(Requirements, EachKindHasOneMakerWhateverTheOrderOfTheModules) {
    std::vector<std::string> duplicates;
    for (const RequirementType type : RequirementsFactory::DuplicateKinds())
        duplicates.push_back(EnumName(type));
    EXPECT_THAT(duplicates, testing::IsEmpty());
}

TEST(Requirements, EveryKindOfTheTableIsBuilt) {
    std::vector<std::string> unbuilt;
    // The bound is the last member of the enum, so a member added after it has to take its place
    // here. Kinds declared by name lie beyond the loop.
    for (int kind = 0; kind <= static_cast<int>(RequirementType::HasThemedChallengeNewInstance); ++kind) {
        if (RequirementsFactory::IsUnbuilt(static_cast<RequirementType>(kind))) unbuilt.push_back(std::to_string(kind));
    }
    EXPECT_THAT(unbuilt, testing::IsEmpty());
}

TEST(Requirements, ABadNumberFailsEveryEvaluation) {
    const auto collection = Parse(R"({"data": [{"type": "DeviceMemory", "value": "much"}]})");
    EXPECT_THROW(RequirementsFactory::Validate(collection), FormatException);
    // The second call shows that a failed evaluation leaves nothing behind that would later pass
    // for a finished instance.
    EXPECT_THROW(RequirementsFactory::Validate(collection), FormatException);
    EXPECT_THROW(Probe<RequirementIntArrayInstance>(Equal, "1,,2"), FormatException);
}

TEST(Requirements, ComparisonsKeepTheirPublishedQuirks) {
    using Number = Probe<RequirementWithOperatorIntInstance>;
    using Numbers = Probe<RequirementIntArrayInstance>;
    using Texts = Probe<RequirementStringArrayInstance>;
    // Greater takes in the equal value and Lower doesn't. Not gives false here even for a number
    // that differs.
    EXPECT_TRUE(Number(Greater, "3").Compare(3));
    EXPECT_FALSE(Number(Greater, "3").Compare(2));
    EXPECT_FALSE(Number(Lower, "3").Compare(3));
    EXPECT_FALSE(Number(Not, "3").Compare(4));
    // NonEqual on numbers holds for 1 although the list contains 1.
    EXPECT_TRUE(Numbers(NonEqual, "1, 5").Compare(1));
    EXPECT_FALSE(Numbers(Equal, "1, 5").Compare(3));
    // The pieces are trimmed, and their case counts. An empty value fails even NonEqual.
    EXPECT_TRUE(Texts(Equal, " a , b").Compare("a"));
    EXPECT_FALSE(Texts(Equal, " a , b").Compare("A"));
    EXPECT_TRUE(Texts(Lower, "a,b").Compare("c"));
    EXPECT_FALSE(Texts(NonEqual, "a,b").Compare(""));
}

using RequirementsInTheGame = GameFixture;

TEST_F(RequirementsInTheGame, VersionsCompareByTheirPiecesAndViewCountsFromTheRight) {
    Boot();
    AppManagers::Profiles().Current()->Identity->PreviousGameVersion = "4.12.0";
    const auto holds = [](RequirementType type, RequirementOperation operation, const char* value) {
        return RequirementsFactory::Generate(MakeShared<RequirementData>(type, operation, value))->Validate();
    };
    // The pieces are compared as numbers: 12 is above 9, where a text comparison would put "4.12"
    // below "4.9".
    EXPECT_TRUE(holds(RequirementType::PreviousGameVersion, GreaterEqual, "4.9.99"));
    EXPECT_FALSE(holds(RequirementType::PreviousGameVersion, GreaterEqual, "4.12.1"));
    // The text holds a view and a count, and the count stands on the left of the comparison: with
    // no views, 2 >= 0 holds and 2 < 0 doesn't.
    EXPECT_TRUE(holds(RequirementType::ViewCountSession, GreaterEqual, "never_opened, 2"));
    EXPECT_FALSE(holds(RequirementType::ViewCountSession, Lower, "never_opened, 2"));
    EXPECT_FALSE(holds(RequirementType::AppDeprecated, Equal, ""));
}

TEST_F(RequirementsInTheGame, RegionAgeAndMultiplierAskTheirOwners) {
    Boot();
    const auto holds = [](RequirementType type, RequirementOperation operation = Equal, std::string value = {}) {
        return RequirementsFactory::Generate(MakeShared<RequirementData>(type, operation, value))->Validate();
    };
    AppManagers::Profiles().Current()->DataConsent->Region = "DE";
    EXPECT_TRUE(holds(RequirementType::Region, Equal, "FR, DE"));
    EXPECT_FALSE(holds(RequirementType::Region, NonEqual, "FR, DE"));
    // The tier is read from the data, so the test survives a change of the packaged tiers as long
    // as the region is listed.
    const int tier = GameDataManager::Instance().General()->GetRegionTier("DE");
    ASSERT_GT(tier, 0) << "the packaged tiers list Germany";
    EXPECT_TRUE(holds(RequirementType::IsRegionTier, Greater, std::to_string(tier))) << "the operation is always Equal";
    // If the operation counted, Lower would hold here, as the tier is below tier + 1.
    EXPECT_FALSE(holds(RequirementType::IsRegionTier, Lower, std::to_string(tier + 1)));

    // Coppa, NonCoppa and IsOfSocialAge below, between and above the two ages.
    const std::tuple<int, bool, bool> ages[] = {{10, true, false}, {14, true, true}, {30, false, true}};
    // At 14 both Coppa and IsOfSocialAge hold, so the social age lies below the one where Coppa
    // ends.
    for (const auto& [age, coppa, social] : ages) {
        Await(AppManagers::DataProtection().SetUserAge(age));
        EXPECT_EQ(holds(RequirementType::Coppa), coppa) << age;
        EXPECT_EQ(holds(RequirementType::NonCoppa), !coppa) << age;
        EXPECT_EQ(holds(RequirementType::IsOfSocialAge), social) << age;
    }

    const int multiplier = AppManagers::ScoreMultiplier().PermanentBaseMultiplier();
    EXPECT_TRUE(holds(RequirementType::BaseMultiplier, Equal, std::to_string(multiplier)));
    EXPECT_FALSE(holds(RequirementType::BaseMultiplier, Greater, std::to_string(multiplier + 1)));
}

TEST(Requirements, GetFindsOnlyTheExactType) {
    using Number = Probe<RequirementWithOperatorIntInstance>;
    RequirementsCollection collection;
    // With no instances made yet, the search gives null instead of failing.
    EXPECT_EQ(collection.Get<Number>(), nullptr);
    collection.RequirementsInstances.emplace().push_back(MakeShared<Number>(Equal, "4"));
    EXPECT_EQ(collection.Get<Number>()->Target(), 4);
    // The stored Probe derives from this base and still isn't found, so a caller has to name the
    // exact class.
    EXPECT_EQ(collection.Get<RequirementWithOperatorIntInstance>(), nullptr);
}

}  // namespace
}  // namespace Brantel::Testing
