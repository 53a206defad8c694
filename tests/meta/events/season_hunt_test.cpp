/*
 * Tests the season hunt from its token ladder up to its screens, mostly against a small authored
 * season in place of the real game data. A test installs seasons with UseSeasons, then moves the
 * clock and refreshes the manager with RefreshAt, and after that feeds in tokens, claims or skips.
 * The manager, the current season and the saved model are shared through AppManagers and the
 * profile, so a change made through one helper shows in the others. The ladder tests open the real
 * view on top of this and read its widgets by path. The last two tests need no fixture.
 */
#include <gmock/gmock.h>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "json/json_api.h"
#include "json/validation/json_schema_generator.h"
#include "json/validation/json_schema_validator.h"
#include "meta/events/hunts/hunt_data.h"
#include "meta/events/hunts/screens/word_hunt_menu_button.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/events/season_hunt/screens/hunts_main_menu_widget.h"
#include "meta/events/season_hunt/screens/season_hunt_info_popup.h"
#include "meta/events/season_hunt/screens/season_hunt_panel.h"
#include "meta/events/season_hunt/screens/season_hunt_tier_widget.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/screens/season_hunt_token_visuals.h"
#include "meta/events/season_hunt/screens/season_hunt_top_banner.h"
#include "meta/events/season_hunt/screens/season_info_widget.h"
#include "meta/events/season_hunt/screens/season_token_display_widget.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/world.h"
#include "presentation/menu/render_images.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/tooltip_view.h"
#include "ui/translate.h"
#include "ui/widgets/effects/render_image.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

namespace {

// Marks the parsed time as UTC, so that the clock set by RefreshAt and the slot starts set by
// UseSeasons are of one kind and compare directly.
DateTime At(std::string_view text) {
    return DateTime::TryParse(text).value().WithKind(DateTimeKind::Utc);
}

/// "ucL" for a claimed tier, an unclaimed one and a locked one.
std::string Tiers(const SeasonHunt& season) {
    // One letter per tier in ladder order, so the length of the text also checks how many tiers
    // the ladder has built.
    std::string text;
    for (const Shared<SeasonHuntTier>& tier : season.Tiers) {
        // Claimed is asked before unlocked, so a tier for which both hold reads 'c'.
        text += tier->IsMainRewardClaimed() ? 'c' : tier->HasBeenUnlocked() ? 'u' : 'L';
    }
    return text;
}

// A bare list entry without brackets: SeasonJson puts it between them, so a test can join two
// entries with a comma to give one tier two rewards.
constexpr auto kCoins = R"({"reward":{"type":"Currency","id":"Coins","value":100}})";
constexpr auto kKeys = R"({"reward":{"type":"Currency","id":"Keys","value":1}})";
/// Its fallback is given: the default courier is owned from the start.
constexpr auto kOwnedCourier =
    R"({"reward":{"type":"Character","id":"tavrin.default"},"fallbackReward":{"type":"Currency","id":"Keys","value":7}})";

/// Day 1 holds a gift and a tier at 5 tokens; day 2 a tier at 10, which reaches its gate; then a fixed tier at 20 and
/// a repeating one every `step` tokens.
std::string SeasonJson(std::string_view id, int step = 5, std::string_view giftRewards = kCoins) {
    // In this format string doubled braces are JSON braces and single pairs are the arguments, in
    // the order of the list at its end. The rewards are thus the gift's at 0 tokens, a key at 5,
    // coins at 10, coins at 20 and coins for each repeating tier. The id must be that of a time
    // slot which UseSeasons makes.
    return fmt::format(R"({{"timeSlot":"{}","seasonTokenId":"acorn","uiColors":["#ff0000"],
        "seasonParts":[{{"totalTokens":5,"rewards":[{{"tierRewards":[{}],"tokensRequired":0}},
                                                   {{"tierRewards":[{}],"tokensRequired":5}}]}},
                       {{"totalTokens":10,"rewards":[{{"tierRewards":[{}],"tokensRequired":10}}]}}],
        "repeatingTierData":{{"fixedTiers":[{{"tierRewards":[{}],"tokensRequired":20}}],
                              "incrementallyRepeatingTier":{{"tierRewards":[{}],"tokensRequired":{}}}}}}})",
                       id, giftRewards, kKeys, kCoins, kCoins, kCoins, step);
}

// Gives the tests short ways to the live season and its saved state. The order matters: UseSeasons
// replaces the data, and RefreshAt then makes the manager take it up.
class SeasonHuntTest : public Testing::EconomyFixture {
protected:
    static SeasonHuntManager& Seasons() { return AppManagers::SeasonHunt(); }
    // Follows the manager's current season at each call, so there must be one. A reference kept
    // across RefreshAt may belong to the season before.
    static SeasonHunt& Season() { return *Seasons().CurrentSeasonHunt(); }
    // The saved side of the season, held by the profile: claims are read back from here to see how
    // each reward was given.
    static SeasonHuntModel& Model() { return *Profile().SeasonHunt; }

    /// Seasons of one week each from 2025-03-03, in place of the authored ones.
    void UseSeasons(std::initializer_list<std::string> seasons) {
        // Slots are named week0, week1 and so on by position, so the seasons passed in must carry
        // those ids in that order. Each slot lasts 604,800 seconds and starts where the one before
        // ends: week0 runs from 3 March and week1 from 10 March.
        std::string list;
        int week = 0;
        for (const std::string& season : seasons) {
            list += (list.empty() ? "" : ",") + season;
            auto slot = MakeShared<TimeSlotData>();
            slot->ID = fmt::format("week{}", week);
            slot->StartTime = At("2025-03-03T00:00:00Z").AddDays(7 * week);
            slot->DurationInSeconds = 7 * 86400;
            // Set under the slot's own id, so a second UseSeasons in one test replaces week0
            // instead of adding another.
            GameData().Scheduler->TimeSlots.Set(slot->ID, slot);
            ++week;
        }
        // A missing token costs 2 keys to skip, which is the number that the skip tests count
        // with. The whole HuntData is replaced, so nothing of the authored hunts stays beside the
        // test's seasons.
        GameData().Hunts = Read<HuntData>(fmt::format(
            R"({{"seasonHuntConfiguration":{{"skipPricePerToken":{{"currencyType":"Keys","value":2}},
                "eventCoinsToCoins":{{"max":100,"steepness":1,"sheerness":1}},
                "keysToEventCoins":{{"max":100,"steepness":1,"sheerness":1}},"tokenSpawnRunNo":0}},
                "seasonHunts":[{}]}})",
            list));
    }

    void RefreshAt(std::string_view now) {
        // The clock moves first, because the refresh picks the season and opens the day gates by
        // the current time.
        GoTo(At(now));
        Seasons().ForceRefresh();
    }

    // Claims the next tier in order and returns its index, or -1 when nothing can be claimed. The
    // index tells which tier was tried and not that the rewards arrived, so tests that care also
    // check the wallet or the tier's state.
    int ClaimNext() {
        const Shared<SeasonHuntTier> tier = Season().GetNextClaimableTier();
        if (!tier) return -1;
        std::optional<DerivedRewardResponse> response = Seasons().ClaimTierRewards(tier, false);
        // The response is dismissed at once, as no reward screen is there to take it over.
        if (response) response->Dismiss();
        return tier->TierIndex;
    }
};

