/*
 * Checks the ads library: user data and consent, capping rules, records and their text, mediation
 * configuration, the discovery of implementations, and adapters. Rules with thresholds or several
 * inputs are run as tables of cases, most others as single values compared with exact results.
 * Discovery works on types described for the whole program, so the probe types stand at namespace
 * scope and keep to bases or a name prefix of their own, apart from the game's classes. Errors
 * that a test provokes are declared before the call that logs them and counted afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/conditionals/client_capping_conditional.h"
#include "ads/configuration/ad_configuration.h"
#include "ads/data/ad_records.h"
#include "ads/data/ad_user_data.h"
#include "ads/mediation/mediation_ad_configuration.h"
#include "ads/mediation/mediation_user_data.h"
#include "ads/provider/base_ad_manager_provider.h"
#include "ads/services/ad_service.h"
#include "ads/utility/instance_discovery.h"
#include "json/json_api.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Ads {
namespace {

using namespace Testing;

const DateTime kCreated = DateTime::Utc(2024, 6, 1, 8);

// Fixes what the consent tests do not vary: level 12, no purchases and one creation date. The
// constructor takes level, age and purchases in that order, three numbers that are easily swapped.
AdUserData User(int age, bool consent, AdParameters parameters = {}) {
    return AdUserData("player", 12, age, 0, consent, kCreated, std::move(parameters));
}

TEST(AdUserDataTest, CountsConsentOnlyFromTheConsentingAgeOn) {
    struct Case {
        int age;
        bool explicitConsent;
        bool consentGiven;
        bool coppa;
    };
    // The rows stand on both sides of two separate limits. Consent counts from 13 on, while COPPA
    // treatment lasts through 15, so that at 13 and 15 both answers are true. The last row shows
    // that age alone gives no consent.
    const Case cases[] = {{12, true, false, true},
                          {13, true, true, true},
                          {15, true, true, true},
                          {16, true, true, false},
                          {30, false, false, false}};
    for (const Case& c : cases) {
        const AdUserData user = User(c.age, c.explicitConsent);
        EXPECT_EQ(user.ConsentGiven(), c.consentGiven) << c.age;
        EXPECT_EQ(user.IsCoppaUser(), c.coppa) << c.age;
        // The parameter must hold text, not a bool: `std::get` throws if the variant holds another
        // type.
        EXPECT_EQ(std::get<std::string>(user.AllCustomParameters().At("consentGiven")),
                  c.consentGiven ? "true" : "false");
    }
}

TEST(AdUserDataTest, ACopyDropsAConsentGivenUnderAge) {
    const AdUserData child = User(12, true);
    // The copy takes over the answer as it counted at the time, which at 12 is false. Raising the
    // copy's age to 13 therefore brings nothing back, although the given answer was yes.
    AdUserData copy(child, {});
    copy.Age = 13;
    EXPECT_FALSE(copy.ConsentGiven());
    AdUserData original = User(12, true);
    original.Age = 13;  // The original keeps the answer, which counts now.
    EXPECT_TRUE(original.ConsentGiven());
}

TEST(AdUserDataTest, ValidationLogsEveryRuleThatFailsInOrder) {
    // Level -1, age 201 and -2 purchases each lie just past or below what is allowed.
    AdUserData user("", -1, 201, -2, false, kCreated);
    const Log log(LogChannels::Engine("AdsTest", LogLevel::Error));
    const ExpectError idError("UserId cannot be empty or null");
    const ExpectError levelError("Level cannot be less than 0");
    const ExpectError ageError("Age must be between 0 and 200");
    const ExpectError iapError("NumberOfIAPs cannot be less than 0");
    EXPECT_FALSE(user.Validate(log));
    // These values sit on the limits themselves: level 0, age 200 and no purchases are still
    // valid.
    user = AdUserData("player", 0, 200, 0, false, kCreated);
    EXPECT_TRUE(user.Validate(log));
    // Counted after both validations, so the total of 4 also shows that the valid user logged
    // nothing.
    EXPECT_EQ(idError.Count() + levelError.Count() + ageError.Count() + iapError.Count(), 4);
}

TEST(AdUserDataTest, TheSegmentCarriesOnlyTheValuesThatTheNetworkTakes) {
    AdParameters parameters;
    parameters.Set("accountLifetime", int32_t{90});
    // A 64-bit value is not passed on, so this key is missing from the expected list below.
    parameters.Set("wide", int64_t{1} << 40);
    parameters.Set("ratio", 0.5f);
    parameters.Set("consentGiven", std::string("maybe"));  // Replaced by the computed answer.
    MediationUserData user(
        AdUserData("player", 7, 20, 3, true, DateTime::Utc(1970, 1, 1).AddSeconds(1.9), std::move(parameters)));
    const AdNetworkSegment segment = user.GenerateSegment();
    EXPECT_EQ(segment.age, 20);
    EXPECT_EQ(segment.level, 7);
    EXPECT_EQ(segment.isPaying, 1);
    // The creation time lies 1.9 seconds after the start of 1970 and is cut to whole seconds, not
    // rounded to 2.
    EXPECT_EQ(segment.userCreationDate, 1);
    EXPECT_EQ(segment.iapTotal, 3.0);
    // Numbers arrive as text. The consent is "true" because the user is 20 and has agreed,
    // whatever the parameter said before. The comparison includes the order of the pairs.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"accountLifetime", "90"}, {"ratio", "0.5"}, {"consentGiven", "true"}};
    EXPECT_EQ(segment.custom, expected);
}

/// Answers as the test sets it.
class FixedRule final : public ClientCappingConditional {
    DESCRIBED(FixedRule);

public:
    explicit FixedRule(bool capped = false) : capped(capped) {}
    bool IsPlacementCapped() override {
        ++asked;
        return capped;
    }

    bool capped = false;
    int asked = 0;
};

// The description gives the class the full name "Brantel.Ads.FixedRule", by which a unit's rules
// are looked up further down.
DESCRIBE(FixedRule) {}

TEST(ClientCappingTest, APlacementsOwnRuleCapsButNeverReleasesAndUnitsStayApart) {
    struct Case {
        const char* name;
        std::optional<bool> own;
        std::optional<bool> rewardedUnit;
        std::optional<bool> interstitialUnit;
        ClientCappingConditionalList::AdUnit unit;
        bool capped;
    };
    using Unit = ClientCappingConditionalList::AdUnit;
    // An empty optional means that no rule is entered, while false enters a rule that does not
    // cap. One rule that says true is enough: in the second row the placement's own false does not
    // undo the unit's true. A rule for the other kind of ad has no say.
    const Case cases[] = {
        {"empty list", std::nullopt, std::nullopt, std::nullopt, Unit::RewardedAd, false},
        {"own false, unit true", false, true, std::nullopt, Unit::RewardedAd, true},
        {"own true, no unit rule", true, std::nullopt, std::nullopt, Unit::RewardedAd, true},
        {"interstitial rule on a rewarded ad", std::nullopt, std::nullopt, true, Unit::RewardedAd, false},
        {"interstitial rule on an interstitial", std::nullopt, std::nullopt, true, Unit::Interstitial, true},
        {"everything false", false, false, false, Unit::Interstitial, false},
    };
    for (const Case& c : cases) {
        ClientCappingConditionalList list;
        // The placement's rule is stored under the name that is asked for below; unit rules apply
        // without a name.
        if (c.own) list.PlacementConditionals().emplace_back("Revive", MakeShared<FixedRule>(*c.own));
        if (c.rewardedUnit) list.RewardedAdConditionals().push_back(MakeShared<FixedRule>(*c.rewardedUnit));
        if (c.interstitialUnit) list.InterstitialConditionals().push_back(MakeShared<FixedRule>(*c.interstitialUnit));
        EXPECT_EQ(list.IsPlacementCapped(c.unit, "Revive"), c.capped) << c.name;
    }
}

// "Coins" is entered twice, first with a rule that does not cap and then with one that does. The
// second is never reached, so the placement stays uncapped.
TEST(ClientCappingTest, TheFirstEntryOfANameCountsAndEmptySlotsAreSkipped) {
    ClientCappingConditionalList list;
    const auto unitRule = MakeShared<FixedRule>(true);
    list.PlacementConditionals().emplace_back("Revive", nullptr);
    list.PlacementConditionals().emplace_back("Coins", MakeShared<FixedRule>(false));
    list.PlacementConditionals().emplace_back("Coins", MakeShared<FixedRule>(true));
    list.RewardedAdConditionals().push_back(nullptr);
    // An entry without a rule counts as no entry at all. Names are also compared with case, hence
    // the miss for "coins".
    EXPECT_FALSE(list.ContainsEntryForPlacement("Revive"));
    EXPECT_TRUE(list.ContainsEntryForPlacement("Coins"));
    EXPECT_FALSE(list.ContainsEntryForPlacement("coins"));
    EXPECT_FALSE(list.IsPlacementCapped(ClientCappingConditionalList::AdUnit::RewardedAd, "Coins"));

    // Added only now, because a capping unit rule would have hidden the result for "Coins" above.
    list.RewardedAdConditionals().push_back(unitRule);
    EXPECT_TRUE(list.ContainsEntryForAdUnit(ClientCappingConditionalList::AdUnit::RewardedAd, "Brantel.Ads.FixedRule"));
    // The short class name is not enough, and the rule is found only under the unit it was added
    // to.
    EXPECT_FALSE(list.ContainsEntryForAdUnit(ClientCappingConditionalList::AdUnit::RewardedAd, "FixedRule"));
    EXPECT_FALSE(
        list.ContainsEntryForAdUnit(ClientCappingConditionalList::AdUnit::Interstitial, "Brantel.Ads.FixedRule"));
}

TEST(AdRecordsTest, BannerSizesCheckTheirArgumentsInOrder) {
    const BannerSize pixels(320, 50);
    EXPECT_EQ(pixels.Name(), "");
    // The ratio is width by height: 320 / 50 = 6.4.
    EXPECT_FLOAT_EQ(pixels.AspectRatio(), 6.4f);
    EXPECT_EQ(pixels.ToString(), " w:320 h:50");
    // Gives the message of the exception thrown, or a fixed text if none is, so that a missing
    // check shows up as a plain mismatch. Exceptions of other types pass through and fail the
    // test.
    const auto message = [](auto make) {
        try {
            make();
        } catch (const ArgumentException& error) {
            return error.Message();
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(message([] { BannerSize(0, 50); }), "width must be greater than zero");
    // Both sides are zero here, and the message names the width because it is checked first.
    EXPECT_EQ(message([] { BannerSize(0, 0); }), "width must be greater than zero");
    EXPECT_EQ(message([] { BannerSize(10, -1); }), "height must be greater than zero");
    EXPECT_EQ(message([] { BannerSize("", 2); }), "description cannot be null or empty");
    EXPECT_EQ(message([] { BannerSize("", 0); }), "description cannot be null or empty");
    EXPECT_EQ(message([] { BannerSize("WIDE", 0); }), "aspect ratio must be greater than zero");
    EXPECT_EQ(BannerSize::STANDARD().Name(), "BANNER");
    EXPECT_FLOAT_EQ(BannerSize::RECTANGLE().AspectRatio(), 1.2f);
}

TEST(AdRecordsTest, TextForms) {
    EXPECT_EQ(Placement("DailyVideo", "Reward", 3).ToString(), "DailyVideo : Reward : 3");
    EXPECT_EQ(AdError(3, "no fill").ToString(), "3 : no fill");
    ImpressionData impression;
    impression.AdUnit = "rewarded_video";
    impression.AdDisplayTimeMS = 42;
    EXPECT_NE(impression.ToString().find("adUnit='rewarded_video'"), std::string::npos);
    // A revenue that was never set prints as nothing, whereas a revenue of 0 prints as "0". The
    // two must stay distinct in the text.
    EXPECT_NE(impression.ToString().find("revenue=, precision"), std::string::npos);
    impression.Revenue = 0.0;
    EXPECT_NE(impression.ToString().find("revenue=0, precision"), std::string::npos);
    EXPECT_NE(impression.ToString().find("adDisplayTimeMS=42}"), std::string::npos);
}

TEST(MediationConfigurationTest, PicksTheChildKeyUnderTheAdultAgeOrWhenForced) {
    const Shared<MediationAdConfiguration> loaded = JsonApi::Deserialize<Shared<MediationAdConfiguration>>(
        R"({"_adultAndroidAppKey": "adult", "_childAndroidAppKey": "child", "_banner": true,
            "_userDataSets": [{"_name": "a", "_age": 9}, {"_name": "a", "_age": 30}]})");
    ASSERT_TRUE(loaded);
    // The adult key starts at 16, so 15 and 16 fall on different sides. The flag wins over age,
    // which gives even a user of 40 the child key.
    EXPECT_EQ(loaded->GetAppId(15, false), "child");
    EXPECT_EQ(loaded->GetAppId(16, false), "adult");
    EXPECT_EQ(loaded->GetAppId(40, true), "child");
    // The JSON does not mention retries, so 10 is the default.
    EXPECT_EQ(loaded->MaxAdRequestRetries(), 10);
    std::vector<std::string> units = loaded->AdUnits();
    // Only the banner is switched on in the JSON; the other two units are on by default.
    EXPECT_EQ(units, (std::vector<std::string>{"REWARDED_VIDEO", "INTERSTITIAL", "BANNER"}));
    // `AdUnits` hands out a copy, so changing it leaves the configuration as it was.
    units[0] = "changed";
    EXPECT_EQ(loaded->AdUnits().front(), "REWARDED_VIDEO");
    ASSERT_TRUE(loaded->HasUserDataSetWithName("a"));
    UserDataSet& set = *loaded->UserDataSetWithName("a");
    // Two sets share the name "a", with ages 9 and 30, and the first one is returned.
    EXPECT_EQ(set.Data()->Age, 9);
    // Repeated calls give the same data, so a user id that was made up for it does not change
    // between them.
    EXPECT_EQ(set.Data(), set.Data());
    EXPECT_EQ(set.Data()->UserId.size(), 8u);

    const Shared<MediationAdConfiguration> stored = JsonApi::Deserialize<Shared<MediationAdConfiguration>>(
        R"({"_rewardedVideo": false, "_interstitials": false, "_adUnits": ["OFFERWALL"]})");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->AdUnits(), (std::vector<std::string>{"OFFERWALL"})) << "a stored list is used as it stands";
}

/// Candidates of a base of this test alone.
struct Candidate : IInstanceValidator {};
struct ValidOne final : Candidate {
    bool IsValidInstance() override { return true; }
};
struct ValidTwo final : Candidate {
    bool IsValidInstance() override { return true; }
};
struct Refusing final : Candidate {
    bool IsValidInstance() override { return false; }
};
struct Broken final : Candidate {
    // The constructor throws, so the search never gets to ask whether this candidate is valid.
    Broken() { throw std::runtime_error("no native class"); }
    bool IsValidInstance() override { return true; }
};
// A second base with a single implementer, so that a search for it is not disturbed by the
// candidates above.
struct Lonely : IInstanceValidator {};
struct OnlyOne final : Lonely {
    bool IsValidInstance() override { return true; }
};

/// Described, but nothing registers how to build it.
struct Unbuildable final : Candidate {
    bool IsValidInstance() override { return true; }
};

DESCRIBE(Candidate) {}
DESCRIBE(Refusing) {}
DESCRIBE(Broken) {}
DESCRIBE(ValidOne) {}
DESCRIBE(ValidTwo) {}
DESCRIBE(Unbuildable) {}
DESCRIBE(Lonely) {}
DESCRIBE(OnlyOne) {}
// Registration is separate from description: the search knows of `Unbuildable` through its
// description, but has no way to make one.
REGISTER_AD_CANDIDATE(Refusing, Candidate);
REGISTER_AD_CANDIDATE(Broken, Candidate);
REGISTER_AD_CANDIDATE(ValidOne, Candidate);
REGISTER_AD_CANDIDATE(ValidTwo, Candidate);
REGISTER_AD_CANDIDATE(OnlyOne, Lonely);

TEST(InstanceDiscoveryTest, FindsTheOneValidCandidateAndRefusesTwo) {
    const Log log(LogChannels::Engine("AdsTest", LogLevel::Error));
    EXPECT_TRUE(FindValidInstance<Lonely>(log).As<OnlyOne>());

    const ExpectError broken("Exception while creating instance of type Brantel.Ads.");
    const ExpectError unbuildable("Could not create provider of type Brantel.Ads.");
    const ExpectError multiple("We found multiple valid providers");
    const ExpectError first("ValidOne");
    const ExpectError second("ValidTwo");
    // Two of the six types cannot be built and are logged, and `Refusing` turns itself down.
    // `ValidOne` and `ValidTwo` remain, and rather than choose between them the search logs both
    // names and returns nothing.
    EXPECT_FALSE(FindValidInstance<Candidate>(log));
    EXPECT_EQ(broken.Count() + unbuildable.Count() + multiple.Count() + first.Count() + second.Count(), 5);
}

TEST(InstanceDiscoveryTest, TheGameFindsTheMediationProviderAndServices) {
    const Log log(LogChannels::Engine("AdsTest", LogLevel::Error));
    // These three searches run over the game's own classes. Adding a second valid class for one of
    // the bases would make its result empty, as in the test above.
    EXPECT_TRUE(FindValidInstance<BaseAdManagerProvider>(log, log));
    EXPECT_TRUE(FindValidInstance<BaseRewardedAdService>(log));
    EXPECT_TRUE(FindValidInstance<BaseInterstitialAdService>(log));
}

/// Hook classes of this test alone; their names share the prefix that the test filters on.
struct HookProbeBoth final : IAdapterOnPreInit, IAdapterOnPostInit {
    // Implements both hooks, so it is found once for each interface and must still be listed only
    // once.
    void OnPreInit(const AdUserData&) override {}
    void OnPostInit(const AdUserData&) override {}
};
// Overrides nothing and stays abstract, so it has to be left out although it derives from a hook.
struct HookProbeAbstract : IAdapterOnPreInit {};
struct HookProbePost final : IAdapterOnPostInit {
    void OnPostInit(const AdUserData&) override {}
};
// Has the right prefix but no hook, which shows that the name alone does not select a class.
struct HookProbeNone {};

DESCRIBE(HookProbeBoth) {}
DESCRIBE(HookProbeAbstract) {}
DESCRIBE(HookProbePost) {}
DESCRIBE(HookProbeNone) {}

TEST(InstanceDiscoveryTest, ClassesWithInterfaceKeepConcreteImplementersOnceUnderThePrefix) {
    const std::vector<const TypeInfo*> hooks = {&TypeOf<IAdapterOnPreInit>(), &TypeOf<IAdapterOnPostInit>()};
    EXPECT_EQ(Ads_GetAllClassesWithInterface("Brantel.Ads.HookProbe", hooks),
              (std::vector<const TypeInfo*>{&TypeOf<HookProbeBoth>(), &TypeOf<HookProbePost>()}));
    EXPECT_TRUE(Ads_GetAllClassesWithInterface("Brantel.Elsewhere", hooks).empty());

    // No prefix skips none: the game's own hooks are found too, never an interface itself.
    const std::vector<const TypeInfo*> all = Ads_GetAllClassesWithInterface("", hooks);
    EXPECT_NE(std::ranges::find(all, &TypeOf<HookProbeBoth>()), all.end());
    // Looked up by its name as text, so the test needs no header for this class.
    EXPECT_NE(std::ranges::find(all, FindType("Brantel.Ads.AdVerificationInitializer")), all.end());
    EXPECT_EQ(std::ranges::find(all, &TypeOf<IAdapterOnPreInit>()), all.end());
}

TEST(AdAdapterTest, EmptyIdentifiersAreEqualAndUnknownIdsAreEmpty) {
    AdAdapterList list;
    list.Adapters() = {AdAdapter("house"), AdAdapter("other")};
    // An unknown id gives the shared empty adapter, which has a display name of its own, so
    // callers get a value to work with.
    EXPECT_EQ(list.AdapterWithId("none"), AdAdapter::Empty());
    EXPECT_EQ(list.AdapterWithId("none").DisplayName(), "Empty");
    // No separate name was given, so the id serves as the display name.
    EXPECT_EQ(list.AdapterWithId("other").DisplayName(), "other");
    EXPECT_EQ(AdAdapter(""), AdAdapter::Empty());
}

}  // namespace
}  // namespace Brantel::Ads
