/*
 * Drives the challenge popups through the navigation queue and checks what they show and what they
 * hand back. A test fills a state info or the profile, opens the view, waits until that view is
 * current, lets frames run and then looks up its slice in the world. Results come back through the
 * callback in the state info, through the tier widget behind the offer, or through the profile and
 * the coin balance. The loops leave a popup with GoBack before they queue the next, because the
 * lookup takes the first slice of its type.
 */
#include <gtest/gtest.h>

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/claimable/claimable_entries.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/challenges/screens/popups/challenge_ad_reward_slice.h"
#include "meta/challenges/screens/popups/challenge_info_slice.h"
#include "meta/challenges/screens/popups/missed_event_rewards_slice.h"
#include "meta/challenges/screens/schemas/event_sunset_widget.h"
#include "meta/challenges/screens/tiers/challenge_tier_widgets.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/world.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_model.h"
#include "runner/track/cities/cities_manager.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/text/caption_widgets.h"

namespace Brantel::Vovezur {
namespace {

class ChallengePopupsTest : public Testing::EconomyFixture {
protected:
    // Builds a reward. The name hides the base fixture's Coins() without arguments, which reads
    // the balance, so a test that wants the balance has to qualify the call.
    static Shared<RewardWithFallback> Coins(int amount) {
        auto reward = MakeShared<RewardWithFallback>();
        reward->Reward = RewardItemData::FromCurrency(CurrencyType::Coins, amount);
        return reward;
    }

    // Queues the offer and returns its slice once the view is current. The result is null if no
    // such slice is found, so the caller asserts on it before use.
    Ref<ChallengeAdRewardSlice> OpenOffer(RewardWithFallbackList rewards, int multiplier) {
        auto info = MakeShared<ChallengeAdrewardStateInfo>();
        info->Rewards = std::move(rewards);
        info->Multiplier = multiplier;
        // The callback captures the fixture, so it must not run after the test object is gone.
        info->Callback = [this](bool watched) { _answers.push_back(watched); };
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiChallengeAdRewardPopupView, info);
        // ASSERT_TRUE needs a function that returns void, so a popup that fails to open is
        // recorded here without leaving the method.
        EXPECT_TRUE(RunUntil([] {
            return NavigationManager::Instance().CurrentViewId() == ViewConfigIds::UiChallengeAdRewardPopupView;
        }));
        RunFrames(30);
        return World::FindFirst<ChallengeAdRewardSlice>();
    }

    // One element per answer, true for a watched video. The framework makes a new fixture for each
    // test, so the list starts empty.
    std::vector<bool> _answers;
};

TEST_F(ChallengePopupsTest, TheMultiplierOfferSaysWhatAVideoGivesForOneRewardOrSeveral) {
    struct Case {
        RewardWithFallbackList rewards;
        int multiplier;
        std::string text;
    };
    // A single reward is named with its multiplied amount, 100 * 3 = 300, written without a
    // thousands separator. Two rewards have no one amount to name, so the button speaks of the
    // multiplier instead: 2 reads "Double it!" and 3 reads "Get x3!".
    for (const Case& c : std::vector<Case>{
             {{Coins(100)}, 3, "Get 300"},
             {{Coins(1000)}, 2, "Get 2000"},
             {{Coins(100), Coins(5)}, 2, "Double it!"},
             {{Coins(100), Coins(5)}, 3, "Get x3!"},
         }) {
        const Ref<ChallengeAdRewardSlice> offer = OpenOffer(c.rewards, c.multiplier);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->WatchButtonText(), c.text);
        EXPECT_EQ(offer->BadgeText(), "x" + std::to_string(c.multiplier));
        // Closes this offer without choosing anything. If closing ran the callback, the check
        // after the loop would find an element in the list.
        NavigationManager::Instance().GoBack();
        RunFrames(30);
    }
    EXPECT_TRUE(_answers.empty()) << "leaving by the back way answers nothing";
}

TEST_F(ChallengePopupsTest, DecliningTheVideoStillClaimsTheTierUnmultipliedAndAnswersOnce) {
    const Ref<SceneObject> object = Instantiate(Assets::Load<SceneTemplate>("challenge_daily_tier")->Root());
    const Ref<DailyChallengeTierWidget> tier = object->GetComponent<DailyChallengeTierWidget>();
    auto entry = MakeShared<ClaimableEntry>();
    entry->Requirement = 100;
    // A multiplier above zero makes the video optional; with zero it would be compulsory and there
    // would be no offer to decline.
    entry->HasAds = true;
    entry->AdMultiplier = 3;
    entry->Rewards.push_back(Coins(200));
    // The tier gets index 0, so -1 can stand for "not claimed yet".
    int claimed = -1;
    // The score of 150 is past the requirement of 100, so the tier can be claimed as soon as it is
    // set up.
    tier->Initialize(entry, 150, [&](int index) { claimed = index; }, 0, object);

    // The optional video opens the offer; the tier waits for its answer.
    tier->OnRewardClicked();
    ASSERT_TRUE(RunUntil(
        [] { return NavigationManager::Instance().CurrentViewId() == ViewConfigIds::UiChallengeAdRewardPopupView; }));
    RunFrames(30);
    EXPECT_EQ(claimed, -1);
    const Ref<ChallengeAdRewardSlice> offer = World::FindFirst<ChallengeAdRewardSlice>();
    ASSERT_TRUE(offer);
    offer->ClaimBasicReward();
    // The second call must leave the index, the flag and the amount as the first one left them.
    offer->ClaimBasicReward();
    EXPECT_EQ(claimed, 0);
    EXPECT_TRUE(entry->Claimed);
    // The amount stays at 200; multiplied it would be 600.
    EXPECT_EQ(entry->Rewards.front()->Reward->Value, 200);
}