TEST_F(SeasonHuntTest, TokensUnlockTheTiersOfTheirDayAndTheLadderRepeatsWithoutEnd) {
    // A jump of the clock ends the token of a mail fetch that is under way, and the backend refuses it: the mailbox
    // logs the failed fetch.
    const Testing::ExpectError expiredToken("The token is unknown or has expired");
    UseSeasons({SeasonJson("week0")});
    // Noon of the season's first day, so only the first season part is open.
    RefreshAt("2025-03-03T12:00:00Z");
    ASSERT_EQ(Season().ID(), "week0");
    // The four letters are the tiers at 0, 5, 10 and 20 tokens. No repeating tier is on the ladder
    // yet.
    EXPECT_EQ(Tiers(Season()), "uLLL") << "the gift, and the fixed tier out of reach";
    // 12 tokens pass both 5 and 10, but the tier at 10 belongs to day 2. It stays locked and the
    // season reports its time gate.
    Seasons().SeasonTokenPickedUp(12);
    EXPECT_EQ(Tiers(Season()), "uuLL") << "day 2's tier waits for its day";
    EXPECT_TRUE(Season().ReachedTimeGate());

    // The exact start of day 2, which checks that the gate opens on the boundary itself. The
    // tokens collected before it count at once, without another pickup.
    RefreshAt("2025-03-04T00:00:00Z");
    EXPECT_EQ(Tiers(Season()), "uuuL");
    Seasons().SeasonTokenPickedUp(18);
    // 30 tokens: the fixed tier at 20 and the repeating ones at 25 and 30, and one more out of reach at 35.
    EXPECT_EQ(Tiers(Season()), "uuuuuuL");
    // The ladder keeps one locked tier ahead of the tokens: 30 reaches the tiers up to index 5,
    // and the tier at 35 with index 6 is the current one.
    EXPECT_EQ(Season().Tiers.back()->TokensRequired(), 35);
    EXPECT_EQ(Season().CurrentTierIndex(), 6);
}

// "C" for a repeating tier whose turn it is, "b" for one blocked behind an earlier claim, "-" for an index that has no
// repeating tier.
std::string RepeatingLooks(const SeasonHunt& season) {
    std::string text;
    // Runs one step past both ends to check that an index outside the ladder is refused. The cast
    // to int is needed: compared with an unsigned size, -1 would turn into a huge number and the
    // loop would not run at all.
    for (int index = -1; index <= static_cast<int>(season.Tiers.size()); ++index) {
        // Starts from a value that neither outcome expects, so a refusal must itself write Default
        // to be shown as '-'. Left untouched, the state would read '?'.
        auto state = SeasonHuntTierVisualState::Locked;
        if (!season.TryGetVisualStateForRepeatingTier(index, state)) {
            text += state == SeasonHuntTierVisualState::Default ? '-' : '?';
        } else {
            text += state == SeasonHuntTierVisualState::Claimable          ? 'C'
                    : state == SeasonHuntTierVisualState::ClaimableBlocked ? 'b'
                                                                           : '?';
        }
    }
    return text;
}

TEST_F(SeasonHuntTest, ARepeatingTierLooksClaimableOnItsTurnAndTheRunsSnapshotStaysAsTheRunBegan) {
    UseSeasons({SeasonJson("week0")});
    // Day 2, so the tier at 10 is open and 30 tokens unlock everything up to index 5.
    RefreshAt("2025-03-04T12:00:00Z");
    Seasons().SeasonTokenPickedUp(30);
    ASSERT_EQ(Tiers(Season()), "uuuuuuL");
    EXPECT_FALSE(Season().ReachedTimeGate()) << "the last day has no gate";
    // A locked tier gives a status entry for its one reward, set to None, and not an empty list.
    EXPECT_EQ(Season().Tiers.back()->GetMainRewardStatus(), std::vector{SeasonRewardStatus::None}) << "locked";
    // From index -1 to one past the last tier: the three regular tiers have no repeating look.
    EXPECT_EQ(RepeatingLooks(Season()), "----bbbb-") << "the gift is claimed first";
    // Taken at 30 tokens with nothing claimed. The claims and the pickup below change the season,
    // and the snapshot must still answer with these numbers.
    const SeasonHuntProgressSnapshot snapshot(Seasons().CurrentSeasonHunt());

    EXPECT_EQ(ClaimNext(), 0);
    EXPECT_EQ(ClaimNext(), 1);
    EXPECT_EQ(ClaimNext(), 2);
    // With tiers 0 to 2 claimed, index 3 has its turn and the ones behind it stay blocked.
    EXPECT_EQ(RepeatingLooks(Season()), "----Cbbb-");
    Seasons().SeasonTokenPickedUp(5);
    EXPECT_EQ(Season().CurrentTokens(), 35);
    EXPECT_EQ(snapshot.CurrentTokens(), 30);
    EXPECT_EQ(snapshot.AbsoluteProgress(), 30);
    EXPECT_EQ(snapshot.CurrentTierIndex(), 6);
    // Still true for the snapshot, which was taken before the three claims.
    EXPECT_TRUE(snapshot.HasUnclaimedReward());
    EXPECT_TRUE(snapshot.CurrentTierRepeating());
    EXPECT_FALSE(snapshot.IsExpired());
    // The one value that follows the season object that it was taken from.
    Season().Expired = true;
    EXPECT_TRUE(snapshot.IsExpired());
    EXPECT_EQ(snapshot.CurrentTokens(), 30);
}

// A tier's claim reaches the disk with its rewards: written one by one, a kill between them kept the claim and lost
// the rewards.
TEST_F(SeasonHuntTest, ATiersClaimReachesTheDiskWithItsRewards) {
    UseSeasons({SeasonJson("week0", 5, kCoins)});
    RefreshAt("2025-03-03T12:00:00Z");
    // Claiming the gift changes two parts of the profile, the wallet with 100 coins and the season
    // hunt with the claimed state. Both are named here so that a write of one without the other
    // fails the test.
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().SeasonHunt.Get()}, [&] { EXPECT_EQ(ClaimNext(), 0); });
}

