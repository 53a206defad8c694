/*
 * Checks the wallet through its change event, its expiry queries and the merge of a saved file
 * with a cloud copy, then currency parsing and conversion. The first two tests work on a bare
 * model in memory. The profile tests write a file, merge cloud text into it and read the result
 * through a further Start, so that migration and merging are judged by what a later start gives.
 */
#include <limits>

#include "json/json_api.h"
#include "meta/shop/wallet/wallet_model.h"
#include "tests/support/game/profile_fixture.h"

namespace Brantel::Vovezur {
namespace {

using WalletInProfile = Testing::ProfileFixture;
using enum CurrencyType;

TEST(Wallet, ReportsEachBalanceWithTheChangeThatWasMade) {
    constexpr int kMost = std::numeric_limits<int>::max();
    WalletModel wallet;
    const Object listener;
    std::vector<std::pair<int, int>> updates;
    wallet.OnCurrencyUpdated.Add(&listener, [&](const Currency& balance, int delta, const DetailedRewardOrigin&) {
        updates.emplace_back(balance.Value, delta);
    });

    // Calls that leave the balance as it was report nothing: adding 0, removing IAP, and emptying
    // Coins that are already at 0. Removing 50 from 30 stops at 0 and reports -30, and adding
    // kMost to 3 stops at kMost and reports kMost - 3.
    wallet.AddCurrency(Coins, 30, RewardOrigin::Run);
    wallet.AddCurrency(Coins, 0, RewardOrigin::Run);
    wallet.RemoveCurrency(Currency(IAP, 5));
    wallet.RemoveCurrency(Coins, 50);
    wallet.RemoveCurrency(Coins, RewardOrigin::Shop);
    wallet.SetCurrency(Tickets, 5);
    wallet.SetCurrency(Tickets, 3);
    wallet.AddCurrency(Tickets, kMost, RewardOrigin::Shop);
    wallet.RemoveCurrency(Tickets, RewardOrigin::Shop);
    EXPECT_EQ(updates, (decltype(updates){{30, 30}, {0, -30}, {5, 5}, {3, -2}, {kMost, kMost - 3}, {0, -kMost}}));
}

TEST(Wallet, OnlyEventCoinsExpireAndTheyStayCounted) {
    WalletModel wallet;
    wallet.AddCurrency(EventCoins, 4, RewardOrigin::Run, 1000);
    wallet.AddCurrency(Coins, 4, RewardOrigin::Run, 1000);
    EXPECT_FALSE(wallet.HasExpired(999, EventCoins));
    EXPECT_TRUE(wallet.HasExpired(1000, EventCoins));
    EXPECT_FALSE(wallet.HasExpired(1000, Coins));
    EXPECT_EQ(wallet.GetMissingCurrency(EventCoins, 10), Currency(EventCoins, 6));
}

TEST_F(WalletInProfile, AVersionOneFileIsMigratedAndMergedWithAVersionTwoCopy) {
    WriteModel("wallet.json", 1,
               R"({"currencies":{"1":500,"2":9},"lootBoxesOpened":{"a":2},
                   "ownedOnlyBuyOnceProducts":["hollin_coin_doubler_android","pack","hollin_coin_doubler_ios"]})");
    const std::string cloud =
        R"({"currencies":{"2":{"value":12},"6":{"value":4,"expirationValue":9,"expirationType":1}},
        "lootBoxesOpened":{"a":1,"b":3},"currencyAllowedInRun":{"4":true},"ownedOnlyBuyOnceProducts":["new","pack"]})";
    StartAndMerge(Testing::CloudText("wallet", 2, cloud));

    const Shared<WalletModel> wallet = Start()->Current()->Wallet;
    EXPECT_EQ(wallet->GetCurrency(Coins), 500);
    // Keys take the larger amount, 12 from the cloud over 9 from the file.
    EXPECT_EQ(wallet->GetCurrency(Keys), 12);
    EXPECT_TRUE(wallet->HasExpired(9, EventCoins));
    // Counts of one box are not summed: "a" is 2 in the file and 1 in the cloud, so 2 + 3 gives 5.
    EXPECT_EQ(wallet->GetLootBoxesOpened("a") + wallet->GetLootBoxesOpened("b"), 5);
    EXPECT_TRUE(wallet->CurrencyAllowedInRun.At(HeadStarts));
    // Both doubler ids fold into one entry, which lands after "pack", and the cloud's "pack" is
    // not added twice.
    EXPECT_EQ(wallet->OwnedOnlyBuyOnceProducts, (std::vector<std::string>{"pack", "coin_doubler", "new"}));
}

TEST_F(WalletInProfile, AMergedTimedBalanceTakesTheLaterLapsingAmountUnderItsOwnExpiry) {
    WriteModel("wallet.json", 2, R"({"currencies":{"6":{"value":10,"expirationValue":9,"expirationType":1}}})");
    StartAndMerge(
        Testing::CloudText("wallet", 2, R"({"currencies":{"6":{"value":4,"expirationValue":20,"expirationType":1}}})"));

    const Shared<WalletModel> wallet = Start()->Current()->Wallet;
    // The cloud's 4 wins over the larger 10 because it lapses at 20 rather than 9, yet the merged
    // balance still lapses at 9.
    EXPECT_EQ(wallet->GetCurrency(EventCoins), 4);
    EXPECT_FALSE(wallet->HasExpired(8, EventCoins));
    EXPECT_TRUE(wallet->HasExpired(9, EventCoins));
}

TEST(Currency, IsParsedByOneRuleWhateverCameBefore) {
    EXPECT_EQ(Currency::ToCurrency("keys"), Keys);
    EXPECT_EQ(Currency::ToCurrency("Keys"), Keys);
    EXPECT_EQ(Currency::ToCurrency(""), None);
    EXPECT_EQ(Currency::Parse(JsonDict::Deserialize(R"({"currencyType":"Coins","amount":50})")), Currency(Coins, 50));
    EXPECT_FALSE(Currency::Parse(JsonDict::Deserialize(R"({"currencyType":"Marbles"})")));
    EXPECT_TRUE(JsonApi::Deserialize<Currency>(R"({"currencyType":"None","adPlacement":"FreeCoins"})").IsAdCost());
}

TEST(Currency, ConversionsFollowTheCurveAndRoundUp) {
    const CurrencyConversionData curve{.Max = 1000, .Steepness = 1, .Sheerness = 0.1f};
    EXPECT_EQ(curve.Convert(0), 500);
    // The values fit 1000 / (1 + e^(-0.1 x)): 10 gives about 731.06, which rounds up to 732.
    EXPECT_EQ(curve.Convert(10), 732);
    EXPECT_EQ(curve.Convert(1e9f), 1000);
    EXPECT_EQ(curve.Convert(5, 0), 3);
}

}  // namespace
}  // namespace Brantel::Vovezur