TEST_F(ChallengePopupsTest, TheInfoPageNamesTheCityOfACityChallengeAndElseTheChallengesOwnHeader) {
    // The expected header is built from whichever city the manager names, so the test does not
    // depend on a particular one.
    const std::string city = AppManagers::Cities().GetFeaturedOrBuiltInCityId();
    const std::string cityHeader = Format(AppManagers::Localization().GetString("ui.challenge.header"),
                                          LocalizationHelper::GetCityName(*AppManagers::Cities().GetCity(city)));
    struct Case {
        std::string challenge, city, expected;
    };
    for (const Case& c :
         std::vector<Case>{{"hurdle_rally", "", AppManagers::Localization().GetString("ui.challengeHurdles.info_text")},
                           {"city_tour", city, cityHeader},
                           // Opened with no challenge, it speaks of the daily one.
                           {"", "", AppManagers::Localization().GetString("ui.dailyChallenge.info_text")}}) {
        auto info = MakeShared<ChallengeStateInfo>();
        info->ChallengeID = c.challenge;
        info->TargetCity = c.city;
        NavigationManager::Instance().QueueNavigation("ui_challenge_info_popup_view", info);
        ASSERT_TRUE(
            RunUntil([] { return NavigationManager::Instance().CurrentViewId() == "ui_challenge_info_popup_view"; }));
        RunFrames(30);
        const Ref<ChallengeInfoSlice> slice = World::FindFirst<ChallengeInfoSlice>();
        ASSERT_TRUE(slice);
        const std::string header = slice->GetObject().FindDescendant("header")->GetComponent<TextLabel>()->Text();
        // The comparison below would also pass if both texts were empty, for example for a missing
        // string.
        EXPECT_FALSE(header.empty()) << c.challenge;
        EXPECT_EQ(header, c.expected) << c.challenge;
        NavigationManager::Instance().GoBack();
        // Waits until the slice has left the world, or the next turn's FindFirst could return this
        // one.
        ASSERT_TRUE(RunUntil([] { return !World::FindFirst<ChallengeInfoSlice>(); }));
    }
}

TEST_F(ChallengePopupsTest, TheMissedRewardsListSharesOneDividerBetweenSunsetsThatEndTogether) {
    const DateTime now = AppCore::Time().UTCTime();
    // Adds one sunset worth 100 coins. All end times are counted from the same `now`, so two
    // sunsets given the same hours end at exactly the same moment and can share a divider.
    const auto sunset = [&](const char* id, int hours) {
        auto info = MakeShared<SunsetChallengeInfo>();
        info->Id = id;
        info->EndTime = now.AddHours(hours);
        info->Rewards.push_back(Coins(100));
        Profile().Challenge->AddSunset(id, info);
    };
    sunset("dailyChallenge", 30);
    sunset("coinMeter", 30);
    sunset("city_tour", 50);

    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiEventsMissedRewards);
    ASSERT_TRUE(
        RunUntil([] { return NavigationManager::Instance().CurrentViewId() == ViewConfigIds::UiEventsMissedRewards; }));
    RunFrames(30);
    const Ref<MissedEventRewardsSlice> slice = World::FindFirst<MissedEventRewardsSlice>();
    ASSERT_TRUE(slice);
    SceneObject& content = *slice->GetObject().FindDescendant("content");
    std::vector<std::string> shown;
    // Inactive children are skipped, so the list holds what is on view, in the order of the
    // hierarchy.
    for (const Ref<SceneObject>& child : content.Children()) {
        if (!child->IsActiveSelf()) continue;
        shown.push_back(child->GetComponent<TextDividerWidget>() ? "divider" : "row");
        if (child->GetComponent<EventSunsetWidget>()) EXPECT_EQ(shown.back(), "row");
    }
    // The two sunsets at 30 hours stand under one divider, and the one at 50 hours gets a divider
    // of its own.
    EXPECT_EQ(shown, (std::vector<std::string>{"divider", "row", "row", "divider", "row"}));

    // Read just before the claim, so the difference is the claim's alone: three sunsets of 100
    // coins make 300.
    const int coins = Testing::EconomyFixture::Coins();
    slice->GetObject().FindDescendant("claimAllButton")->GetComponent<SimpleButton>()->OnClick.Invoke();
    ASSERT_TRUE(RunUntil([] { return !World::FindFirst<MissedEventRewardsSlice>(); }));
    EXPECT_TRUE(Profile().Challenge->ChallengeSunsets.empty());
    EXPECT_EQ(Testing::EconomyFixture::Coins(), coins + 300);
}

}  // namespace
}  // namespace Brantel::Vovezur