// A skipped tier's tokens reach the disk with its price: written apart, a kill between them kept the price and lost
// the tier, or kept the tier unpaid.
TEST_F(SeasonHuntTest, ASkippedTierReachesTheDiskWithItsPrice) {
    UseSeasons({SeasonJson("week0")});
    RefreshAt("2025-03-03T12:00:00Z");
    Wallet().SetCurrency(CurrencyType::Keys, 100);
    // 2 tokens of 5, so that the skip has 3 to buy. A season already level with its tier would
    // have nothing to sell.
    Seasons().SeasonTokenPickedUp(2);
    std::optional<PurchaseStatus> status;
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().SeasonHunt.Get()}, [&] {
        Seasons().SkipCurrentTier([&](const PurchaseEventData& result) { status = result.Status; });
    });
    // An optional that is still empty is unequal to Success, so this also proves that the callback
    // was called.
    EXPECT_EQ(status, PurchaseStatus::Success);
}

TEST_F(SeasonHuntTest, TiersAreClaimedInOrderAndOnceEachEntryKeepingHowItWasGiven) {
    // The gift carries two rewards: the coins, and a courier that the player owns already and so
    // is replaced by its fallback of 7 keys.
    UseSeasons({SeasonJson("week0", 5, std::string(kCoins) + "," + kOwnedCourier)});
    RefreshAt("2025-03-03T12:00:00Z");
    const int coins = Coins();
    const int keys = Keys();
    EXPECT_EQ(ClaimNext(), 0);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Keys(), keys + 7);
    // The first entry was given as itself and the second as its fallback, and the ladder says so.
    ASSERT_TRUE(Model().GetRewardForTier(0));
    EXPECT_EQ(Model().GetRewardForTier(0)->MainRewardsStatus,
              (std::vector{SeasonRewardStatus::Claimed, SeasonRewardStatus::ClaimedAsFallback}));
    // The claimed tier shows what was really given, so its second entry is the keys and no longer
    // the courier.
    const RewardList shown = Seasons().GetDisplayedTierRewards(0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->ID, "Coins");
    EXPECT_EQ(shown[1]->ID, "Keys");
    // No tokens were collected, so the tier at 5 is locked and nothing follows the gift. Claiming
    // the gift again directly gives no response, and the coins stay as they were after the first
    // claim.
    EXPECT_EQ(ClaimNext(), -1);
    EXPECT_FALSE(Seasons().ClaimTierRewards(Season().Tiers[0], false));
    EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(SeasonHuntTest, ASkipPaysForTheMissingTokensAndIsRefusedWhenNoneAreMissing) {
    // A jump of the clock ends the token of a mail fetch that is under way, and the backend refuses it: the mailbox
    // logs the failed fetch.
    const Testing::ExpectError expiredToken("The token is unknown or has expired");
    UseSeasons({SeasonJson("week0")});
    RefreshAt("2025-03-03T12:00:00Z");
    Wallet().SetCurrency(CurrencyType::Keys, 100);
    Seasons().SeasonTokenPickedUp(2);
    // 5 needed less 2 held leaves 3 tokens, at 2 keys each.
    EXPECT_EQ(Seasons().GetSkipTierPrice(), Currency(CurrencyType::Keys, 6));
    std::optional<PurchaseStatus> status;
    Seasons().SkipCurrentTier([&](const PurchaseEventData& result) { status = result.Status; });
    EXPECT_EQ(status, PurchaseStatus::Success);
    // 100 keys less the price of 6. The skip brings the tokens to 5, which unlocks the tier at 5
    // and leaves it to be claimed.
    EXPECT_EQ(Keys(), 94);
    EXPECT_EQ(Tiers(Season()), "uuLL");

    // Day 2's tier is gated, and the tokens already exceed what it needs: nothing is missing, so nothing is sold.
    Seasons().SeasonTokenPickedUp(8);
    ASSERT_LE(Season().MissingTokens(), 0);
    // Cleared so that the success of the first skip cannot be taken for the answer to this one. An
    // empty status passes too, so the refusal may come with or without a callback.
    status.reset();
    Seasons().SkipCurrentTier([&](const PurchaseEventData& result) { status = result.Status; });
    EXPECT_NE(status, PurchaseStatus::Success);
    EXPECT_EQ(Keys(), 94);
    EXPECT_EQ(Season().CurrentTokens(), 13);

    // On day 2 the 13 tokens unlock the tier at 10, and the next one at 20 lacks 7. That costs 14
    // keys against the 1 in the wallet, and the refused purchase must leave it there.
    Wallet().SetCurrency(CurrencyType::Keys, 1);
    RefreshAt("2025-03-04T12:00:00Z");
    Seasons().SkipCurrentTier([&](const PurchaseEventData& result) { status = result.Status; });
    EXPECT_EQ(status, PurchaseStatus::InsufficientFunds);
    EXPECT_EQ(Keys(), 1);
}

TEST_F(SeasonHuntTest, ARepeatingStepOfNothingEndsTheLadderWithItsFixedTiers) {
    // A step of 0 would put each repeating tier at the same 20 tokens, and a ladder built until it
    // passes the player's tokens would not end.
    UseSeasons({SeasonJson("week0", 0)});
    // Stands before the refresh, so that it is in place when the ladder is first built and the
    // error is logged.
    Testing::ExpectError error("needs a positive step");
    RefreshAt("2025-03-04T12:00:00Z");
    Seasons().SeasonTokenPickedUp(50);
    // 50 tokens are far past the last fixed tier, yet the ladder holds just its four authored
    // tiers with no locked one after them.
    EXPECT_EQ(Tiers(Season()), "uuuu");
}

// At a season's end what waits unclaimed is granted, but only what stays: a courier or board, not coins.
TEST_F(SeasonHuntTest, ANewSeasonStartsFromNothingAfterGrantingWhatStays) {
    // A jump of the clock ends the token of a mail fetch that is under way, and the backend refuses it: the mailbox
    // logs the failed fetch.
    const Testing::ExpectError expiredToken("The token is unknown or has expired");
    // The first season's gift is a board, which stays with the player. Its tier at 5 holds a key,
    // which does not. Both are left unclaimed.
    UseSeasons(
        {SeasonJson("week0", 5, R"({"reward":{"type":"Hoverboard","id":"kite.default"}})"), SeasonJson("week1")});
    RefreshAt("2025-03-03T12:00:00Z");
    Seasons().SeasonTokenPickedUp(5);
    ASSERT_EQ(Tiers(Season()), "uuLL");
    const int keys = Keys();
    // Twelve hours into week1: one refresh closes the old season, grants from it and starts the
    // new one.
    RefreshAt("2025-03-10T12:00:00Z");
    EXPECT_EQ(Season().ID(), "week1");
    EXPECT_EQ(Season().CurrentTokens(), 0);
    EXPECT_EQ(Tiers(Season()), "uLLL");
    EXPECT_TRUE(AppManagers::Boards().IsOwned("kite.default"));
    EXPECT_EQ(Keys(), keys) << "the key of the second tier is lost with its season";
}

