/*
 * Checks the rules that challenge data follows: how a cloud copy replaces or joins the local one,
 * how game data reads when keys are left out, how old item lists are patched, and how cooldowns,
 * skip prices, bought access and sunsets behave. The first merge tests build their instances by
 * hand and pass the time in, so they need no running game. The cooldown tests use the economy
 * fixture's clock and wallet. The closing test sends a merge through a stored file and a cloud
 * text, and starts the profile once more to see that the result was saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirements_collection.h"
#include "json/json_api.h"
#include "json/json_dom.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/challenge_requirements.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/elite_challenge.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/date_time.h"
#include "tests/support/game/economy_fixture.h"
#include "tests/support/game/profile_fixture.h"

namespace Brantel::Vovezur {
namespace {

// The single reward is worth as many coins as the score the tier asks for, so a tier at 200 pays
// 200 coins.
Shared<RewardTierData> Tier(int required, RewardState state) {
    auto tier = MakeShared<RewardTierData>();
    tier->RequiredScore = required;
    tier->State = state;
    auto reward = MakeShared<RewardWithFallback>();
    reward->Reward = RewardItemData::FromCurrency(CurrencyType::Coins, required);
    tier->Rewards.push_back(reward);
    return tier;
}

// A daily challenge that lasts one day, with one tier per state given. The required scores rise by
// 100, so three states make tiers at 100, 200 and 300. The states are taken as they are and not
// worked out from the score, so a caller has to pass ones that fit it.
Shared<ChallengeInstanceData> Instance(int multiplier, DateTime start, int64_t score, std::vector<RewardState> states) {
    auto instance = MakeShared<ChallengeInstanceData>();
    instance->ChallengeID = "dailyChallenge";
    instance->MultiplierOnStart = multiplier;
    instance->StartDate = start;
    instance->EndDate = start + TimeSpan::FromDays(1);
    instance->CurrentScore = score;
    instance->HighScore = score;
    int required = 100;
    for (const RewardState state : states) {
        instance->RewardTiers.push_back(Tier(required, state));
        required += 100;
    }
    return instance;
}

TEST(ChallengeModelMerge, TheCloudsCopyReplacesOrJoinsTheLocalOneByMultiplierAndStart) {
    // Noon, so that today's start has passed and tomorrow's has not.
    const DateTime now = DateTime::Utc(2026, 3, 10, 12);
    const DateTime today = DateTime::Utc(2026, 3, 10);
    const DateTime yesterday = DateTime::Utc(2026, 3, 9);
    const DateTime tomorrow = DateTime::Utc(2026, 3, 11);
    using enum RewardState;
    struct Case {
        const char* what;
        Shared<ChallengeInstanceData> local;
        Shared<ChallengeInstanceData> cloud;
        // True if the merged instance must be the cloud's very object. False if the local object
        // stays, whether it took something over or not.
        bool cloudWinsWhole;
        int64_t score;
        std::vector<RewardState> states;
    };
    // The multiplier is compared first, then the start. In the first case 5 beats 3, so the
    // cloud's score of 100 replaces the local 500, and the local claim goes with it. Only when
    // both are equal are the copies joined: 150 and 250 give 250, and each tier takes the state
    // that is further on, Claimed before Unclaimed before Locked. With two tiers against three the
    // score still joins, but the local states stay.
    const std::vector<Case> cases = {
        {"a higher cloud multiplier wins whole",
         Instance(3, today, 500, {Claimed, Unclaimed}),
         Instance(5, today, 100, {Locked, Locked}),
         true,
         100,
         {Locked, Locked}},
        {"a lower cloud multiplier loses",
         Instance(5, today, 100, {Locked, Locked}),
         Instance(3, today, 900, {Claimed, Claimed}),
         false,
         100,
         {Locked, Locked}},
        {"a later start that has begun wins",
         Instance(2, yesterday, 900, {Claimed, Claimed}),
         Instance(2, today, 50, {Locked, Locked}),
         true,
         50,
         {Locked, Locked}},
        {"a later start still to come changes nothing",
         Instance(2, today, 150, {Unclaimed, Locked}),
         Instance(2, tomorrow, 900, {Claimed, Claimed}),
         false,
         150,
         {Unclaimed, Locked}},
        {"the same start joins score and states",
         Instance(2, today, 150, {Unclaimed, Locked}),
         Instance(2, today, 250, {Claimed, Unclaimed}),
         false,
         250,
         {Claimed, Unclaimed}},
        {"a claim is never taken back",
         Instance(2, today, 250, {Claimed, Unclaimed}),
         Instance(2, today, 150, {Unclaimed, Locked}),
         false,
         250,
         {Claimed, Unclaimed}},
        {"tier lists of other lengths are not joined",
         Instance(2, today, 150, {Unclaimed, Locked}),
         Instance(2, today, 250, {Claimed, Claimed, Claimed}),
         false,
         250,
         {Unclaimed, Locked}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ChallengeModel local;
        ChallengeModel cloud;
        local.ChallengeInstances.Set("dailyChallenge", test.local);
        cloud.ChallengeInstances.Set("dailyChallenge", test.cloud);
        // The local model is changed in place. The time is an argument, so a start still to come
        // can be tried without a clock.
        MergeChallenges(local, cloud, now);
        const Shared<ChallengeInstanceData>& merged = local.ChallengeInstances.At("dailyChallenge");
        // The pointers are compared, not the contents, which tells a replaced instance from a
        // joined one even where the values agree.
        EXPECT_EQ(merged == test.cloud, test.cloudWinsWhole);
        EXPECT_EQ(merged->CurrentScore, test.score);
        std::vector<RewardState> states;
        for (const auto& tier : merged->RewardTiers)
            states.push_back(tier->State);
        EXPECT_EQ(states, test.states);
    }
}

TEST(ChallengeModelMerge, SunsetsKeepTheCopyWithMoreRewardsAndEliteProgressJoins) {
    // Empty rewards are enough here, since the merge decides by their number.
    const auto sunset = [](int rewards) {
        auto info = MakeShared<SunsetChallengeInfo>();
        for (int i = 0; i < rewards; ++i)
            info->Rewards.push_back(MakeShared<RewardWithFallback>());
        return info;
    };
    ChallengeModel local;
    ChallengeModel cloud;
    local.ChallengeSunsets.Set("a", sunset(2));
    cloud.ChallengeSunsets.Set("a", sunset(3));
    local.ChallengeSunsets.Set("b", sunset(3));
    cloud.ChallengeSunsets.Set("b", sunset(3));
    cloud.ChallengeSunsets.Set("c", sunset(1));
    // Both copies of "b" hold three rewards, so only the pointer can tell which of them was kept.
    const Shared<SunsetChallengeInfo> localB = local.ChallengeSunsets.At("b");

    const DateTime today = DateTime::Utc(2026, 3, 10);
    const Shared<ChallengeInstanceData> mine = Instance(1, today, 100, {RewardState::Unclaimed});
    const Shared<ChallengeInstanceData> theirs = Instance(1, today, 700, {RewardState::Unclaimed});
    theirs->EliteChallenge = MakeShared<EliteChallengeInstanceData>();
    // Only the cloud copy has an elite part, unlocked at 500 and with tiers at 600 and 800. The
    // joined score is 700, which lies above the first two numbers and below the third, so the part
    // is unlocked and tier 0 is the open one.
    theirs->EliteChallenge->UnlockingValue = 500;
    theirs->EliteChallenge->RewardTiers = {MakeShared<EliteRewardTierData>(), MakeShared<EliteRewardTierData>()};
    theirs->EliteChallenge->RewardTiers[0]->RequiredScore = 600;
    theirs->EliteChallenge->RewardTiers[1]->RequiredScore = 800;
    local.ChallengeInstances.Set("dailyChallenge", mine);
    cloud.ChallengeInstances.Set("dailyChallenge", theirs);

    MergeChallenges(local, cloud, today + TimeSpan::FromHours(2));
    EXPECT_EQ(local.ChallengeSunsets.At("a")->Rewards.size(), 3u);
    EXPECT_EQ(local.ChallengeSunsets.At("b"), localB) << "equal counts keep the local one";
    EXPECT_TRUE(local.ChallengeSunsets.Contains("c"));
    // Multiplier and start are the same, so the local object stays and the elite part has to be
    // taken over into it. The test sets neither Unlocked nor Participating itself, yet both are
    // expected after the merge.
    ASSERT_TRUE(mine->EliteChallenge);
    EXPECT_TRUE(mine->EliteChallenge->Unlocked);
    EXPECT_TRUE(mine->EliteChallenge->Participating);
    EXPECT_EQ(mine->EliteChallenge->GetUnlockedTierIndex(), 0);
}

TEST(ChallengeModelMerge, ANullTierInTheCloudCopyIsPassedOverAndTheOthersStillJoin) {
    const DateTime today = DateTime::Utc(2026, 3, 10);
    ChallengeModel local;
    ChallengeModel cloud;
    const Shared<ChallengeInstanceData> mine = Instance(1, today, 100, {RewardState::Unclaimed, RewardState::Locked});
    const Shared<ChallengeInstanceData> theirs =
        Instance(1, today, 250, {RewardState::Claimed, RewardState::Unclaimed});
    // Emptied after building, so both lists still have two tiers and are joined tier by tier, not
    // left alone for their differing lengths.
    theirs->RewardTiers[0] = nullptr;
    local.ChallengeInstances.Set("dailyChallenge", mine);
    cloud.ChallengeInstances.Set("dailyChallenge", theirs);

    MergeChallenges(local, cloud, today + TimeSpan::FromHours(2));
    EXPECT_EQ(mine->CurrentScore, 250);
    EXPECT_EQ(mine->RewardTiers[0]->State, RewardState::Unclaimed) << "the local tier stays where the cloud has none";
    // Had the null ended the joining, this tier would still be Locked as it is in the local copy.
    EXPECT_EQ(mine->RewardTiers[1]->State, RewardState::Unclaimed);
}

TEST(ChallengeGameData, MissingKeysReadAsTheirTypesDefaultsAndAZeroPopupPauseSurvivesWriting) {
    const auto challenge = JsonApi::Deserialize<ChallengeData>(R"({"id": "plain", "challengeEnabled": true})");
    // An empty kind is a value of its own here, and a reader must not take it for one of the named
    // kinds.
    EXPECT_EQ(challenge.Kind, ChallengeKind{}) << "no kind named, no flag set";
    EXPECT_EQ(challenge.GameMode, "default");
    const auto elite = JsonApi::Deserialize<EliteChallenge>(R"({"id": "top", "reviveHint": "elite"})");
    EXPECT_EQ(elite.RequiredScoreMultiplierMin, 0.0f);
    EXPECT_EQ(elite.RequiredScoreMultiplierMax, 0.0f);

    CommonChallengeData common;
    // When the key is absent, 4 is read and not 0. A writer that leaves out zeros would turn "no
    // pause" into a pause of four hours, so this 0 has to be written out.
    common.MinHoursBetweenChallengesPopups = 0;
    const auto read = JsonApi::Deserialize<CommonChallengeData>(JsonApi::Serialize(common));
    EXPECT_EQ(read.MinHoursBetweenChallengesPopups, 0) << "a 0 left out would come back as 4";
    EXPECT_EQ(JsonApi::Deserialize<CommonChallengeData>("{}").MinHoursBetweenChallengesPopups, 4);
}

TEST(ChallengeModelPatch, OldFlatItemListsBecomeItemsOfTheirOwn) {
    ChallengeModel model;
    const Shared<ChallengeInstanceData> instance = Instance(1, DateTime::Utc(2026, 1, 1), 0, {});
    instance->Requirements = MakeShared<ChallengeRequirements>();
    instance->Requirements->Participation = MakeShared<RequirementsCollection>();
    auto record = MakeShared<RequirementData>();
    record->Type = RequirementType::SelectedCharacter;
    record->Value = "mibbet, orlo";
    // The old form holds one list per property, matched to the ids by position. The cooldown list
    // has a single entry, so "mibbet" gets 3600 and "orlo" gets no cooldown key at all, while both
    // find their value in the tryable list.
    record->Meta = JsonDict::Deserialize(R"({"cooldown": [3600], "tryable": [true, false]})");
    instance->Requirements->Participation->Data.push_back(record);
    model.ChallengeInstances.Set("dailyChallenge", instance);

    // The model holds this same record through a shared pointer, so the patched data can be read
    // from it directly.
    PatchRequirementsMeta(model);
    // The whole text is compared, so the order of the keys counts as well as their values.
    EXPECT_EQ(
        record->Meta->Serialize(),
        R"({"items":[{"id":"mibbet","tryable":true,"cooldown":3600,"alternativeSkipCost":[{"currencyType":"None"}]},)"
        R"({"id":"orlo","tryable":false,"alternativeSkipCost":[{"currencyType":"None"}]}]})");
}

class ChallengeCooldownTest : public Testing::EconomyFixture {
protected:
    /// A challenge whose crew is "mibbet" (skip prices 5, 10, 20; an ad skip) and "orlo" (an ad skip alone) and
    /// "zuzka" (no skip at all).
    static Shared<ChallengeRequirements> Crew() {
        auto requirements = MakeShared<ChallengeRequirements>();
        requirements->Participation = MakeShared<RequirementsCollection>();
        auto record = MakeShared<RequirementData>();
        record->Type = RequirementType::SelectedCharacter;
        // The blanks around the commas are uneven on purpose of the check: the ids read back later
        // are trimmed.
        record->Value = "mibbet, orlo,zuzka";
        // Cooldowns are in seconds, so 3600 is an hour. A cost of type None is an ad skip only if
        // it names an ad placement; without one it is no price at all.
        record->Meta = JsonDict::Deserialize(R"({"items": [
            {"id": "mibbet", "cooldown": 3600, "skipCostKeys": [5, 10, 20]},
            {"id": "orlo", "cooldown": 600, "alternativeSkipCost": [{"currencyType": "None", "adPlacement": "SkipCharacterCooldown"}]},
            {"id": "zuzka", "cooldown": 600, "alternativeSkipCost": [{"currencyType": "None"}]}]})");
        requirements->Participation->Data.push_back(record);
        return requirements;
    }

    static DateTime Now() { return AppCore::Time().UTCTime(); }
};

TEST_F(ChallengeCooldownTest, SkipPricesRiseThroughTheDayAndStartAgainTheNextEvenAcrossTheYear) {
    // The common configuration lowers a price as the cooldown nears its end; here the prices stand as authored.
    Shared<CurrencyConversionData>& conversion =
        GameDataManager::Instance().Challenges()->Common->SkipCooldownConfiguration;
    const Shared<CurrencyConversionData> authored = std::exchange(conversion, nullptr);
    const Shared<ChallengeRequirements> crew = Crew();
    EXPECT_FALSE(crew->GetCharacterSkipCost("mibbet", Now(), false)) << "no price before the instances exist";
    // Builds the cooldown items from the record. Until then there is nothing to ask a price of.
    crew->Populate();
    EXPECT_EQ(*crew->GetRequiredCharacters(), (std::vector<std::string>{"mibbet", "orlo", "zuzka"}));
    EXPECT_EQ(crew->GetCharactersCooldownTime("mibbet"), 3600);

    // The false asks for the price in keys, the true used further down for an ad skip. The result
    // is read without a check, which holds because "mibbet" has key prices and is in cooldown at
    // each call.
    const auto price = [&] { return crew->GetCharacterSkipCost("mibbet", Now(), false)->Value; };
    // Each reset during a cooldown moves the character on to the next price. The first cooldown
    // costs 5, and the one after its reset costs 10.
    crew->SetCharacterCooldownItem("mibbet", Now());
    EXPECT_EQ(price(), 5);
    EXPECT_TRUE(crew->ResetCharacterCooldownItem("mibbet"));
    EXPECT_FALSE(crew->IsInCooldown("mibbet", Now()));
    crew->SetCharacterCooldownItem("mibbet", Now());
    EXPECT_EQ(price(), 10);
    // Two more resets: the first moves on to 20, the second finds no later price and stays there.
    crew->ResetCharacterCooldownItem("mibbet");
    crew->SetCharacterCooldownItem("mibbet", Now());
    crew->ResetCharacterCooldownItem("mibbet");
    crew->SetCharacterCooldownItem("mibbet", Now());
    EXPECT_EQ(price(), 20) << "the index stays at the last price";
    conversion = authored;
    // With the configuration back, the price is worked out from the authored 20 and the 3600
    // seconds left, and comes out lower.
    EXPECT_EQ(price(), authored->Convert(20.0f, 3600.0f)) << "an hour of cooldown left";
    EXPECT_LT(price(), 20);

    // The last reset was on the 30th of December; on the 2nd of January the prices start again, for every item.
    crew->SetCharacterCooldownItem("orlo", Now());
    crew->SetCooldownCostIndex("orlo", 1);
    // The 30th of December is day 364 of its year and the 2nd of January is day 2. Comparing the
    // days' numbers alone would see no later day and keep the high prices.
    crew->LastCooldownCostReset = DateTime::Utc(2025, 12, 30, 9);
    GoTo(DateTime::Utc(2026, 1, 2, 8));
    // Starting a cooldown is what brings the prices back to the first one. It is done for "mibbet"
    // alone, yet "orlo" goes from index 1 back to 0 as well.
    crew->SetCharacterCooldownItem("mibbet", Now());
    EXPECT_EQ(price(), 5);
    Shared<CooldownItem> orlo;
    // The lookup hands the item out through its second argument, and the ASSERT keeps a failed one
    // from being read through null.
    ASSERT_TRUE(crew->GetCooldownItem("orlo", orlo));
    EXPECT_EQ(orlo->CurrentSkipCooldownCostIndex, 0);
}

TEST_F(ChallengeCooldownTest, AnAdSkipIsSavedAndATypelessZeroIsNoPrice) {
    const Shared<ChallengeRequirements> crew = Crew();
    crew->Populate();
    crew->SetCharacterCooldownItem("orlo", Now());
    ASSERT_TRUE(crew->IsInCooldown("orlo", Now()));
    const std::optional<Currency> ad = crew->GetCharacterSkipCost("orlo", Now(), true);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->IsAdCost());
    EXPECT_FALSE(crew->GetCharacterSkipCost("orlo", Now(), false)) << "no key price";
    // The result tells whether there is something to save. The second call finds no cooldown left
    // and gives false.
    EXPECT_TRUE(crew->ResetCharacterCooldownItem("orlo")) << "the ended cooldown is a change to save";
    EXPECT_FALSE(crew->IsInCooldown("orlo", Now()));
    EXPECT_FALSE(crew->ResetCharacterCooldownItem("orlo")) << "nothing left to change";

    crew->SetCharacterCooldownItem("zuzka", Now());
    EXPECT_FALSE(crew->GetCharacterSkipCost("zuzka", Now(), true)) << "a free skip without an ad is no skip";
    // "tavrin" is not in the crew, and an unknown id gives no price instead of an error.
    EXPECT_FALSE(crew->GetCharacterSkipCost("tavrin", Now(), true));
}

TEST_F(ChallengeCooldownTest, BoughtAccessLastsItsHoursToTheMillisecond) {
    const Shared<ChallengeInstanceData> daily = AppManagers::Challenges().GetChallenge("dailyChallenge");
    Wallet().SetCurrency(CurrencyType::Keys, 10);
    // Taken before the purchase and compared to the millisecond below, so the clock must not move
    // in between.
    const int64_t now = AppCore::Time().ClientUTCUnixTime();
    // The access and its price reach the disk as one, and so do the refund and the access's end: written apart, a kill
    // between them kept an access unpaid, or lost a refund.
    const std::vector<const ModelBase*> models{Profile().Wallet.Get(), Profile().Challenge.Get()};
    ExpectWrittenTogether(models, [&] {
        AppManagers::Challenges().PurchaseChallengeAccess(*daily, Currency(CurrencyType::Keys, 4), 24);
    });
    // 24 hours are 24 * 3600 * 1000 = 86,400,000 milliseconds.
    EXPECT_EQ(daily->EndAccessTs, static_cast<double>(now + 86'400'000));
    EXPECT_EQ(Keys(), 6);
    // The access still runs, so no keys are taken: 10 - 4 = 6 stays 6.
    AppManagers::Challenges().PurchaseChallengeAccess(*daily, Currency(CurrencyType::Keys, 4), 24);
    EXPECT_EQ(Keys(), 6) << "a second purchase is refused";
    ExpectWrittenTogether(
        models, [&] { AppManagers::Challenges().RefundAccessTransaction(*daily, Currency(CurrencyType::Keys, 4)); });
    // -1 stands for no access. The refund puts the 4 keys back, which makes 10 again.
    EXPECT_EQ(daily->EndAccessTs, -1);
    EXPECT_EQ(Keys(), 10);
}

TEST_F(ChallengeCooldownTest, MissedRewardsListAfreshWhenOneSunsetReplacesAnother) {
    ChallengeModel& model = *Profile().Challenge;
    const auto sunset = [](const char* id, int day) {
        auto info = MakeShared<SunsetChallengeInfo>();
        info->Id = id;
        info->EndTime = DateTime::Utc(2030, 1, day);
        info->Rewards.push_back(MakeShared<RewardWithFallback>());
        return info;
    };
    // "b" ends on the 3rd and "a" on the 5th, so the list must turn the order in which they were
    // added around.
    model.AddSunset("a", sunset("a", 5));
    model.AddSunset("b", sunset("b", 3));
    std::vector<Shared<SunsetChallengeInfo>> sorted = AppManagers::Challenges().GetSunsetsByEndDate();
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0]->Id, "b");
    // One goes and one comes, so the number stays at 2. A sorted list kept from the first call and
    // checked by its size alone would still show "b".
    model.RemoveSunset("b");
    model.AddSunset("c", sunset("c", 1));
    sorted = AppManagers::Challenges().GetSunsetsByEndDate();
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0]->Id, "c");
    EXPECT_EQ(sorted[1]->Id, "a");
}

}  // namespace
}  // namespace Brantel::Vovezur

namespace Brantel::Vovezur {
namespace {

class ChallengesInProfile : public Testing::ProfileFixture {};

TEST_F(ChallengesInProfile, ACloudCopyOfTheSameDayJoinsTheStoredOneAndEmptySunsetsGo) {
    // Writes the instance as stored text; the doubled braces are how the formatter prints single
    // ones. The states are numbers here, and the checks below read 10 back as Claimed and 1 as
    // Unclaimed.
    const auto instance = [](int score, int first, int second) {
        return fmt::format(R"({{"challengeId":"dailyChallenge","startDate":"2025-01-15T00:00:00Z",)"
                           R"("endDate":"2025-01-16T00:00:00Z","multiplierOnStart":2,"currentScore":{},)"
                           R"("highScore":{},"rewardStates":[{{"State":{},"RequiredScore":100}},)"
                           R"({{"State":{},"RequiredScore":200}}]}})",
                           score, score, first, second);
    };
    // The file must be there before the start, which reads it. Its sunset holds no rewards, so
    // there is nothing in it to pay out.
    WriteModel(ChallengeModel::FilePath, 1,
               fmt::format(R"({{"challengeStates":{{"dailyChallenge":{}}},)"
                           R"("challengeSunsets":{{"gone":{{"Id":"gone","Rewards":[]}}}}}})",
                           instance(150, 1, 0)));
    // Same start and same multiplier, so the two copies are joined: the score becomes 250, and
    // each tier takes the cloud's state, which is further on.
    const Profiles profiles = StartAndMerge(
        Testing::CloudText(ChallengeModel::StaticIdentifier, 1,
                           fmt::format(R"({{"challengeStates":{{"dailyChallenge":{}}}}})", instance(250, 10, 1))));
    const ChallengeModel& model = *profiles->Current()->Challenge;
    ASSERT_TRUE(model.ChallengeInstances.Contains("dailyChallenge"));
    const ChallengeInstanceData& daily = *model.ChallengeInstances.At("dailyChallenge");
    EXPECT_EQ(daily.CurrentScore, 250);
    EXPECT_EQ(daily.MultiplierOnStart, 2);
    ASSERT_EQ(daily.RewardTiers.size(), 2u);
    EXPECT_EQ(daily.RewardTiers[0]->State, RewardState::Claimed);
    EXPECT_EQ(daily.RewardTiers[1]->State, RewardState::Unclaimed);
    EXPECT_FALSE(model.ChallengeSunsets.Contains("gone")) << "a sunset without rewards is dropped";

    // What was merged is what the next start reads.
    Drain(*profiles);
    const Profiles again = Start();
    EXPECT_EQ(again->Current()->Challenge->ChallengeInstances.At("dailyChallenge")->RewardTiers[0]->State,
              RewardState::Claimed);
}

}  // namespace
}  // namespace Brantel::Vovezur
