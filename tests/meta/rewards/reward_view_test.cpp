/*
 * Drives the reward screen on a booted menu as a player would: a list of contents goes into the
 * reward view system, then the tests tap, press the back key, let time pass and read what is on
 * screen. RewardViewTest holds the owner and the event log that show when a run of rewards has
 * ended, and RewardDetailsTest starts from a view that is already open and works on its details
 * panel. The slice walks the list by index and hands a content to a display of the matching kind.
 * Timing matters throughout, since the displays drop a tap that comes too early, so the waits
 * between taps are part of what is tested.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ads/screens/ads_button_widget.h"
#include "ads/screens/rewarded_ad_watching_control.h"
#include "core/events/event_provider.h"
#include "meta/challenges/screens/common/event_item_views.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_feedback_steps.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/screens/character_event_reward_info_widget.h"
#include "meta/rewards/screens/general_reward_slice.h"
#include "meta/rewards/screens/lootbox_reward_display.h"
#include "meta/rewards/screens/menu_lootbox_controller.h"
#include "meta/rewards/screens/model_reward_display.h"
#include "meta/rewards/screens/reward_details_widget.h"
#include "meta/rewards/screens/reward_display.h"
#include "meta/rewards/screens/single_reward_display.h"
#include "platform/animation/animator.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "presentation/boards/menu_board_controller.h"
#include "presentation/menu/menu_character.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/feedback/ui_feedback_queue.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

namespace {

/// The booted game on its main menu, opening the general reward view as a grant does.
class RewardViewTest : public Testing::EconomyFixture {
protected:
    // Opens the view and gives it half a second before the test looks at it, so the timings in the
    // tests start from there. Each call adds another "last shown" handler, which is why the test
    // that shows two lists does not compare _events.
    void Show(RewardDisplayList contents) {
        // Registered before the view is asked for, because an empty list ends so early that a
        // handler added afterwards could miss it.
        GetSystem<RewardViewSystem>()->OnLastRewardShown.Add(&*_owner, [this] { _events.push_back("last shown"); });
        GetSystem<RewardViewSystem>()->ShowGeneralRewardView(std::move(contents),
                                                             {&*_owner, [this] { _events.push_back("callback"); }});
        RunSeconds(0.5);
    }

    static Ref<GeneralRewardSlice> Slice() { return World::FindFirst<GeneralRewardSlice>(); }
    // Yields the scene object's name, such as "singleDisplay", which tells the tests which kind of
    // display the slice chose. With no slice, or a slice between displays, the name is empty, so a
    // comparison fails with a readable message instead of dereferencing nothing.
    static std::string CurrentDisplay() {
        const Ref<GeneralRewardSlice> slice = Slice();
        return slice && slice->CurrentDisplay() ? slice->CurrentDisplay()->GetObject().Name() : "";
    }

    // The path is relative to the display's own object. A missing object or label gives "none",
    // which keeps it apart from a label whose text is empty. Whether the label is active is not
    // looked at, so a test that cares about visibility has to check that separately.
    static std::string ShownText(const RewardDisplay& display, std::string_view path) {
        const Ref<SceneObject> label = display.GetObject().Find(path);
        return label && label->GetComponent<TextLabel>() ? label->GetComponent<TextLabel>()->Text() : "none";
    }

    // Counts a view that is still loading as open, so a false result means that the view is
    // neither on screen nor on its way.
    static bool IsOpen() {
        return NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiGeneralRewardView);
    }

    // With a box id the content is shown as that loot box with the coins inside, and without one
    // it goes to the single display. The name hides the fixture's own Coins(), which reads the
    // wallet, so tests that want the balance have to write EconomyFixture::Coins().
    static Shared<RewardDisplayContent> Coins(int amount, std::string box = {}) {
        return RewardDisplayContent::FromReward(RewardItemData::FromCurrency(CurrencyType::Coins, amount),
                                                std::move(box));
    }

    // The handlers are registered under this object. It is a member so that it lives as long as
    // the fixture whose _events those handlers write to.
    Ref<SceneObject> _owner = SceneObject::Create("owner");
    // Filled in the order of the calls. A finished run reads "last shown" and then "callback", and
    // the tests compare the whole list, so a swapped, doubled or missing call fails them.
    std::vector<std::string> _events;
};

// A grant that came to nothing still opens the view, which closes at once and announces its last reward, so that a
// popup waiting on that, such as a missed day's, closes too.
TEST_F(RewardViewTest, AnEmptyListClosesAtOnceAndStillCallsBack) {
    Show({});
    EXPECT_EQ(_events, (std::vector<std::string>{"last shown", "callback"}));
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());

    // The second half opens the view through a response and not through Show, yet still expects
    // "last shown": that entry comes from the handler which the Show call above left registered.
    // Only the log is emptied here.
    _events.clear();
    DerivedRewardResponse().ShowAsRewardView({&*_owner, [this] { _events.push_back("response shown"); }});
    RunSeconds(1);
    EXPECT_EQ(_events, (std::vector<std::string>{"last shown", "response shown"}));
    EXPECT_FALSE(IsOpen());
}

TEST_F(RewardViewTest, TheSharedSceneNamesTheGeneralViewForTheKindsThatItShows) {
    const Ref<SharedRewardViewSystemData> data = World::FindFirst<SharedRewardViewSystemData>();
    ASSERT_TRUE(data);
    // Takes the first rule in the combined list that accepts the type at the default placement, so
    // the order of the rules decides when several match. A type that no rule accepts gives an
    // empty id.
    const auto viewFor = [&](RewardType type) {
        for (const Shared<RewardViewPair>& rule : data->ToCombinedList()) {
            if (rule->ShouldUseView(type, RewardPlacement::Default)) return rule->View();
        }
        return std::string();
    };
    for (const RewardType type : {RewardType::LootBox, RewardType::Currency, RewardType::Character}) {
        EXPECT_EQ(viewFor(type), ViewConfigIds::UiGeneralRewardView) << EnumName(type);
    }
    EXPECT_EQ(viewFor(RewardType::City), "") << "no view shows a city";
}

// Waiting on a content that no display takes would leave the player on an empty view that the back key cannot leave.
TEST_F(RewardViewTest, AContentThatNoDisplayTakesIsPassedOver) {
    Show({nullptr, Coins(40), nullptr});
    ASSERT_EQ(CurrentDisplay(), "singleDisplay");
    // The index counts positions in the list as it was passed in. The null at 0 is stepped over
    // and not removed, so the coins are shown at 1.
    EXPECT_EQ(Slice()->Index(), 1);
    const auto single = Slice()->CurrentDisplay().As<SingleRewardDisplay>();
    // Waits out the delay in which a tap is ignored. The tap then also has to step over the null
    // at the end, because both events are expected straight after it with no frame in between.
    RunSeconds(2);
    single->Tap();
    EXPECT_EQ(_events, (std::vector<std::string>{"last shown", "callback"}));
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());
}

// A video watched on the single display pays under the shown reward's own origin, then the doubler's context.
TEST_F(RewardViewTest, TheSingleDisplaysAdPaysUnderTheShownRewardsOrigin) {
    const auto coins = RewardItemData::FromCurrency(CurrencyType::Coins, 40);
    // A multiplier above one is what gives the reward an offer to multiply it by watching a video.
    // The calendar origin passed below should turn up only as context, since the payment itself
    // counts as a rewarded video.
    coins->Multiplier = 2;
    Show({RewardDisplayContent::FromReward(coins, {}, DetailedRewardOrigin(RewardOrigin::Calendar))});
    ASSERT_EQ(CurrentDisplay(), "singleDisplay");
    const Ref<SceneObject> control = Slice()->CurrentDisplay()->GetObject().Find("details/adControl");
    ASSERT_TRUE(control);
    const DetailedRewardOrigin origin = control->GetComponent<RewardMultiplierAdWatchingControl>()->GetRewardOrigin();
    EXPECT_EQ(origin.GetOrigin(), RewardOrigin::RewardedVideo);
    EXPECT_EQ(origin.GetAdditionalContext(), (std::vector<std::string>{"Calendar", "RewardDoubler"}));
}

// A feedback step with no reward is done in the call that starts it, so the screen's next step starts at once and no
// reward view opens for nothing.
TEST_F(RewardViewTest, AFeedbackStepWithNoRewardEndsInTheCallThatStartsIt) {
    UIFeedbackQueue queue;
    bool finished = false;
    queue.OnDone.Add(&*_owner, [&] { finished = true; });
    queue.Enqueue(MakeShared<ShowRewardViewUIFeedback>(DerivedRewardResponse()));
    // No frame runs between this call and the check, so the flag can be true only if the step
    // finished inside Execute. A step that waited even one frame would fail here.
    queue.Execute();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(IsOpen());
}

TEST_F(RewardViewTest, ABoxIsSqueezedOpenAndEachRewardWaitsForItsTap) {
    // An event item has a display of its own between the box and the coins.
    const auto item =
        RewardDisplayContent::FromReward(RewardItemData::Create(RewardType::EventItem, "HurdleMultiplier"));
    // One pass through three kinds of display: the coins in the box at index 0, the event item at
    // 1 and the loose coins at 2. A press takes the box from Closed to Squeezing, the release to
    // Opening, and time alone to Done. Only in Done does another press and release move on to the
    // next content.
    Show({Coins(250, "mystery_box"), item, Coins(40)});
    ASSERT_TRUE(IsOpen());
    ASSERT_EQ(CurrentDisplay(), "lootboxDisplay");
    const auto box = Slice()->CurrentDisplay().As<LootboxRewardDisplay>();
    EXPECT_EQ(box->State(), LootboxRewardDisplay::ScreenState::Closed);

    // The back key is a release, and nothing is pressed yet.
    Slice()->TryCustomBackButtonHandling();
    EXPECT_EQ(box->State(), LootboxRewardDisplay::ScreenState::Closed);
    box->OnPointerDown({});
    EXPECT_EQ(box->State(), LootboxRewardDisplay::ScreenState::Squeezing);
    box->OnPointerUp({});
    EXPECT_EQ(box->State(), LootboxRewardDisplay::ScreenState::Opening);
    // The prompt stands until "tap to continue" takes its place.
    const Ref<SceneObject> prompt = box->GetObject().Find("prompt");
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(prompt->IsActiveInHierarchy());
    EXPECT_EQ(ShownText(*box, "prompt"), Translate(LootboxRewardDisplay::TapToOpenKey));
    // Dimmed meanwhile, as the box is open already: at full strength it would ask for what has been done.
    const Ref<TextLabel> promptLabel = prompt->GetComponent<TextLabel>();
    EXPECT_LT(promptLabel->Alpha(), 0.5f);
    RunSeconds(0.5);
    // Too early to go on: a tap now only hurries the opening.
    box->OnPointerDown({});
    box->OnPointerUp({});
    EXPECT_EQ(CurrentDisplay(), "lootboxDisplay");
    RunSeconds(1.5);
    EXPECT_EQ(box->State(), LootboxRewardDisplay::ScreenState::Done);
    EXPECT_EQ(ShownText(*box, "prompt"), Translate(LootboxRewardDisplay::TapToContinueKey));
    EXPECT_EQ(promptLabel->Alpha(), 1.0f);
    box->OnPointerDown({});
    box->OnPointerUp({});

    ASSERT_EQ(CurrentDisplay(), "eventItemDisplay");
    Slice()->CurrentDisplay().As<EventItemRewardDisplay>()->OnTapToContinue();
    RunFrames(2);
    ASSERT_EQ(CurrentDisplay(), "singleDisplay");
    EXPECT_EQ(Slice()->Index(), 2);
    const auto single = Slice()->CurrentDisplay().As<SingleRewardDisplay>();
    // Only two frames have passed since the event item was left, so this tap comes too early and
    // must change nothing. The one after the two-second wait counts.
    single->Tap();
    EXPECT_EQ(single->State(), SingleRewardDisplay::RewardState::Default) << "a tap within the click delay is lost";
    RunSeconds(2);
    EXPECT_EQ(single->State(), SingleRewardDisplay::RewardState::Shown);
    // The last reward is on screen by now, but nothing has been announced: both events belong to
    // the tap that leaves it.
    EXPECT_TRUE(_events.empty());
    single->Tap();
    EXPECT_EQ(_events, (std::vector<std::string>{"last shown", "callback"}));
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());
}

/// The details panel of the single-item display, once it has opened under a shown reward.
class RewardDetailsTest : public RewardViewTest {
protected:
    void SetUp() override {
        RewardViewTest::SetUp();
        // The first content is the one on display and the 5 coins stay behind it, so tests on the
        // remaining rewards have something to insert in front of.
        Show({Coins(40), Coins(5)});
        RunSeconds(1);
        _details = Slice()->CurrentDisplay()->GetRewardDetailsWidget();
        // The panel opens some time after the reward appears, hence the wait above. A fatal
        // failure in SetUp makes the framework skip the test body, so the tests can use _details
        // without checking it again.
        ASSERT_TRUE(_details && _details->GetObject().IsActiveInHierarchy());
    }

    /// The panel's shown texts, by their object's name; hidden ones are absent.
    std::map<std::string, std::string> Texts() const {
        // Keyed by object name, so if two active labels shared a name, only the one visited later
        // would be kept. Visibility is taken from the whole hierarchy: a label under a hidden
        // group is left out even when its own flag is on.
        std::map<std::string, std::string> texts;
        for (const Ref<TextLabel>& label : _details->GetObject().GetComponentsInChildren<TextLabel>()) {
            if (label->GetObject().IsActiveInHierarchy()) texts[label->GetObject().Name()] = label->Text();
        }
        return texts;
    }

    /// Granted, so that its content knows the balances around it.
    Shared<RewardDisplayContent> Grant(CurrencyType type, int amount) {
        // The amount is really paid into the player's balance, so successive grants in one test
        // build on each other. The first entry of the response is the content of the reward
        // itself.
        const DerivedRewardResponse response = Rewards().GiveAndCalculateDerivedRewardsFrom(
            RewardItemData::FromCurrency(type, amount), DetailedRewardOrigin(RewardOrigin::Mission));
        response.Dismiss();
        return response.Entries().front();
    }

    void Detail(const Shared<RewardDisplayContent>& content) {
        // Fills the open panel directly, past the slice, so a test can go through many kinds of
        // reward without tapping from one to the next. The texts are read one frame later.
        _details->SetData(content->RewardItemData, std::nullopt, content);
        RunFrames();
    }

    Ref<RewardDetailsWidget> _details;
};

using Shown = std::map<std::string, std::string>;

TEST_F(RewardDetailsTest, EachKindOfRewardSaysWhatItIs) {
    EXPECT_EQ(Texts(), (Shown{{"rewardText", "40 Coins"}}));
    Detail(RewardDisplayContent::FromReward(RewardItemData::FromCurrency(CurrencyType::HeadStarts, 2)));
    EXPECT_EQ(Texts(), (Shown{{"rewardText", "2 Head Starts"}, {"subtitle", "Launch far down the track"}}));
    const Shared<RewardItemData> trophy = RewardItemData::Create(RewardType::Trophy, "first.run");
    // On coins a multiplier brings up the offer with its "count" label, such as "x5". Setting it
    // here proves that the kind of reward decides whether there is an offer, and not the
    // multiplier alone.
    trophy->Multiplier = 2;
    Detail(RewardDisplayContent::FromReward(trophy));
    EXPECT_TRUE(Texts().contains("header"));
    EXPECT_FALSE(Texts().contains("count")) << "no ad multiplies a trophy";
    Detail(RewardDisplayContent::FromReward(RewardItemData::Create(RewardType::SeasonHuntToken, "SeasonHuntToken", 3)));
    EXPECT_EQ(Texts(),
              (Shown{{"rewardText", "3 Season Tokens"}, {"subtitle", "3 more steps along the season's trail"}}));
    // The id carries the upgrade after the dot, but the panel names the board itself. The board
    // display's name plate differs here, as it names the same id after its power.
    Detail(RewardDisplayContent::FromReward(RewardItemData::Create(RewardType::Hoverboard, "kite.deluxe")));
    EXPECT_EQ(Texts(), (Shown{{"rewardText", "You unlocked\nKite"}}));
    // Event coins have a group of their own, which names the city whose event they belong to.
    Detail(RewardDisplayContent::FromReward(RewardItemData::FromCurrency(CurrencyType::EventCoins, 30)));
    const Shown eventCoins = Texts();
    // The count pins down that the two labels of this group are the only ones showing. The city
    // depends on the event, so it is only required to be there.
    EXPECT_EQ(eventCoins.size(), 2u);
    EXPECT_EQ(eventCoins.at("amount"), "30 Event Coins");
    EXPECT_FALSE(eventCoins.at("city").empty());
    // No rule of its own: the earlier reward's words do not stay behind.
    Detail(RewardDisplayContent::FromReward(RewardItemData::Create(RewardType::Powerup, "magnet", 2)));
    EXPECT_EQ(Texts(), Shown{});
}

TEST_F(RewardDetailsTest, AScoreMultiplierOfAnyOtherIdIsTheMissionSetsAndIsRecorded) {
    int amount = 0;
    ScoreMultiplierType type{};
    // Reading also clears the record, so this first call throws away any bonus that was there
    // before. What the second call returns can then only come from the reward shown in between.
    AppManagers::ScoreMultiplier().GetAndResetTemporaryBonus(amount, type);
    Detail(RewardDisplayContent::FromReward(RewardItemData::Create(RewardType::ScoreMultiplier, "set_7", 2)));
    EXPECT_EQ(Texts(), (Shown{{"rewardText", "Score boost!"}, {"subtitle", "+2 to your multiplier, for good"}}));
    AppManagers::ScoreMultiplier().GetAndResetTemporaryBonus(amount, type);
    EXPECT_EQ(amount, 2);
    EXPECT_EQ(type, ScoreMultiplierType::PermanentMissionSetMultiplier);

    // This id has a text of its own, unlike "set_7", which fell through to the mission set's
    // wording.
    Detail(RewardDisplayContent::FromReward(
        RewardItemData::Create(RewardType::ScoreMultiplier, "crew_score_multiplier", 1)));
    EXPECT_EQ(Texts().at("rewardText"), "You got");
}

TEST_F(RewardDetailsTest, TokensCountTowardsTheNextOutfitAndStopAtItsTarget) {
    // The target is 15 and the player starts with none, so 3 hats leave 12 to collect and the bar
    // reads 3/15.
    Detail(Grant(CurrencyType::Hat, 3));
    EXPECT_EQ(Texts(),
              (Shown{{"rewardText", "3 Hats"}, {"subtitle", "Collect 12 more to unlock Pell"}, {"label", "3/15"}}));
    // The balance is now 3 + 14 = 17, past the target of 15. The bar stops at 15/15, while the
    // reward text still gives the 14 that were granted.
    Detail(Grant(CurrencyType::Hat, 14));
    EXPECT_EQ(Texts(),
              (Shown{{"rewardText", "14 Hats"}, {"subtitle", "Pell has joined your crew!"}, {"label", "15/15"}}));
}

TEST_F(RewardDetailsTest, AnAdGrantsTheExtraAmountAndShowsTheMultipliedTexts) {
    std::vector<size_t> derived;
    int withoutDerived = 0;
    _details->OnDerivedRewardsGained.Add(&*_owner,
                                         [&](const RewardDisplayList& list) { derived.push_back(list.size()); });
    _details->OnMultipliedRewardWithoutDerived.Add(&*_owner, [&](auto&&...) { ++withoutDerived; });
    // The base 100 is not granted here, only what the ad adds: 100 × (multiplier − 1), so 100, 200
    // and 400. The text afterwards gives the full product instead, 200, 300 and 500 coins. The
    // header appears for doubling alone.
    for (const auto& [multiplier, extra] : std::vector<std::pair<int, int>>{{2, 100}, {3, 200}, {5, 400}}) {
        const auto reward = RewardItemData::FromCurrency(CurrencyType::Coins, 100);
        reward->Multiplier = multiplier;
        // Read anew in each round, because the wallet keeps what the earlier rounds paid.
        const int before = EconomyFixture::Coins();
        // As the display does: the control holds what the offer pays for.
        _details->GetObject()
            .Find("adControl")
            ->GetComponent<RewardMultiplierAdWatchingControl>()
            ->SetReward(reward, DetailedRewardOrigin(RewardOrigin::RewardedVideo));
        _details->SetData(reward, std::nullopt, RewardDisplayContent::FromReward(reward));
        _details->HandleAdWatched(*reward);
        RunFrames();
        EXPECT_EQ(EconomyFixture::Coins() - before, extra) << multiplier;
        EXPECT_EQ(Texts().at("description"), fmt::format("{} Coins", 100 * multiplier));
        EXPECT_EQ(Texts().contains("header"), multiplier == 2);
    }
    // Both events fire for each ad watched. With nothing derived the first still carries a list,
    // an empty one, so a listener has to cope with a size of zero and must not take the call
    // itself as a sign of extra rewards.
    EXPECT_EQ(derived, (std::vector<size_t>{0, 0, 0}));
    EXPECT_EQ(withoutDerived, 3);

    // A failed ad leaves the offer of the last multiplier to be tried again.
    _details->HandleAdFailed();
    RunFrames();
    // The button promises the total, 100 × 5 = 500, and not the extra 400. The reward text is back
    // to the base amount, and the description of the multiplied reward is gone.
    EXPECT_EQ(Texts(), (Shown{{"count", "x5"}, {"label", "Get 500"}, {"rewardText", "100 Coins"}}));
}

TEST_F(RewardDetailsTest, TheSliceInsertsWhatAnAdDerivedAndAnOutfitThatItCompleted) {
    // The derived contents go in directly behind the reward on display, in their own order and
    // ahead of what was waiting. The remaining list becomes 7, 8, 5, and the 40 coins on screen
    // are not part of it.
    _details->OnDerivedRewardsGained.Invoke({Coins(7), Coins(8)});
    const RewardDisplayList remaining = Slice()->GetRemainingRewards();
    ASSERT_EQ(remaining.size(), 3u);
    EXPECT_EQ(remaining[0]->RewardItemData->Value, 7);
    EXPECT_EQ(remaining[2]->RewardItemData->Value, 5);

    // Granted and not just built, since the slice needs the balances around the tokens to see that
    // 15 hats reach the target. The unlocked character then goes to the front, which makes four
    // remaining contents.
    const Shared<RewardDisplayContent> tokens = Grant(CurrencyType::Hat, 15);
    _details->OnMultipliedRewardWithoutDerived.Invoke(*tokens->RewardItemData, tokens);
    ASSERT_EQ(Slice()->GetRemainingRewards().size(), 4u);
    EXPECT_TRUE(Slice()->GetRemainingRewards()[0]->RewardItemData->IsCharacter());
    // Short of the target, nothing is unlocked early.
    _details->OnMultipliedRewardWithoutDerived.Invoke(*Coins(1)->RewardItemData, Coins(1));
    EXPECT_EQ(Slice()->GetRemainingRewards().size(), 4u);
}

TEST_F(RewardViewTest, ExtraTokensThatPayForTheNextUnlockMoveTheRestOnDropItsDuplicateAndRollSpentBoxesAgain) {
    // Builds a content that looks as if it had been granted, with the unlock level and the balance
    // set by hand. This lets the test place the tokens before the first outfit (level 0) or the
    // last one (level 1) without playing through the economy.
    const auto hats = [](int amount, int nextLevel, std::string box = {}) {
        const Shared<RewardDisplayContent> content =
            RewardDisplayContent::FromReward(RewardItemData::FromCurrency(CurrencyType::Hat, amount), std::move(box));
        content->NextTokenUnlockLevelBefore[CurrencyType::Hat] = nextLevel;
        content->CurrenciesAfter[CurrencyType::Hat] = 20;
        return content;
    };
    const auto pell = [](std::string_view outfit) {
        return RewardDisplayContent::FromCharacter(CharacterOutfitIdentifier("pell", std::string(outfit)),
                                                   RewardOrigin::Default);
    };

    // The first outfit: the later box's tokens pay for it and stop short of the last outfit, so they stay.
    const RewardDisplayList first{hats(10, 0), pell("default"), hats(5, 0, "mystery_box"), pell("default")};
    Show(first);
    // Three contents wait behind the first: Pell, the box and Pell again. Once the extra hats have
    // paid for the default outfit, a single Pell is left in front of the box, so two remain.
    Slice()->SpreadMultipliedReward(*first[0]);
    RewardDisplayList rest = Slice()->GetRemainingRewards();
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_TRUE(rest[0]->RewardItemData->IsCharacter());
    // These compare pointers: the box is the same content as before, edited in place. Its unlock
    // level moves from 0 to 1, and its balance of 20 drops because the outfit has been paid for
    // out of it.
    EXPECT_EQ(rest[1], first[2]);
    EXPECT_EQ(rest[1]->GetNextTokenUnlockBefore(CurrencyType::Hat), 1);
    EXPECT_LT(rest[1]->GetCurrencyAfter(CurrencyType::Hat), 20);
    RunSeconds(3);

    // The last outfit: a box's tokens after it can buy nothing more, so that box is opened again.
    const RewardDisplayList last{hats(10, 1), pell("gala"), hats(5, 1, "mystery_box")};
    Show(last);
    Slice()->SpreadMultipliedReward(*last[0]);
    rest = Slice()->GetRemainingRewards();
    // What a box gives when it is opened again is not fixed, so the test asks for at least two
    // entries. It then checks only that the second is a new content and is not hats.
    ASSERT_GE(rest.size(), 2u);
    EXPECT_NE(rest[1], last[2]);
    EXPECT_FALSE(rest[1]->RewardItemData->IsCurrency() &&
                 rest[1]->RewardItemData->GetCurrencyType() == CurrencyType::Hat);
}

TEST_F(RewardViewTest, ABoxIsTheModelOfItsVisualsWithItsStarsAndAnAdLightsTheMultipliedOnes) {
    // One case each: a box with stars, a box without them, and an id that the game data does not
    // know.
    Show({Coins(250, "super_mystery_box"), Coins(60, "mini_mystery_box"), Coins(40, "no_such_box")});
    // The slice keeps using one display for boxes that follow each other. That is why box, root
    // and stars are looked up once and stay good for all three, and why each box has to undo what
    // the one before it left on the stage.
    const auto box = Slice()->CurrentDisplay().As<LootboxRewardDisplay>();
    const Ref<SceneObject> root = box->GetObject().Find("stage/box");
    ASSERT_EQ(root->ChildCount(), 1);
    const Ref<SceneObject> model = root->Children().front();
    ASSERT_TRUE(model->GetComponent<MenuLootboxController>());
    EXPECT_EQ(model->Find("box")->GetComponent<Image>()->GetSprite()->Name(), "lootbox_super_mystery_box");
    const Ref<SceneObject> stars = box->GetObject().Find("stage/sparkles");
    EXPECT_TRUE(stars->IsActiveSelf()) << "a box with stars shows them";
    box->OnPointerDown({});
    box->OnPointerUp({});
    EXPECT_TRUE(stars->IsActiveSelf()) << "and keeps them as it opens";
    RunSeconds(2);
    box->OnPointerDown({});
    box->OnPointerUp({});
    ASSERT_EQ(Slice()->Index(), 1);

    // An ad that multiplies what a box held lights the multiplied stars; the box's own stay as the box has them.
    EXPECT_FALSE(stars->IsActiveSelf());
    const Ref<SceneObject> multiplied = box->GetObject().Find("rewardRoot/stars");
    EXPECT_FALSE(multiplied->IsActiveSelf());
    box->OnPointerDown({});
    box->OnPointerUp({});
    // Stands in for a watched ad: the display reacts to the game-wide event, so dispatching it is
    // enough. It is sent after the box has been opened, when the reward it multiplies is out.
    EventProvider::Game_StateRewardMultiplied.DispatchEvent();
    EXPECT_TRUE(multiplied->IsActiveSelf());
    EXPECT_FALSE(stars->IsActiveSelf());

    // A box that the game data lacks shows what it held at once.
    RunSeconds(2);
    box->OnPointerDown({});
    box->OnPointerUp({});
    ASSERT_EQ(CurrentDisplay(), "lootboxDisplay");
    // An unknown box is not passed over like a null content. It keeps the loot box display and its
    // place in the list, and its reward is out without any press.
    EXPECT_EQ(Slice()->Index(), 2);
    RunFrames(1);
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_TRUE(box->GetObject().Find("rewardRoot")->IsActiveSelf());
}

TEST_F(RewardViewTest, AnAdWatchedOnAShownRewardPutsTheExtraInItsCountersAndInThoseAfterIt) {
    const auto grant = [](int amount, int multiplier) {
        const auto reward = RewardItemData::FromCurrency(CurrencyType::Coins, amount);
        reward->Multiplier = multiplier;
        const DerivedRewardResponse response =
            Rewards().GiveAndCalculateDerivedRewardsFrom(reward, DetailedRewardOrigin(RewardOrigin::Mission));
        response.Dismiss();
        return response.Entries().front();
    };
    // Both rewards are granted before the view opens, so the second one's balances already include
    // the first. The wallet is read after both grants: tripling 100 makes 300, of which 100 is
    // paid, so the ad must add exactly 200.
    const Shared<RewardDisplayContent> first = grant(100, 3);
    const Shared<RewardDisplayContent> second = grant(5, 1);
    const int firstAfter = first->GetCurrencyAfter(CurrencyType::Coins);
    const int secondBefore = second->GetCurrencyBefore(CurrencyType::Coins);
    const int wallet = EconomyFixture::Coins();
    Show({first, second});
    RunSeconds(1);
    const auto display = Slice()->CurrentDisplay().As<SingleRewardDisplay>();
    ASSERT_TRUE(display->GetRewardDetailsWidget()->GetObject().IsActiveInHierarchy());
    const std::string shownBefore = ShownText(*display, "balances/coins/label");

    // The ad is watched from the details' button: the player gets the extra 200, and the counters show it.
    const Ref<AdsButtonWidget> button =
        display->GetObject().FindDescendant("multiplyButton")->GetComponent<AdsButtonWidget>();
    // Calls the button's success handler directly, so no ad has to run. From here on the path is
    // the real one, through the details panel to the payment and the counters.
    button->OnWatchedAdSuccess();
    RunFrames(2);
    EXPECT_TRUE(display->RewardMultiplied());
    EXPECT_EQ(EconomyFixture::Coins() - wallet, 200);
    EXPECT_EQ(first->GetCurrencyAfter(CurrencyType::Coins), firstAfter + 200);
    EXPECT_NE(ShownText(*display, "balances/coins/label"), shownBefore);
    EXPECT_TRUE(display->GetObject().Find("rewardRoot/stars")->IsActiveSelf());

    RunSeconds(0.5);
    display->Tap();
    ASSERT_EQ(Slice()->Index(), 1);
    EXPECT_EQ(second->GetCurrencyBefore(CurrencyType::Coins), secondBefore + 200) << "the next reward starts from it";
    // The same display goes on to show the second reward, so the flag and the stars from the first
    // have to be cleared when the content changes.
    EXPECT_FALSE(display->RewardMultiplied()) << "each reward starts unmultiplied";
    EXPECT_FALSE(display->GetObject().Find("rewardRoot/stars")->IsActiveSelf());
}

TEST_F(RewardViewTest, ASingleRewardShowsItsModelAtOnceAndATapBeforeItsDetailsHurriesIt) {
    // An empty model name stands for a reward that has only a picture. The loop then expects no
    // instance and an active reward image, and the reverse for the others.
    struct Case {
        Shared<RewardItemData> Reward;
        const char* Model;
    };
    // For currencies the model depends on the amount as well as the type: 40 coins are a few and
    // 20000 a sack, and 3 keys are a pair where another test's 12 make a bundle.
    const std::vector<Case> cases{
        {RewardItemData::FromCurrency(CurrencyType::Coins, 40), "reward_model_coins_few"},
        {RewardItemData::FromCurrency(CurrencyType::Coins, 20000), "reward_model_coins_sack"},
        {RewardItemData::FromCurrency(CurrencyType::Keys, 3), "reward_model_keys_pair"},
        {RewardItemData::Create(RewardType::Trophy, "trophy_lantern"), "reward_model_trophy_lantern"},
        {RewardItemData::Create(RewardType::ScoreMultiplier, "run_score_multiplier"), "reward_model_score_multiplier"},
        // Head starts have a picture and no model.
        {RewardItemData::FromCurrency(CurrencyType::HeadStarts, 2), ""},
    };
    RewardDisplayList contents;
    for (const Case& test : cases)
        contents.push_back(RewardDisplayContent::FromReward(test.Reward));
    Show(contents);
    for (const Case& test : cases) {
        const auto display = Slice()->CurrentDisplay().As<SingleRewardDisplay>();
        ASSERT_TRUE(display) << test.Model;
        const Ref<SceneObject> model = display->RewardInstance();
        EXPECT_EQ(model ? model->Name() : "", test.Model[0] ? fmt::format("{}(Clone)", test.Model) : "");
        EXPECT_EQ(display->GetObject().Find("rewardRoot/rewardImage")->IsActiveSelf(), !model) << test.Model;
        if (model) {
            EXPECT_EQ(model->ParentPointer(), display->GetObject().Find("rewardRoot").Get()) << test.Model;
            EXPECT_EQ(model->Layer(), display->GetObject().Find("rewardRoot")->Layer()) << test.Model;
        }
        // Between the click delay and the details: the details come at once and the model turns twice as fast.
        for (int frame = 0; frame < 60 && display->State() == SingleRewardDisplay::RewardState::Default; ++frame)
            RunFrames();
        // The state between the click delay and the details is short, so the loop above steps
        // frame by frame instead of waiting a fixed time that could overshoot it. Its limit of 60
        // frames turns a stuck display into a failure here and not an endless loop.
        ASSERT_EQ(display->State(), SingleRewardDisplay::RewardState::Showing) << test.Model;
        EXPECT_FALSE(display->GetRewardDetailsWidget()->GetObject().IsActiveSelf());
        display->Tap();
        EXPECT_EQ(display->State(), SingleRewardDisplay::RewardState::SpeedUp);
        EXPECT_TRUE(display->GetRewardDetailsWidget()->GetObject().IsActiveSelf());
        if (model) EXPECT_EQ(model->GetComponent<Animator>()->Speed(), 2) << test.Model;
        // The tap that hurried the reward also opened its details, and a new delay runs from
        // there. A tap after 0.2 s is still refused, and one after 0.4 s moves on.
        RunSeconds(0.2);
        display->Tap();
        EXPECT_EQ(Slice()->CurrentDisplay(), display) << "too soon after the details";
        RunSeconds(0.2);
        display->Tap();
        RunSeconds(0.55);
        // The reference turns false once its object is destroyed, so holding it here does not keep
        // the model alive. A model that stayed on the stage would still test true.
        EXPECT_FALSE(model) << "the model goes with its reward";
    }
    EXPECT_EQ(_events, (std::vector<std::string>{"last shown", "callback"}));
}

// A completed collection shows its completion picture; one that the game data lacks shows the reward's picture.
TEST_F(RewardViewTest, ACompletedCollectionShowsItsCompletionPicture) {
    Show({RewardDisplayContent::FromReward(RewardItemData::Create(RewardType::Collection, "crew_classics")),
          RewardDisplayContent::FromReward(RewardItemData::Create(RewardType::Collection, "no_such_collection"))});
    // The kind of reward alone picks this display. The unknown collection further down gets the
    // same one, and only the picture inside it differs.
    ASSERT_EQ(CurrentDisplay(), "collectionDisplay");
    const Ref<RewardDisplay> display = Slice()->CurrentDisplay();
    RunFrames(5);
    const Ref<Image> completion = display->GetObject().FindDescendant("completion")->GetComponent<Image>();
    ASSERT_TRUE(completion->GetSprite());
    EXPECT_EQ(completion->GetSprite()->Name(), "tavrin_default_preview_big");
    EXPECT_FALSE(display->GetObject().Find("rewardRoot")->IsActiveSelf()) << "the completion picture alone";

    // The back key acts as a tap here: it moves on to the second collection and, pressed again
    // there, ends the list.
    display->HandleBackButtonPressed();
    RunFrames(2);
    ASSERT_EQ(CurrentDisplay(), "collectionDisplay");
    EXPECT_EQ(Slice()->Index(), 1);
    EXPECT_TRUE(display->GetObject().Find("rewardRoot/rewardImage")->IsActiveInHierarchy());
    EXPECT_FALSE(completion->GetObject().IsActiveSelf()) << "not the last collection's picture";
    display->HandleBackButtonPressed();
    EXPECT_EQ(_events, (std::vector<std::string>{"last shown", "callback"}));
}

// What was won and how much of it are the details' to say: the stage holds the model or the picture alone, with no
// count or name of its own popping in before the details or lingering beside them.
TEST_F(RewardViewTest, ASingleRewardSaysWhatAndHowMuchInItsDetailsAlone) {
    // Collects the visible texts under the display's direct children, leaving out the shared
    // frame. The details panel is among those children, so the result is empty before it opens and
    // holds exactly its texts afterwards. The order is that of the hierarchy, so a heading has to
    // come before its subtitle.
    const auto stageTexts = [](const RewardDisplay& display) {
        std::vector<std::string> texts;
        for (const Ref<SceneObject>& part : display.GetObject().Children()) {
            // The frame that every reward shares.
            if (part->Name() == "balances" || part->Name() == "title" || part->Name() == "prompt") continue;
            for (const Ref<TextLabel>& label : part->GetComponentsInChildren<TextLabel>()) {
                if (label->GetObject().IsActiveInHierarchy() && !label->Text().empty()) texts.push_back(label->Text());
            }
        }
        return texts;
    };
    struct Case {
        Shared<RewardItemData> Reward;
        std::vector<std::string> Details;
    };
    const std::vector<Case> cases{
        {RewardItemData::FromCurrency(CurrencyType::Coins, 250), {"250 Coins"}},
        {RewardItemData::FromCurrency(CurrencyType::HeadStarts, 3), {"3 Head Starts", "Launch far down the track"}},
        {RewardItemData::FromCurrency(CurrencyType::Keys, 1), {"1 Key"}},
    };
    RewardDisplayList contents;
    for (const Case& test : cases)
        contents.push_back(RewardDisplayContent::FromReward(test.Reward));
    Show(contents);
    for (const Case& test : cases) {
        const auto display = Slice()->CurrentDisplay().As<SingleRewardDisplay>();
        ASSERT_TRUE(display);
        EXPECT_EQ(stageTexts(*display), std::vector<std::string>{}) << test.Details.front();
        const Ref<SceneObject> details = &display->GetRewardDetailsWidget()->GetObject();
        // Polls for the panel because it opens by itself after a while. The limit of 120 frames
        // lets the assertion below fail if it never does.
        for (int frame = 0; frame < 120 && !details->IsActiveInHierarchy(); ++frame)
            RunFrames();
        ASSERT_TRUE(details->IsActiveInHierarchy()) << test.Details.front();
        EXPECT_EQ(stageTexts(*display), test.Details);
        RunSeconds(0.5);
        display->Tap();
        RunSeconds(0.5);
    }
    EXPECT_EQ(_events, (std::vector<std::string>{"last shown", "callback"}));
}

TEST_F(RewardViewTest, WhatABoxHeldComesOutAsItsModelAndABoardStandsInItsContainer) {
    const Shared<RewardItemData> board = RewardItemData::Create(RewardType::Hoverboard, "kite.deluxe");
    const Shared<RewardItemData> city = RewardItemData::Create(RewardType::City, "town");
    Show({RewardDisplayContent::FromReward(RewardItemData::FromCurrency(CurrencyType::Keys, 12), "mystery_box"),
          RewardDisplayContent::FromReward(board, "mystery_box"),
          RewardDisplayContent::FromReward(city, "mystery_box")});
    const auto box = Slice()->CurrentDisplay().As<LootboxRewardDisplay>();
    // Presses and releases, then returns what came out without running a frame, so the model has
    // to exist by the end of the release. A reward without a model gives null.
    const auto open = [&] {
        box->OnPointerDown({});
        box->OnPointerUp({});
        return box->RewardInstance();
    };
    // Two seconds bring the box to its last state, in which a press and release leave it. The two
    // frames after that let the next box take its place before it is pressed.
    const auto exit = [&] {
        RunSeconds(2);
        box->OnPointerDown({});
        box->OnPointerUp({});
        RunFrames(2);
    };
    EXPECT_FALSE(box->RewardInstance()) << "nothing comes out of a shut box";
    const Ref<SceneObject> keys = open();
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->Name(), "reward_model_keys_bundle(Clone)");
    EXPECT_EQ(keys->GetTransform().LocalPosition(), Vector3{});
    // Hurried once it has been opening for a while: the model and the clock run twice as fast.
    RunSeconds(0.65);
    box->OnPointerDown({});
    box->OnPointerUp({});
    EXPECT_EQ(keys->GetComponent<Animator>()->Speed(), 2);
    exit();

    const Ref<SceneObject> container = open();
    ASSERT_TRUE(container);
    // The container is there as soon as the box opens, but the board inside it is looked for only
    // after this wait.
    RunSeconds(1.5);
    const Ref<MenuHoverboardContainer> shown = container->GetComponent<MenuHoverboardContainer>();
    ASSERT_TRUE(shown && shown->Shown());
    EXPECT_EQ(shown->Shown()->GetObject().Layer(), container->Layer());
    exit();

    {
        // A kind of reward with no model goes on with its picture.
        Testing::LogCapture log;
        // The message is expected from this one call, so the capture is limited to the block and
        // is over before the box is left.
        EXPECT_FALSE(open());
        EXPECT_TRUE(log.Contains("Unsupported reward format: City"));
    }
    EXPECT_TRUE(box->GetObject().Find("rewardRoot/rewardImage")->IsActiveSelf());
    exit();
    EXPECT_EQ(_events, (std::vector<std::string>{"last shown", "callback"}));
}

TEST_F(RewardViewTest, TheWeekendHuntsBoxNamesTheCourierAndWhichOfTheHuntsItWas) {
    Show({Coins(5, "mystery_box")});
    // Inactive objects are included, so the widget is found whether or not this plain box shows
    // it. The test then fills it by hand.
    const Ref<CharacterEventRewardInfoWidget> widget =
        Slice()->CurrentDisplay()->GetObject().GetComponentInChildren<CharacterEventRewardInfoWidget>(
            Inactive::Include);
    ASSERT_TRUE(widget);
    // Looks only at the object's own flag, so the result does not depend on whether the widget or
    // the display above it is active.
    const auto text = [&](std::string_view name) {
        const Ref<SceneObject> object = widget->GetObject().Find(name);
        return object->IsActiveSelf() ? object->GetComponent<TextLabel>()->Text() : "(hidden)";
    };
    widget->Populate("Pell", 1);
    // The index passed in starts at zero, while the text counts from one, so 1 reads as "#2".
    EXPECT_EQ(text("index"), "<color=#FFE37AFF>#2</color> spelled!");
    EXPECT_EQ(text("name"), "Pell");
    EXPECT_FALSE(widget->GetObject().Find("fallback")->IsActiveSelf());
    widget->Populate("", 0);
    EXPECT_EQ(text("index"), "(hidden)");
    EXPECT_EQ(text("name"), "(hidden)");
    EXPECT_TRUE(widget->GetObject().Find("fallback")->IsActiveSelf());
}

TEST_F(RewardViewTest, ACharacterIsNamedForItsOutfitAndTakesATapOnlyOnceSeen) {
    struct Case {
        std::string Id;
        std::string Outfit;
        bool IsDefault;
        std::string Name;
    };
    // An id without an outfit means the default one, so the first two rows must come out the same.
    // A default outfit goes by the character's name, any other by its own, as with "Opening
    // Night".
    const std::vector<Case> cases{{"pell", "default", true, "Pell"},
                                  {"pell.default", "default", true, "Pell"},
                                  {"tavrin.gala", "gala", false, "Opening Night"}};
    RewardDisplayList contents;
    for (const Case& test : cases) {
        contents.push_back(RewardDisplayContent::FromReward(RewardItemData::Create(RewardType::Character, test.Id)));
    }
    Show(contents);
    for (const Case& test : cases) {
        ASSERT_EQ(CurrentDisplay(), "characterDisplay") << test.Id;
        const auto display = Slice()->CurrentDisplay().As<CharacterRewardDisplay>();
        RunSeconds(0.5);
        EXPECT_TRUE(display->IsCharacterShown()) << test.Id;
        EXPECT_EQ(display->DisplayedCharacter().Outfit, test.Outfit) << test.Id;
        EXPECT_EQ(display->IsDefaultOutfit(), test.IsDefault) << test.Id;
        EXPECT_EQ(ShownText(*display, "namePlate/name"), test.Name) << test.Id;
        // Too soon, and the back key is a tap.
        Slice()->TryCustomBackButtonHandling();
        EXPECT_EQ(Slice()->CurrentDisplay(), display);
        // The character is visible after half a second, but a tap is not taken yet. One more
        // second is enough for the tap below to count.
        RunSeconds(1);
        display->Tap();
    }
    EXPECT_EQ(_events, (std::vector<std::string>{"last shown", "callback"}));
}

TEST_F(RewardViewTest, ABoardIsRiddenByTheSelectedCourierTurningThroughItsAngles) {
    Show(RewardDisplayList{
        RewardDisplayContent::FromReward(RewardItemData::Create(RewardType::Hoverboard, "kite.deluxe"))});
    ASSERT_EQ(CurrentDisplay(), "boardDisplay");
    const auto display = Slice()->CurrentDisplay().As<BoardRewardDisplay>();
    const Ref<SceneObject> turntable = display->GetObject().FindDescendant("turntable");
    const Ref<SceneObject> courier = display->GetObject().FindDescendant("courier");
    RunSeconds(0.5);
    ASSERT_TRUE(display->IsBoardShown());
    EXPECT_EQ(display->Board().Upgrade, "deluxe");
    EXPECT_TRUE(courier->GetComponent<MenuCharacter>()->BoardController());
    // A deluxe board is named after its power.
    EXPECT_EQ(ShownText(*display, "namePlate/name"), "High Hop");

    // Four angles, 1.4 s each from the start: at 1.9 s the second, and round to the first again after 5.6 s.
    std::vector<float> angles;
    // The time starts when the view is opened: 0.5 s in Show, 0.5 s above and 0.9 s here make 1.9
    // s. The later samples fall at 3.3, 4.7, 6.1 and 7.5 s, each 0.5 s into its step, when the
    // turn has settled. That gives the second, third, fourth, first and second angle. Any wait
    // added earlier in the test moves all five.
    for (const double at : {0.9, 1.4, 1.4, 1.4, 1.4}) {
        RunSeconds(at);
        // Rounded to whole degrees so that the exact comparison below is not upset by
        // floating-point error in the rotation.
        angles.push_back(std::round(turntable->GetTransform().LocalEulerAngles().y));
    }
    EXPECT_EQ(angles, (std::vector<float>{150, 210, 240, 120, 150}));
    Slice()->TryCustomBackButtonHandling();
    EXPECT_EQ(_events, (std::vector<std::string>{"last shown", "callback"}));
}

}  // namespace

}  // namespace Brantel::Vovezur