// The menu's hunts tile shows the season while one has data, and the word hunt only in its place, whether or not the
// day has a word.
TEST_F(SeasonHuntTest, TheMenusHuntsTileShowsTheWordHuntOnlyInPlaceOfTheSeason) {
    // This test keeps the authored seasons and the fixture's clock. The word hunt is refreshed
    // first, so that it has a word and its absence from the tile can only be due to the season.
    AppManagers::WordHunt().Refresh();
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiMainMenuView);
    RunSeconds(1.5);
    const Ref<HuntsMainMenuWidget> tile = World::FindFirst<HuntsMainMenuWidget>();
    ASSERT_TRUE(tile);
    const auto wordHuntsShown = [&] {
        int shown = 0;
        for (const Ref<WordHuntMenuButton>& button : tile->GetObject().GetComponentsInChildren<WordHuntMenuButton>()) {
            // Counts by the whole hierarchy, since a button that is itself on may sit under a
            // parent that is off.
            if (button->GetObject().IsActiveInHierarchy()) ++shown;
        }
        return shown;
    };
    const Ref<SceneObject> season = tile->GetObject().FindDescendant("season");
    ASSERT_TRUE(season);
    ASSERT_FALSE(AppManagers::WordHunt().WordHuntInstance.CurrentWord.empty()) << "the day has a word";
    EXPECT_TRUE(season->IsActiveSelf());
    EXPECT_EQ(wordHuntsShown(), 0);

    // A season without its data, as when the game data drops it, leaves the tile to the word hunt.
    const Shared<SeasonHuntData> data = std::exchange(Season().Data, nullptr);
    tile->Refresh();
    EXPECT_FALSE(season->IsActiveSelf());
    EXPECT_EQ(wordHuntsShown(), 1);
    // Puts the data back, as the season object belongs to the manager and not to this test.
    Season().Data = data;
}

TEST_F(SeasonHuntTest, TheRepairOfTheStatesDropsDuplicatesAndFillsGaps) {
    SeasonHuntModel model;
    // Tier 1 is missing and tier 2 comes twice, first unlocked and then claimed, so one list holds
    // a gap and a duplicate.
    for (const auto [tier, status] :
         {std::pair{0, SeasonRewardStatus::Claimed}, std::pair{2, SeasonRewardStatus::Unlocked},
          std::pair{2, SeasonRewardStatus::Claimed}, std::pair{3, SeasonRewardStatus::Unlocked}}) {
        model.AddReward(tier, status, 1);
    }
    // A stored null entry, as a damaged save reads, is dropped rather than followed.
    const SeasonHuntModel stored =
        JsonApi::ReflectionDeserializeDom<SeasonHuntModel>(JsonApi::DeserializeDom(R"({"rewardsThisSeason": [null]})"));
    ASSERT_EQ(stored.Rewards.size(), 1u);
    ASSERT_FALSE(stored.Rewards[0]);
    // The null goes between good entries, so that the repair must drop it from the middle of the
    // list.
    model.Rewards.insert(model.Rewards.begin() + 1, nullptr);
    model.EnsureRewardsConsistency();
    std::string repaired;
    for (const Shared<SeasonHuntRewardState>& state : model.Rewards) {
        // Follows each pointer unchecked, which relies on the repair having removed the null.
        repaired += fmt::format("{}{} ", state->TierIndex, state->IsClaimed() ? "c" : "u");
    }
    // Of the two states of tier 2 the claimed one stays, so its rewards cannot be claimed twice.
    // The filled gap at tier 1 is unclaimed.
    EXPECT_EQ(repaired, "0c 1u 2c 3u ");
}

TEST_F(SeasonHuntTest, AMergeTakesTheCloudsProgressOnlyInTheRunningSeason) {
    // Builds one side of a merge: the season it was saved in, its tokens, and the tiers from 0 up
    // to claimedTiers as claimed.
    const auto model = [](std::string_view season, int tokens, int claimedTiers) {
        SeasonHuntModel result;
        result.CurrentTimeSlotId = season;
        result.CollectedTokens = tokens;
        for (int tier = 0; tier < claimedTiers; ++tier) {
            result.AddReward(tier, SeasonRewardStatus::Claimed, 1);
        }
        return result;
    };
    struct Case {
        const char* name;
        SeasonHuntModel local;
        SeasonHuntModel remote;
        int tokens;
    };
    // The last number is the tokens that the local model must hold after the merge with week1
    // running. Tokens decide before claims: 9 here beat 5 with three claimed tiers in the cloud. A
    // season that is not running counts for nothing, so 2 tokens in week1 beat 30 in week0.
    const Case cases[] = {
        {"more tokens in the cloud", model("week1", 5, 0), model("week1", 9, 0), 9},
        {"fewer tokens in the cloud", model("week1", 9, 0), model("week1", 5, 3), 9},
        {"as many, more claimed in the cloud", model("week1", 5, 1), model("week1", 5, 2), 5},
        {"only the cloud in this season", model("week0", 30, 3), model("week1", 2, 0), 2},
        {"only this device in this season", model("week1", 2, 0), model("week0", 30, 3), 2},
        {"neither", model("week0", 2, 0), model("week2", 30, 3), 2},
    };
    // Copied and not referenced, because the merge writes into its first argument and the cases
    // are const.
    for (Case test : cases) {
        MergeSeasonHunt(test.local, test.remote, "week1");
        EXPECT_EQ(test.local.CollectedTokens, test.tokens) << test.name;
    }
    // With equal tokens the table above cannot tell which side won, so this merge looks at the
    // claimed tiers: the cloud's two replace the one held here.
    SeasonHuntModel local = model("week1", 5, 1);
    MergeSeasonHunt(local, model("week1", 5, 2), "week1");
    EXPECT_EQ(local.RewardCount(), 2);
    // An empty id means that no season runs, so even 50 tokens in the cloud do not replace the 5
    // held locally.
    MergeSeasonHunt(local, model("week1", 50, 0), "");
    EXPECT_EQ(local.CollectedTokens, 5) << "without a running season";
}

