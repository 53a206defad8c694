/*
 * Checks the hurdle mode from a single hurdle's reveal and score up to the speed ramp, the music,
 * the tutorial and the multiplier won for a challenge. Most tests enter the mode, which provides
 * the run infos, then start the run and drive it by dispatching events or invoking triggers
 * instead of steering the runner. Settings of a run are changed between those steps or before the
 * object that reads them is made. Results are read from the run infos and from listeners that
 * collect what was broadcast.
 */
#include <algorithm>
#include <vector>

#include "core/events/event_provider.h"
#include "json/json_api.h"
#include "json/json_dom.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_origin.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/modes/challenge_difficulty.h"
#include "runner/modes/hurdle.h"
#include "runner/modes/mystery_hurdle.h"
#include "runner/modes/mystery_hurdle_run_extensions.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_session_data.h"
#include "runner/session/scoring/core_run_multiplier.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "runner/session/tutorial/tutorial_system.h"
#include "runner/track/pads/character_trigger.h"
#include "tests/runner/modes/mode_fixture.h"
#include "tests/support/expect_log.h"

namespace Brantel::Vovezur {
namespace {

using enum RunnerStates;

constexpr auto kMode = "mystery_hurdles";

class MysteryHurdleTest : public Testing::ModeFixture {
protected:
    // Needs a current hurdle run info, which exists once the mode has been entered or a mutator
    // has been initialized; the pointer is not checked here.
    static MysteryHurdleRunInfo& Hurdles() { return *MysteryHurdleRunInfo::Current(); }
    static DifficultyEnabledRunInfo& Difficulty() { return *DifficultyEnabledRunInfo::Current(); }

    void SetUp() override {
        ModeFixture::SetUp();
        EventProvider::Route_Hurdle_Scored.AddListener(&_listener,
                                                       [this](const int& points) { _scored.push_back(points); });
    }
    void TearDown() override {
        EventProvider::Route_Hurdle_Scored.RemoveListeners(&_listener);
        // The muffling test adds this listener and leaves its removal to the teardown; the tests
        // that add none pass through here as well.
        EventProvider::Audio_MuffleMusic.RemoveListeners(&_listener);
        ModeFixture::TearDown();
    }

    /// A hurdle of the track's kind, alone in the scene.
    static Ref<HurdleDefault> PlaceHurdle(std::string_view piece) {
        const Ref<SceneObject> object = Instantiate(Assets::Load<SceneTemplate>(piece)->Root());
        return object->GetComponent<HurdleDefault>();
    }
    // Invokes the sensor's event directly, so a hurdle can be passed at any distance and in any
    // state, without the runner moving.
    static void Pass(const Ref<HurdleDefault>& hurdle) {
        hurdle->GetObject().Find("sensor")->GetComponent<CharacterTrigger>()->OnCharacterEnter.Invoke(
            MainCharacterMotor());
    }