TEST_F(SeasonHuntTest, TheRunCounterShowsTheStepJustCompletedFullBeforeTheNextOne) {
    UseSeasons({SeasonJson("week0")});
    // Day 2, so that no time gate holds back the tier at 10 when the tokens reach it.
    RefreshAt("2025-03-04T12:00:00Z");
    using Step = SeasonTokenDisplayWidget::Step;
    // Value and target are counted within the step, from the tier below to the tier above. The
    // flags say whether a pickup is being shown, whether its animation is over and whether it
    // unlocked a tier.
    const auto shown = [](bool isPickup, bool afterAnimation, bool unlockedTier) {
        const Step step = SeasonTokenDisplayWidget::DisplayedStep(Season(), isPickup, afterAnimation, unlockedTier);
        return fmt::format("{}/{}", step.Value, step.Target);
    };
    EXPECT_EQ(shown(false, false, false), "0/5") << "the tier at 5 after the gift";
    Seasons().SeasonTokenPickedUp(3);
    EXPECT_EQ(shown(true, false, false), "3/5");
    // 7 tokens unlock the tier at 5: the step 0 to 5 shows full, then the step 5 to 10 slides in.
    Seasons().SeasonTokenPickedUp(4);
    EXPECT_EQ(shown(true, false, true), "5/5");
    // 7 tokens are 2 past the tier at 5, in a step of 5 that leads to 10.
    EXPECT_EQ(shown(true, true, true), "2/5");
    // Past the tier at 10: the step 5 to 10 that the pickup completed, not the step 10 to 20 that it began.
    Seasons().SeasonTokenPickedUp(5);
    EXPECT_EQ(shown(true, false, true), "5/5");
    // 12 tokens are 2 past the tier at 10, and the step to the tier at 20 is 10 long.
    EXPECT_EQ(shown(true, true, true), "2/10") << "the fixed tier at 20";
}

TEST_F(SeasonHuntTest, TheTokenLoaderKeepsOneTokenAndFallsBackToTheDefault) {
    const auto loadedToken = [this] {
        const Ref<SceneObject> holder = SceneObject::Create("holder");
        const Ref<SeasonHuntTokenLoader> loader = holder->AddComponent<SeasonHuntTokenLoader>();
        int loaded = 0;
        // Subscribed before any time passes, so the load on enable is counted as well as the
        // explicit one, which makes two or more.
        loader->OnTokenLoaded.Add(holder.Get(), [&loaded] { ++loaded; });
        RunSeconds(1);
        loader->LoadToken();
        RunSeconds(1);
        EXPECT_EQ(holder->ChildCount(), 1) << "loaded on enable and again, one token";
        EXPECT_GE(loaded, 2);
        // The expectation above does not stop the function, so the child is read only when there
        // is exactly one. The name is copied before the holder is destroyed.
        const std::string name = holder->ChildCount() == 1 ? holder->Child(0)->Name() : std::string();
        holder->Destroy();
        return name;
    };
    UseSeasons({SeasonJson("week0")});
    RefreshAt("2025-03-03T12:00:00Z");
    EXPECT_THAT(loadedToken(), testing::StartsWith("hunt_token_acorn"));

    std::string json = SeasonJson("week0");
    // The 5 is the length of the replaced word. The new token id has no look of its own, which
    // sends the loader to the default one.
    json.replace(json.find("acorn"), 5, "unknown_look");
    UseSeasons({json});
    // Same time as before, but needed: the manager has to take up the season that was just
    // replaced.
    RefreshAt("2025-03-03T12:00:00Z");
    EXPECT_THAT(loadedToken(), testing::StartsWith("hunt_token_default"));
}

TEST_F(SeasonHuntTest, ATokenRewardNamesItsAmountByTheDisplayMode) {
    UseSeasons({SeasonJson("week0")});
    RefreshAt("2025-03-03T12:00:00Z");
    const Ref<SceneObject> cell = Assets::Load<SceneTemplate>("reward_container_season_tokens")->Instantiate();
    const Ref<SeasonHuntTokenRewardContainer> container = cell->GetComponent<SeasonHuntTokenRewardContainer>();
    ASSERT_TRUE(container);
    // 1500 is large enough to need a thousands separator, which the expected texts include.
    const Shared<RewardItemData> reward = RewardItemData::Create(RewardType::SeasonHuntToken, "acorn", 1500);
    const std::vector<std::pair<NameDisplayMode, std::string>> cases = {{NameDisplayMode::ShowNameWithAmount, "x1,500"},
                                                                        {NameDisplayMode::ShowAmountFormat, "x1,500"},
                                                                        {NameDisplayMode::ShowOnlyAmount, "1,500"}};
    // One container goes through the modes in turn, so each must replace the text of the one
    // before. HideName comes last and has to switch off a label that was on.
    for (const auto& [mode, text] : cases) {
        container->SetNameDisplayMode(mode);
        container->SetData(reward);
        EXPECT_EQ(container->AmountText(), text);
        EXPECT_TRUE(container->NameText()->GetObject().IsActiveSelf());
    }
    container->SetNameDisplayMode(NameDisplayMode::HideName);
    container->SetData(reward);
    EXPECT_FALSE(container->NameText()->GetObject().IsActiveSelf());
    cell->Destroy();
}

TEST_F(SeasonHuntTest, AnUpgradeInARewardWidgetShowsTheTokenOnlyWhenItMultipliesSeasonTokens) {
    UseSeasons({SeasonJson("week0")});
    RefreshAt("2025-03-03T12:00:00Z");
    const Ref<SceneObject> cell = Assets::Load<SceneTemplate>("modular_reward_widget")->Instantiate();
    const Ref<ModularRewardWidget> widget = cell->GetComponent<ModularRewardWidget>();
    ASSERT_TRUE(widget);
    // A path that is not found counts as not shown, as does an object whose parent is off.
    const auto shown = [](const Ref<ModularRewardContainer>& container, std::string_view path) {
        const Ref<SceneObject> found = container->GetObject().Find(path);
        return found && found->IsActiveInHierarchy();
    };

    // A token booster: the season's token in 3D, under the booster's name.
    widget->SetData(RewardItemData::Create(RewardType::Upgrade, "token_multiplier_low", 1));
    RunFrames(3);
    // Read again after each SetData, because the widget may use another container for the next
    // reward.
    const Ref<ModularRewardContainer> booster = widget->CurrentContainer();
    ASSERT_TRUE(booster && booster->GetComponent<SeasonHuntTokenMultiplierRewardContainer>());
    const Ref<SeasonHuntTokenLoader> token =
        booster->GetObject().Find("model/token")->GetComponent<SeasonHuntTokenLoader>();
    ASSERT_TRUE(token && token->Instance());
    EXPECT_THAT(token->Instance()->Name(), testing::StartsWith("hunt_token_acorn"));
    EXPECT_TRUE(shown(booster, "model/token"));
    EXPECT_TRUE(shown(booster, "nameText"));
    EXPECT_EQ(booster->NameText()->GetTextObject()->Text(), Translate("ui.tokenDoubler.name"));

    // The coin doubler shares the row, and shows no token.
    widget->SetData(RewardItemData::Create(RewardType::Upgrade, "doubleCoins", 1));
    RunFrames(3);
    const Ref<ModularRewardContainer> doubler = widget->CurrentContainer();
    ASSERT_TRUE(doubler);
    // The token loader is still in this container, but it must hold no token: hiding one that was
    // loaded would not be enough.
    EXPECT_FALSE(doubler->GetObject().Find("model/token")->GetComponent<SeasonHuntTokenLoader>()->Instance());
    EXPECT_FALSE(shown(doubler, "model/token"));
    EXPECT_FALSE(shown(doubler, "picture"));
    EXPECT_TRUE(shown(doubler, "icon"));
    EXPECT_EQ(doubler->NameText()->GetTextObject()->Text(), Translate("products.coinDoubler.name"));

    // The rule itself, asked by upgrade id: an id that names no known upgrade answers false like
    // the coin doubler.
    EXPECT_TRUE(SeasonHuntTokenMultiplierRewardContainer::MultipliesSeasonTokens("token_multiplier_ads"));
    EXPECT_FALSE(SeasonHuntTokenMultiplierRewardContainer::MultipliesSeasonTokens("doubleCoins"));
    EXPECT_FALSE(SeasonHuntTokenMultiplierRewardContainer::MultipliesSeasonTokens("unknown"));
    cell->Destroy();
}

/// The ladder's tiers as the season screen draws them.
class SeasonHuntLadderTest : public SeasonHuntTest {
protected:
    void OpenLadder() {
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSeasonHuntView);
        // Gives the navigation time to open the view and the panel time to build its tiers before
        // anything is looked up.
        RunSeconds(3);
        _panel = World::FindAll<SeasonHuntPanel>(Inactive::Skip).empty()
                     ? nullptr
                     : World::FindAll<SeasonHuntPanel>(Inactive::Skip).front();
        // A fatal assertion needs a function that returns void, which is why this helper stores
        // the panel in a field and does not return it.
        ASSERT_TRUE(_panel);
    }
    // Finds a widget only for a tier that the panel has built, so tests check the result before
    // they use it.
    Ref<SeasonHuntTierWidget> TierWidget(int index) const { return _panel->FindBuiltTierWidget(index); }
    static bool Shown(const SeasonHuntTierWidget& widget, std::string_view path) {
        const Ref<SceneObject> found = widget.GetObject().Find(path);
        return found && found->IsActiveInHierarchy();
    }
    static std::string TextOf(const SeasonHuntTierWidget& widget, std::string_view path) {
        // Expects the path and its label to exist, in contrast to Shown, which answers false for a
        // missing path.
        return widget.GetObject().Find(path)->GetComponent<TextLabel>()->Text();
    }
    /// The card looks that are on, of locked, unlocked, claimable and claimed.
    static std::string Looks(const SeasonHuntTierWidget& widget) {
        std::string looks;
        // "gated" is a mark beside a look and not one in place of it: a tier that waits for its
        // day reads "locked gated". The words come out in the order of this list.
        for (const char* look : {"locked", "unlocked", "claimable", "claimed", "gated"}) {
            if (Shown(widget, std::string("card/face/") + look)) looks += std::string(looks.empty() ? "" : " ") + look;
        }
        return looks;
    }

    // Set by OpenLadder and empty before it, so TierWidget may be used only after that call.
    Ref<SeasonHuntPanel> _panel;
};

TEST_F(SeasonHuntLadderTest, EachTierShowsItsNumberOrGiftItsLookAndItsRewards) {
    UseSeasons({SeasonJson("week0", 5, std::string(kCoins) + "," + kKeys)});
    RefreshAt("2025-03-03T12:00:00Z");
    Wallet().SetCurrency(CurrencyType::Keys, 100);
    OpenLadder();
    const Ref<SeasonHuntTierWidget> gift = TierWidget(0);
    const Ref<SeasonHuntTierWidget> next = TierWidget(1);
    const Ref<SeasonHuntTierWidget> gated = TierWidget(2);
    ASSERT_TRUE(gift && next && gated);

    // The free tier: a gift mark, both its rewards, ready to claim.
    EXPECT_TRUE(Shown(*gift, "badge/gift"));
    EXPECT_FALSE(Shown(*gift, "badge/label"));
    EXPECT_EQ(Looks(*gift), "claimable");
    EXPECT_TRUE(Shown(*gift, "card/face/rewards/reward1"));
    EXPECT_TRUE(Shown(*gift, "card/face/rewards/reward2"));

    // The tier above it: its number and one reward with its second slot off.
    EXPECT_FALSE(Shown(*next, "badge/gift"));
    // The gift at index 0 has a mark in place of a number, so the tier at 5 tokens, index 1, is
    // number 1.
    EXPECT_EQ(TextOf(*next, "badge/label/number"), "1");
    EXPECT_EQ(Looks(*next), "locked");
    EXPECT_TRUE(Shown(*next, "card/face/rewards/reward1"));
    EXPECT_FALSE(Shown(*next, "card/face/rewards/reward2"));

    // Only the current tier carries the skip; its price is the skip popup's to show.
    const std::vector<bool> skips = {Shown(*gift, "card/face/skipButton"), Shown(*next, "card/face/skipButton"),
                                     Shown(*gated, "card/face/skipButton")};
    // Position of the first widget that shows the skip, or 3 when none of them does. The panel
    // must name the same tier as its current one.
    const int current = static_cast<int>(std::find(skips.begin(), skips.end(), true) - skips.begin());
    ASSERT_LT(current, 3) << "one tier shows the skip";
    EXPECT_EQ(std::count(skips.begin(), skips.end(), true), 1);
    EXPECT_TRUE(_panel->IsTierDisplayedAsCurrent(current));

    // Claimed, the gift turns green and marks its rewards.
    ClaimNext();
    // The claim goes through the manager and not through a tap on the widget, so the built tiers
    // are told to redraw.
    _panel->RefreshBuiltTiers();
    RunFrames(2);
    EXPECT_EQ(Looks(*TierWidget(0)), "claimed");
    EXPECT_TRUE(Shown(*TierWidget(0), "card/face/rewards/check"));
    EXPECT_FALSE(Shown(*TierWidget(1), "card/face/rewards/check"));

    // With the tokens past day 1, day 2's tier waits for its day under its clock.
    Seasons().SeasonTokenPickedUp(12);
    _panel->RefreshBuiltTiers();
    RunFrames(2);
    EXPECT_EQ(Looks(*TierWidget(2)), "locked gated");
}