    // The points as the event carries them, before the run's multiplier.
    std::vector<int> _scored;
};

/// Plays nothing; only its table is looked at.
class NamedPlayables final : public AssetPlayableGroup<std::string> {
public:
    void TryPlayState(HurdleState) override {}
    void Dispose() override {}
};

TEST(AssetPlayableGroup, GivesTheAssetOfTheFirstEntryOfAState) {
    NamedPlayables group;
    // Reveal is listed twice, and the earlier entry must win: "rise", not "late". Idle has no
    // entry at all, and asking for it must still return.
    group.Playables = {{HurdleState::Reveal, "rise"}, {HurdleState::Cleared, "fall"}, {HurdleState::Reveal, "late"}};
    EXPECT_EQ(group.GetPlayable(HurdleState::Reveal), "rise");
    EXPECT_EQ(group.GetPlayable(HurdleState::Cleared), "fall");
    EXPECT_EQ(group.GetPlayable(HurdleState::Idle), "");
}

TEST(HurdleDefault, RevealsWithinItsDataRangeEitherWayRound) {
    EXPECT_EQ(HurdleDefault::GetRevealDistance({.RevealDistanceMin = 30, .RevealDistanceMax = 30}), 30);
    // Starts at the upper end, so only a draw below 300 can move it. Twenty draws that all gave
    // 300 would mean that the swapped range had collapsed to one end.
    float nearest = 300;
    for (int draw = 0; draw < 20; ++draw) {
        const float distance = HurdleDefault::GetRevealDistance({.RevealDistanceMin = 300, .RevealDistanceMax = 260});
        EXPECT_GE(distance, 260);
        EXPECT_LE(distance, 300);
        nearest = std::min(nearest, distance);
    }
    EXPECT_LT(nearest, 300) << "A range written the other way round is still a range.";
}

TEST_F(MysteryHurdleTest, AHurdleScoresItsPointsTimesTheRunsMultiplierOncePerPlacement) {
    EnterMode(kMode);
    StartRun();
    EXPECT_EQ(Difficulty().CurrentDifficultyLevel, GameModeDifficultyLevel::Start);
    AppManagers::CoreRunner().RunMultiplier().SetEventScoreMultiplier(2);
    // Read after the event multiplier is set, and read rather than assumed to be 2, because the
    // total may hold other factors too.
    const int total = AppManagers::CoreRunner().RunMultiplier().TotalValue();
    const int before = AppManagers::CoreRunner().RunSessionData().Points.Current.Value();

    const Ref<HurdleDefault> hurdle = PlaceHurdle("hurdle_jump");
    const Vector3 runner = MainCharacterMotor()->GetTransform().Position();
    // The reveal distance lies between 260 and 340, as checked below. 400 is beyond the largest
    // and 250 under the smallest, so both outcomes are certain whichever distance was drawn.
    hurdle->GetTransform().SetPosition(runner + Vector3(0, 0, 400));
    RunFrames(1);
    EXPECT_EQ(hurdle->CurrentState(), HurdleState::Idle) << "far from the runner it stays hidden";
    EXPECT_GE(hurdle->RevealDistance(), 260);
    EXPECT_LE(hurdle->RevealDistance(), 340);
    hurdle->GetTransform().SetPosition(runner + Vector3(0, 0, 250));
    RunFrames(1);
    EXPECT_EQ(hurdle->CurrentState(), HurdleState::Reveal);
    Pass(hurdle);
    Pass(hurdle);
    EXPECT_EQ(hurdle->CurrentState(), HurdleState::Cleared);
    // The event carries the plain 100, while the run info and the session's points take 100 times
    // the total: at a total of 2, that is 200.
    EXPECT_EQ(_scored, std::vector<int>{100}) << "once, however often the runner passes the line";
    EXPECT_EQ(Hurdles().HurdlesDodged, 1);
    EXPECT_EQ(Hurdles().HurdlePoints, 100 * total);
    EXPECT_EQ(AppManagers::CoreRunner().RunSessionData().Points.Current.Value() - before, 100 * total);

    // Brought back by its chunk, it hides and scores again.
    hurdle->GetObject().SetActive(false);
    // Switching the object off and on resets the hurdle to Idle and makes it ready to score again.
    // The pass that follows shows that it need not be revealed first.
    hurdle->GetObject().SetActive(true);
    EXPECT_EQ(hurdle->CurrentState(), HurdleState::Idle);
    Pass(hurdle);
    EXPECT_EQ(_scored.size(), 2u);
}

TEST_F(MysteryHurdleTest, AHurdleThatItsRunDoesNotDescribeChangesItsLooksButScoresNothing) {
    EnterMode(kMode);
    StartRun();
    // Erased before the hurdle is placed, because the hurdle fetches its data on placement; the
    // error expected below is raised there.
    Hurdles().HurdlesData.erase(HurdleType::Easy);
    Hurdles().HurdlesData.erase(HurdleType::Malfunctioning);
    Ref<HurdleDefault> hurdle;
    {
        // The block ends the expectation right after the placement, so it does not cover the pass
        // that follows.
        const Testing::ExpectError error("Error fetching Hurdle info! Type Easy not valid");
        hurdle = PlaceHurdle("hurdle_jump");
    }
    EXPECT_EQ(hurdle->RevealDistance(), 0);
    Pass(hurdle);
    EXPECT_EQ(hurdle->CurrentState(), HurdleState::Cleared);
    EXPECT_TRUE(_scored.empty());
    EXPECT_EQ(Hurdles().HurdlesDodged, 0);

    // A broken hurdle without its data never reacts.
    const Ref<SceneObject> broken = Instantiate(Assets::Load<SceneTemplate>("art_hurdle_broken")->Root());
    // Put right where the runner is, so that distance cannot be the reason why it stays Idle.
    broken->GetTransform().SetPosition(MainCharacterMotor()->GetTransform().Position());
    RunFrames(2);
    EXPECT_EQ(broken->GetComponent<HurdleMalfunctioningVisual>()->CurrentState(), HurdleState::Idle);
}

TEST_F(MysteryHurdleTest, EachLevelRestartsTheRampWithinItsOwnSpeeds) {
    // Past the first hurdle run, whose tutorial holds the speed.
    AppManagers::Profiles().Current()->Tutorial->MarkCompletedTutorial(TutorialID::MysteryHurdle,
                                                                       DateTime::Utc(2025, 1, 5));
    EnterMode(kMode);
    auto& modifiers = Hurdles().RouteTransitionModifier;
    // Ramp time, lowest speed, highest speed: Easy climbs from 120 to 150 over a time of 20. The
    // entries are changed after the mode is entered, which provides the run info, and before the
    // run starts.
    modifiers[GameModeDifficultyLevel::Easy] = {20, 120, 150};
    // No ramp time: the level's top speed at once, never 0/0.
    modifiers[GameModeDifficultyLevel::Medium] = {0, 140, 175};
    modifiers.erase(GameModeDifficultyLevel::Hard);
    StartRun();
    MysteryHurdleSpeedController speed;
    speed.UpdateSpeedFromIndex(GameModeDifficultyLevel::Easy);
    EXPECT_FLOAT_EQ(speed.MinSpeed(), 120);
    EXPECT_FLOAT_EQ(speed.MaxSpeed(), 150);
    speed.Update();
    // The ramp has only just begun, so the target is still next to the lowest speed; the tolerance
    // allows for the little that may have passed.
    EXPECT_NEAR(MainCharacterMotor()->ForwardSpeedTarget(), 120, 0.5f);

    // From here on the controller learns of the level from the event alone, with no call to
    // UpdateSpeedFromIndex.
    EventProvider::Route_Section_Transition.DispatchEvent(
        {GameModeDifficultyLevel::Easy, GameModeDifficultyLevel::Medium});
    speed.Update();
    EXPECT_FLOAT_EQ(MainCharacterMotor()->ForwardSpeedTarget(), 175);

    // A level without speeds keeps the ramp it had.
    EventProvider::Route_Section_Transition.DispatchEvent(
        {GameModeDifficultyLevel::Medium, GameModeDifficultyLevel::Hard});
    speed.Update();
    // Hard has no entry, so the top speed is still Medium's 175.
    EXPECT_FLOAT_EQ(speed.MaxSpeed(), 175);
    speed.Destroy();
}

TEST_F(MysteryHurdleTest, ALevelGainedMufflesTheMusicForAMomentButLeavingTheStartDoesNot) {
    EnterMode(kMode);
    std::vector<bool> muffles;
    EventProvider::Audio_MuffleMusic.AddListener(&_listener, [&muffles](const bool& on) { muffles.push_back(on); });
    StartRun();
    EventProvider::Route_Section_Transition.DispatchEvent(
        {GameModeDifficultyLevel::Start, GameModeDifficultyLevel::Easy});
    // Two frames, so that a muffling sent a little late would be seen as well.
    RunFrames(2);
    EXPECT_TRUE(muffles.empty());
    EventProvider::Route_Section_Transition.DispatchEvent(
        {GameModeDifficultyLevel::Easy, GameModeDifficultyLevel::Medium});
    // Checked with no frame in between: the music is muffled within the dispatch itself.
    EXPECT_EQ(muffles, std::vector<bool>{true});
    RunFrames(60);
    EXPECT_EQ(muffles, std::vector<bool>{true}) << "muffled for its configured time";
    // The release must fall after frame 60 and by frame 80 from the transition, so a change of the
    // configured time may need other counts here.
    RunFrames(20);
    EXPECT_EQ(muffles, (std::vector<bool>{true, false}));
}

TEST_F(MysteryHurdleTest, TheFirstHurdleRunHoldsItsSpeedUntilTheTutorialLetsGoAndIsRecordedOnce) {
    EnterMode(kMode);
    std::vector<TutorialSteps> shown;
    // Added before the run starts, so that steps shown at the start are collected too.
    EventProvider::Tutorial_ShowStepUI.AddListener(&_listener,
                                                   [&shown](const TutorialSteps& step) { shown.push_back(step); });
    StartRun();
    ITutorialSystem& tutorials = *GetSystem<ITutorialSystem>();
    ASSERT_TRUE(tutorials.IsTutorialActive(TutorialID::MysteryHurdle));
    EXPECT_FALSE(MainCharacterMotor()->CanAccelerate()) << "no speeding up before the first hurdle";

    // The steps are set by hand, in place of the track's triggers. This one lets the runner speed
    // up, and the next one ends the tutorial.
    tutorials.SetCurrentTutorialStep(TutorialSteps::MysteryHurdleSpeed);
    EXPECT_TRUE(MainCharacterMotor()->CanAccelerate());
    tutorials.SetCurrentTutorialStep(TutorialSteps::MysteryHurdleCompleted);
    EXPECT_FALSE(tutorials.IsTutorialActive());
    // The last step ends the set from inside itself; its UI is still shown once.
    EXPECT_EQ(std::ranges::count(shown, TutorialSteps::MysteryHurdleCompleted), 1);
    EXPECT_TRUE(AppManagers::Profiles().Current()->Tutorial->IsTutorialSetCompleted(TutorialID::MysteryHurdle));
    EXPECT_EQ(Difficulty().CurrentDifficultyLevel, GameModeDifficultyLevel::Easy) << "the difficulty view's step";
    // The listener writes to a vector local to this test, and the teardown does not remove it, so
    // it is removed here.
    EventProvider::Tutorial_ShowStepUI.RemoveListeners(&_listener);

    // Later runs start at the level after the tutorial.
    EXPECT_EQ(DifficultyEnabledRunInfo(Difficulty().Config).StartDifficultyLevel, GameModeDifficultyLevel::Easy);
}

TEST_F(MysteryHurdleTest, AWonMultiplierDoublesTheHurdlesOfOneRunOfItsChallenge) {
    const Shared<ChallengeInstanceData> challenge = AppManagers::Challenges().GetChallenge("dailyChallenge");
    ASSERT_TRUE(challenge);
    // Without a won item the multiplier is 1 rather than 0, so multiplying by it leaves the points
    // as they are.
    EXPECT_EQ(HurdleMultiplierHandler::GetMultiplierValue(*challenge), 1) << "locked";

    // Giving the item: a context of its value, active.
    DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
    // The context names the challenge that receives the item; the end of this test shows what
    // happens when the name is unknown.
    origin.AddContext("dailyChallenge");
    (void)Rewards().GiveAndCalculateDerivedRewardsFrom(
        RewardItemData::Create(RewardType::EventItem, HurdleMultiplierHandler::EventItemId, 2), origin);
    ASSERT_TRUE(challenge->EventItemContext);
    EXPECT_EQ(challenge->EventItemContext->MultiplierValue, 2);
    EXPECT_TRUE(challenge->EventItemContext->IsActive);
    ASSERT_NE(HurdleMultiplierHandler::Get(), nullptr);
    EXPECT_EQ(HurdleMultiplierHandler::Get()->GetEventMultiplierValue(*challenge), 2);

    // The challenge has to travel with the scene data, as the multiplier belongs to it and not to
    // the mode.
    EnterMode(kMode, "dailyChallenge");
    StartRun();
    EXPECT_EQ(Hurdles().Multiplier, 2);
    EXPECT_EQ(AppManagers::CoreRunner().RunMultiplier().EventScoreMultiplier(), 2);

    // The run's end spends it; its value stays for the next ad.
    EventProvider::State_PlayerPausedRun.DispatchEvent();
    // The quit is dispatched only once the pause state is reached, so that it is the pause that
    // receives it.
    ASSERT_TRUE(RunUntil([] { return State() == RunnerStates::DefaultPause; }, 60));
    EventProvider::State_PlayerQuitRun.DispatchEvent();
    ASSERT_TRUE(RunUntil([] { return State() == RunnerStates::EndRun || State() == RunnerStates::MainMenu; }, 600));
    const Shared<ChallengeInstanceData> after = AppManagers::Challenges().GetChallenge("dailyChallenge");
    ASSERT_TRUE(after && after->EventItemContext);
    EXPECT_FALSE(after->EventItemContext->IsActive);
    // The stored value and the value in force part here: the first stays 2 when the item is spent,
    // the second falls to 1 because the item is no longer active.
    EXPECT_EQ(HurdleMultiplierHandler::GetMultiplierValue(*after), 2);
    EXPECT_EQ(HurdleMultiplierHandler::GetCurrentMultiplierValue(after.Get()), 1);

    // An origin that names no challenge the player has gives nothing.
    DetailedRewardOrigin unknown(RewardOrigin::RewardedVideo);
    unknown.AddContext("no_such_challenge");
    const Testing::ExpectError error("Can't find challenge instance to unlock hurdle doubler");
    (void)Rewards().GiveAndCalculateDerivedRewardsFrom(
        RewardItemData::Create(RewardType::EventItem, HurdleMultiplierHandler::EventItemId, 3), unknown);
}

TEST_F(MysteryHurdleTest, ASectionTypeIsReadAsALevel) {
    // Missing data and a missing key differ: a null dictionary gives Easy, while a dictionary
    // without the key gives Start and logs an error.
    EXPECT_EQ(MysteryHurdleMutator::ParseSectionType(nullptr), GameModeDifficultyLevel::Easy);
    const auto hard = MakeShared<JsonDict>();
    hard->Set("sectionType", "Hard");
    EXPECT_EQ(MysteryHurdleMutator::ParseSectionType(hard), GameModeDifficultyLevel::Hard);
    const Testing::ExpectError error("Failed to parse HurdleSectionType");
    EXPECT_EQ(MysteryHurdleMutator::ParseSectionType(MakeShared<JsonDict>()), GameModeDifficultyLevel::Start);
}

// A list element that is not a dictionary is a fault of the settings, logged rather than passed over in silence.
TEST_F(MysteryHurdleTest, ANullElementOfTheSettingsListsIsAnError) {
    const Shared<JsonDict> settings =
        JsonApi::DeserializeDom(R"({"routeTransitionModifier": [null], "hurdles": [null]})").AsDict();
    // This test enters no mode: Initialize itself provides the run info that is read below. The
    // expectations must exist before that call, as the errors are raised during it.
    MysteryHurdleMutator mutator;
    const Testing::ExpectError type("Failed to parse HurdleType");
    const Testing::ExpectError level("Failed to parse HurdleSectionType");
    mutator.Initialize(1, *settings);
    EXPECT_EQ(level.Count(), 2) << "once for the modifier and once for the hurdle";
    // The null elements are not dropped: each is stored under the level or type that a failed
    // parse gives, Start and None.
    EXPECT_TRUE(Hurdles().RouteTransitionModifier.contains(GameModeDifficultyLevel::Start));
    EXPECT_TRUE(Hurdles().HurdlesData.contains(HurdleType::None));
}

}  // namespace
}  // namespace Brantel::Vovezur