TEST_F(SeasonHuntLadderTest, TiersUnlockInOrderAfterTheirDelayAndTheRepeatingTierPlaysNoUnlock) {
    UseSeasons({SeasonJson("week0")});
    RefreshAt("2025-03-03T12:00:00Z");
    OpenLadder();
    const Ref<SeasonHuntTierWidget> first = TierWidget(1);
    const Ref<SeasonHuntTierWidget> then = TierWidget(2);
    ASSERT_TRUE(first && then);
    // The look changes only as each tier's clip starts, the nearer tier first.
    first->PlayUnlockAnimation(0.2f, true);
    then->PlayUnlockAnimation(0.4f, false);
    // The checks fall at 0.1, 0.3 and 0.5 seconds and the clips start at 0.2 and 0.4, so each
    // check lies a tenth of a second clear of a start.
    RunSeconds(0.1f);
    EXPECT_EQ(Looks(*first), "locked");
    // A tier still waiting out its delay already counts as playing.
    EXPECT_TRUE(first->IsUnlockAnimationPlaying());
    RunSeconds(0.2f);
    EXPECT_EQ(Looks(*first), "claimable");
    EXPECT_EQ(Looks(*then), "locked");
    EXPECT_FALSE(Shown(*first, "card/face/cost")) << "a reached tier no longer shows its cost";
    RunSeconds(0.2f);
    EXPECT_EQ(Looks(*then), "unlocked");

    for (const Ref<SeasonHuntRepeatingTierWidget>& repeating :
         World::FindAll<SeasonHuntRepeatingTierWidget>(Inactive::Skip)) {
        const std::string before = Looks(*repeating);
        // With no delay and half a second to run, a clip would have begun by the check. The look
        // must be the one noted before.
        repeating->PlayUnlockAnimation(0, true);
        RunSeconds(0.5f);
        EXPECT_FALSE(repeating->IsUnlockAnimationPlaying());
        EXPECT_EQ(Looks(*repeating), before);
    }

    // A widget switched off mid-way stops its timeline, so that a recycled row never changes look later.
    const Ref<SeasonHuntTierWidget> second = TierWidget(2);
    ASSERT_TRUE(second);
    second->PlayUnlockAnimation(0.3f, false);
    // Switched off within its 0.3 seconds of delay, so the timeline is stopped before it has
    // changed anything.
    second->GetObject().SetActive(false);
    EXPECT_FALSE(second->IsUnlockAnimationPlaying());
}

TEST_F(SeasonHuntLadderTest, ARewardMakesItsSpecialVisualsOnceAndDropsThemWhenNotAsked) {
    UseSeasons({SeasonJson("week0")});
    RefreshAt("2025-03-03T12:00:00Z");
    const Ref<SceneObject> cell = Instantiate(Assets::Load<SceneTemplate>("season_hunt_reward")->Root());
    const Ref<SeasonRewardItemWidget> item = cell->GetComponent<SeasonRewardItemWidget>();
    ASSERT_TRUE(item);
    const Shared<RewardItemData> reward = RewardItemData::Create(RewardType::Currency, "Coins", 100);
    // The second argument marks the reward as claimed, which shows the check, and the third asks
    // for the special visuals. The same data is set twice to see that the glow is not added again.
    item->SetData(reward, false, true, nullptr, nullptr);
    item->SetData(reward, false, true, nullptr, nullptr);
    RunFrames(1);
    EXPECT_EQ(item->SpecialVisualsShown(), 1u);
    // Counts the objects under the glow's root too, so a leftover one that the widget no longer
    // tracks would be found.
    EXPECT_EQ(cell->Find("glowRoot")->ChildCount(), 1);
    EXPECT_FALSE(cell->Find("check")->IsActiveSelf());
    // The reverse of the first call on the same cell: the glow has to go and the check has to
    // appear.
    item->SetData(reward, true, false, nullptr, nullptr);
    RunFrames(1);
    EXPECT_EQ(item->SpecialVisualsShown(), 0u);
    EXPECT_EQ(cell->Find("glowRoot")->ChildCount(), 0);
    EXPECT_TRUE(cell->Find("check")->IsActiveSelf());
    cell->Destroy();
}

TEST_F(SeasonHuntLadderTest, ACourierOnTheLadderStandsAsAModelThatGoesWhenItsCellShowsAnotherReward) {
    UseSeasons({SeasonJson("week0")});
    RefreshAt("2025-03-03T12:00:00Z");
    const Ref<SceneObject> cell = Instantiate(Assets::Load<SceneTemplate>("season_hunt_reward")->Root());
    const Ref<SeasonRewardItemWidget> item = cell->GetComponent<SeasonRewardItemWidget>();
    // Searched with inactive objects included, as the courier's image may be off until the cell
    // shows a courier.
    const Ref<CharacterRenderImage> courier = cell->GetComponentInChildren<CharacterRenderImage>(Inactive::Include);
    ASSERT_TRUE(item && courier);
    const Ref<SceneObject> stage = cell->Find("courierImage/stage");
    ASSERT_TRUE(stage);
    EXPECT_FALSE(stage->IsActiveInHierarchy()) << "no courier before one is shown";

    item->SetData(RewardItemData::Create(RewardType::Character, "tavrin.gala", 1), false, true, nullptr, nullptr);
    RunFrames(2);
    // The reward id names character and outfit together, and the part before the dot is the
    // character that the image stands up.
    EXPECT_EQ(courier->CurrentCharacter().Character, "tavrin");
    EXPECT_TRUE(stage->IsActiveInHierarchy());
    EXPECT_EQ(cell->Find("amount")->GetComponent<TextLabel>()->Text(), "Tavrin");

    // A list that fills the cell with coins next must not leave the courier standing over them.
    item->SetData(RewardItemData::Create(RewardType::Currency, "Coins", 100), false, true, nullptr, nullptr);
    RunFrames(2);
    EXPECT_FALSE(stage->IsActiveInHierarchy());
    cell->Destroy();
}

TEST_F(SeasonHuntLadderTest, ATierAheadOfAnUnclaimedOneAsksForItAndTheBannersCountdownFollowsTheSeasonsEnd) {
    UseSeasons({SeasonJson("week0")});
    RefreshAt("2025-03-03T12:00:00Z");
    // Exactly enough for the tier at 5, so it is unlocked while the gift below it is still
    // unclaimed.
    Seasons().SeasonTokenPickedUp(5);
    OpenLadder();
    const Ref<SeasonHuntTierWidget> ahead = TierWidget(1);
    ASSERT_TRUE(ahead);
    ASSERT_TRUE(Season().Tiers[1]->HasBeenUnlocked());
    ASSERT_FALSE(Season().Tiers[0]->IsMainRewardClaimed());

    // Rewards are claimed in order: the tier above the unclaimed gift only says so.
    const int coins = Coins();
    // Calls the panel's handler directly with the tier's widget, in place of a tap.
    _panel->HandleTryClaimReward(*ahead);
    RunFrames(2);
    EXPECT_FALSE(Season().Tiers[1]->IsMainRewardClaimed());
    EXPECT_EQ(Coins(), coins);
    const std::string hint = Translate("ui.seasonHunt.getPreviousRewards");
    bool hinted = false;
    for (const Ref<TooltipView>& view : World::FindAll<TooltipView>(Inactive::Skip)) {
        for (const Ref<TextLabel>& label : view->GetObject().GetComponentsInChildren<TextLabel>()) {
            // Searches for the hint within each label of each visible tooltip, so the test does
            // not depend on which label carries it or on text around it.
            hinted = hinted || label->Text().find(hint) != std::string::npos;
        }
    }
    EXPECT_TRUE(hinted) << hint;

    // The season's end moves while the ladder is open: the banner's countdown runs to the new end.
    const Ref<UITimeUpdater> countdown = World::FindAll<SeasonHuntTopBanner>(Inactive::Skip)
                                             .front()
                                             ->GetObject()
                                             .Find("timer")
                                             ->GetComponent<UITimeUpdater>();
    ASSERT_TRUE(countdown);
    const DateTime later = Season().TimeSlot.EndTime.AddDays(1);
    // Changed on the season object with no refresh call, so the banner must pick the new end up by
    // itself within one frame.
    Season().TimeSlot.EndTime = later;
    RunFrames(1);
    EXPECT_EQ(countdown->EndTime(), later);
}

TEST_F(SeasonHuntTest, TheInfoPopupsTipsTellTheHuntBesideItsTokenAndTheEventCoins) {
    UseSeasons({SeasonJson("week0")});
    RefreshAt("2025-03-03T12:00:00Z");
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSeasonHuntInfoPopupView);
    RunSeconds(1);
    // Joins header and description, so that one comparison per tip covers both texts and their
    // order.
    const auto texts = [](const SceneObject& tip) {
        return tip.Find("texts/header")->GetComponent<TextLabel>()->Text() + " | " +
               tip.Find("texts/description")->GetComponent<TextLabel>()->Text();
    };
    const std::vector<Ref<SeasonHuntInfoWidget>> hunt = World::FindAll<SeasonHuntInfoWidget>(Inactive::Skip);
    ASSERT_EQ(hunt.size(), 1u);
    EXPECT_EQ(texts(hunt.front()->GetObject()), Translate(SeasonHuntInfoPopup::HuntHeaderKey) + " | " +
                                                    Translate(SeasonHuntInfoPopup::HuntDescriptionKey));
    // The tip about the coins is looked up as a sibling of the hunt's tip, which checks that the
    // two stand side by side.
    const Ref<SceneObject> coins = hunt.front()->GetObject().Parent()->Find("coins");
    ASSERT_TRUE(coins && coins->GetComponent<SeasonInfoWidget>());
    EXPECT_EQ(texts(*coins), Translate(SeasonHuntInfoPopup::EventCoinsHeaderKey) + " | " +
                                 Translate(SeasonHuntInfoPopup::EventCoinsDescriptionKey));
    // The hunt's tip asks for the running season's token.
    const Ref<SeasonHuntTokenImageLoader> token =
        hunt.front()->GetObject().Find("token")->GetComponent<SeasonHuntTokenImageLoader>();
    ASSERT_TRUE(token);
    EXPECT_TRUE(token->HasRequest());
}

TEST(SeasonHuntData, TheSchemaAsksForBothHuntsAColourAndARewardOnEveryDay) {
    // Generates the schema from the type of HuntData and returns each violation as path and
    // message, so that a test can look for a field name in either.
    const auto violations = [](std::string_view json) {
        std::vector<std::string> found;
        for (const JsonSchemaViolation& violation : JsonSchemaValidator::Validate(
                 *JsonSchemaGenerator::Generate(TypeOf<HuntData>()), JsonApi::DeserializeDom(json))) {
            found.push_back(violation.Path + ": " + violation.Message);
        }
        return found;
    };
    // Builds hunt data with one season whose colours and tiers are given as raw JSON. Without
    // bothHunts the word hunt and the character hunt are left out altogether.
    const auto hunts = [](std::string_view colors, std::string_view rewards, bool bothHunts = true) {
        return fmt::format(
            R"({{{}"seasonHunts":[{{"timeSlot":"week0","seasonTokenId":"acorn","uiColors":{},
                "seasonParts":[{{"totalTokens":5,"rewards":{}}}],
                "repeatingTierData":{{"fixedTiers":[],"incrementallyRepeatingTier":{{"tierRewards":[],"tokensRequired":5}}}}}}]}})",
            bothHunts ? R"("wordHunt":{},"characterHunt":{},)" : "", colors, rewards);
    };
    const std::string tier = R"([{"tierRewards":[],"tokensRequired":0}])";
    // The two other hunts are empty objects here and may have violations of their own, so this
    // asks only that none concerns the seasons.
    EXPECT_THAT(violations(hunts(R"(["#ff0000"])", tier)),
                testing::Each(testing::Not(testing::HasSubstr("seasonHunts"))));
    const struct {
        const char* name;
        std::string json;
        const char* violation;
    } cases[] = {
        {"no colour", hunts("[]", tier), "uiColors"},
        {"a day without tiers", hunts(R"(["#ff0000"])", "[]"), "rewards"},
        {"without the other hunts", hunts(R"(["#ff0000"])", tier, false), "wordHunt"},
        {"without the other hunts", hunts(R"(["#ff0000"])", tier, false), "characterHunt"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT(violations(test.json), testing::Contains(testing::HasSubstr(test.violation))) << test.name;
    }
}

TEST(SeasonHuntObject, ProgressIsSavedForTheSeasonThatTheModelNames) {
    const auto model = MakeShared<SeasonHuntModel>();
    // Built from the model alone, so it has no time slot and its id is empty.
    SeasonHunt none(model);
    // No season and a model that names none: the model's empty id is that of the season object.
    EXPECT_TRUE(none.HasSavedProgress());
    EXPECT_FALSE(none.IsStateInitialized());
    // Now the model names a season that this object is not. The state counts as initialized, since
    // a season is named, but its progress is not this season's.
    model->CurrentTimeSlotId = "week1";
    EXPECT_FALSE(none.HasSavedProgress());
    EXPECT_TRUE(none.IsStateInitialized());
}

}  // namespace
}  // namespace Brantel::Vovezur
