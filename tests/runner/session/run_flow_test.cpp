/*
 * Drives the booted game through runs by dispatching bus events and letting frames pass, then
 * checks what the state machine, the run session, the profile and the shared variables have
 * become. A run is brought to Playing by StartRun, after which Send reports deaths, pauses and
 * revives as the screens would. Waits are counted in frames, 60 to a second, and an open-ended
 * wait has a frame limit so that a stuck state fails the test. Some tests skip the run and check a
 * multiplier, a points controller or an event object of their own, with the live game supplying
 * the base multiplier.
 */
#include <string>
#include <vector>

#include "analytics/run/analytics_helper.h"
#include "analytics/run/run_events.h"
#include "app/app_core.h"
#include "app/scenes/scene_manager.h"
#include "app/services/app_life_cycle.h"
#include "app/services/app_network.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/events/event_provider.h"
#include "core/time/time_scale_controller.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/wallet/wallet_on_run_model.h"
#include "platform/assets/asset.h"
#include "platform/assets/files.h"
#include "platform/base/type.h"
#include "platform/device/network.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "presentation/character/model_attach_points.h"
#include "profile/profile_manager.h"
#include "profile/stats/user_stats_model.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "runner/powers/effects/jetpack_power_effect.h"
#include "runner/powers/pickups/magnetizer.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/revive/active_revive_bonus.h"
#include "runner/session/revive/revive_choice_type.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/scoring/points_controller.h"
#include "runner/session/states/game_state_event_controller.h"
#include "runner/session/states/runner_state_machine.h"
#include "runner/track/route/main_route_generation_system.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

using enum RunnerStates;

/// The booted game in its main menu, with the run driven by the bus events that its screens and runner send.
class RunFlow : public Testing::EconomyFixture {
protected:
    // The scene context is dereferenced unchecked, so this works only while the main runner scene
    // is the current one.
    static RunnerStates State() {
        return AppManagers::Scenes().GetCurrentAs<MainRunnerSceneContext>()->StateMachine()->CurrentStateType();
    }
    static CoreRunnerManager& Runner() { return AppManagers::CoreRunner(); }
    static RunSessionData& Session() { return Runner().RunSessionData(); }
    static ReviveSystem& Revive() { return *GetSystem<ReviveSystem>(); }
    static bool Flag(BoolVariableId id) { return VariableProvider::GetBool(id)->Value(); }
    static int Number(IntVariableId id) { return VariableProvider::GetInt(id)->Value(); }

    /// Runs as a player would, in a run that offers a key revive from the first on.
    void StartRun(int previousRuns = 3) {
        // The number of earlier runs decides whether keys may revive, so it is set before the
        // start event goes out. A failed ASSERT in this helper returns from the helper alone, and
        // the calling test goes on.
        Profile().Stats->SetTotalRuns(previousRuns);
        EventProvider::State_PlayerStartedRun.DispatchEvent();
        RunFrames();
        // The runner's start of the run takes its time.
        ASSERT_TRUE(RunUntil([] { return State() == Playing; }, 300)) << EnumName(State());
    }
    // Dispatches and then lets the game react, so a State() check can follow directly. Tests call
    // DispatchEvent themselves where several events should arrive with no frame in between.
    void Send(const VovezurEvent& event) {
        event.DispatchEvent();
        RunFrames();
    }
    // The cast drops any part of a frame: 1.6 seconds are 96 frames and half a second is 30.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60)); }

    // The generic lambda takes whatever arguments the event carries, so one helper serves events
    // of different payloads. The counter is held by reference and must outlive the last dispatch
    // that can reach it.
    template <class BusEvent>
    void Count(BusEvent& event, int& count) {
        event.AddListener(&_listener, [&count](const auto&...) { ++count; });
    }

    Object _listener;
};

TEST_F(RunFlow, ARunGoesFromTheMenuThroughDeathToTheMenuAndPaysItsCoinsAndKeys) {
    ASSERT_EQ(State(), MainMenu);
    // Balances are compared with these starting values, so the test does not depend on what the
    // profile holds at first.
    const int coins = Coins();
    const int keys = Keys();
    // The first run is offered no revive.
    StartRun(/*previousRuns=*/0);
    EXPECT_EQ(State(), Playing);
    EXPECT_TRUE(Runner().IsInActiveRun());
    EXPECT_TRUE(Flag(BoolVariableId::IsInPlayState));
    EXPECT_EQ(Profile().Stats->CurrentRun(), 1);

    // Pickups go to the run session at once, without a frame passing; the profile's balances are
    // checked only after the run has ended.
    for (int coin = 0; coin < 3; ++coin) {
        EventProvider::Pickups_Coin.DispatchEvent();
    }
    EventProvider::Pickups_Key.DispatchEvent();
    EventProvider::Pickups_MysteryBox.DispatchEvent();
    EXPECT_EQ(Session().TotalCoins(), 3);
    EXPECT_EQ(Session().AvailableKeysForUse(), 1);

    Send(EventProvider::State_CharacterDied);
    EXPECT_EQ(State(), Dead);
    EXPECT_TRUE(Session().PausedRunOnce());
    // On death the coins are already in the profile's run wallet, while the main wallet gets them
    // at the end of the run. The run wallet must then be back at 0, or the same coins could be
    // paid twice.
    EXPECT_EQ(Profile().WalletOnRun->Coins, 3);
    bool newHighScore = false;
    // The flag is read at the moment RunEnded is sent, not after the return to the menu, so it
    // shows what listeners of that event see.
    EventProvider::RunEnded.AddListener(&_listener, [&] { newHighScore = Session().IsNewHighScore(); });
    RunSeconds(1.8f);
    EXPECT_EQ(State(), Dead);
    // The revive offer, which an ad can pay from the first run on, runs out unanswered.
    ASSERT_TRUE(RunUntil([] { return State() == MainMenu; }, 60 * 20));

    // The final score is read from the session after the menu is back, so the session's end values
    // must outlast the run itself.
    const int score = Session().EndGamePoints.Current.Value();
    EXPECT_GT(score, 0);
    EXPECT_TRUE(newHighScore);
    EXPECT_EQ(Profile().Stats->GetDefaultHighScore(), score);
    EXPECT_EQ(Coins(), coins + 3);
    EXPECT_EQ(Keys(), keys + 1);
    EXPECT_EQ(Profile().WalletOnRun->Coins, 0);
    EXPECT_FALSE(Runner().IsInActiveRun());
    EXPECT_FALSE(Flag(BoolVariableId::IsInPlayState));
}

// The emptied run wallet and the coins that the wallet took from it reach the disk in one write, so that a kill at any
// frame finds both or neither. Written one by one, a kill between the two kept the run and lost its coins.
TEST_F(RunFlow, ARunsEndEmptiesTheRunWalletAndPaysItsCoinsInOneWrite) {
    // Three coins are enough to make both wallet files differ from their earlier contents once the
    // run is paid out.
    StartRun(/*previousRuns=*/0);
    for (int coin = 0; coin < 3; ++coin) {
        EventProvider::Pickups_Coin.DispatchEvent();
    }
    Send(EventProvider::State_CharacterDied);
    ProfileManager& profiles = AppManagers::Profiles();
    // The save that the death sets off must be finished before the two files are read. Otherwise
    // its late write would look like a change made by the end of the run.
    ASSERT_TRUE(RunUntil([&] { return !profiles.IsSaving(); }));
    const std::string folder = ProfileManager::GetProfilePath();
    // Reads from disk on each call, so the comparison sees what a restarted game would find and
    // not what the profile holds in memory.
    const auto read = [&](std::string_view file) { return Files::Read(folder + std::string(file)); };
    const std::string wallet = read("wallet.json");
    const std::string runWallet = read("wallet_on_run.json");
    ASSERT_EQ(Profile().WalletOnRun->Coins, 3);

    // The revive offer runs out, and the run ends.
    for (int frame = 0; frame < 60 * 20 && (State() != MainMenu || profiles.IsSaving()); ++frame) {
        // One frame at a time, because a state in which just one file is new may last a single
        // frame. The loop also goes on in the menu while a save is still running.
        RunFrames(1);
        // Both comparisons must agree: false and false before the write, true and true after it. A
        // true beside a false means that the coins and the emptied run wallet were written apart.
        ASSERT_EQ(read("wallet.json") != wallet, read("wallet_on_run.json") != runWallet) << "Split at frame " << frame;
    }
    ASSERT_EQ(State(), MainMenu);
    // Without this check the loop would also pass if neither file had ever changed.
    EXPECT_NE(read("wallet_on_run.json"), runWallet);
}

TEST_F(RunFlow, AKeyReviveIsOfferedAfterASecondAndTakesTheRunnerBackWithinOneFrame) {
    StartRun();
    EventProvider::Pickups_Key.DispatchEvent();
    // Taken after the key pickup, so the sum below shows that the picked key is held by the run
    // and is not yet in the wallet: the player can use walletKeys + 1.
    const int walletKeys = Keys();
    Send(EventProvider::State_CharacterDied);
    EXPECT_EQ(Runner().GetAvailableKeysForUse(), walletKeys + 1);
    EXPECT_EQ(Revive().ReviveCost(), 1);

    int revived = 0;
    Count(EventProvider::State_PlayerRevived, revived);
    // Payment comes first, since OnRevivedWithCurrency raises the price. Read after that call, the
    // cost would be 2 instead of 1.
    Runner().ConsumeKeys(Revive().ReviveCost());
    Revive().OnRevivedWithCurrency();
    Send(EventProvider::State_PlayerStartedRevive);
    EXPECT_EQ(State(), Playing);
    EXPECT_EQ(revived, 1);
    // The one key came out of the run's own keys, so the session is left with 0 and the wallet
    // keeps its balance.
    EXPECT_EQ(Session().AvailableKeysForUse(), 0);
    EXPECT_EQ(Keys(), walletKeys);
    EXPECT_EQ(Revive().ReviveCost(), 2);
    EXPECT_TRUE(Flag(BoolVariableId::IsAlive));
}

// An ad request repeated while the state is already ReviveAd must not stay pending. If it did, the
// next death would go straight from Dead to ReviveAd.
TEST_F(RunFlow, KeysAfterAFailedAdStillReviveAndARepeatedAdRequestDoesNotReachTheNextDeath) {
    StartRun();
    Send(EventProvider::State_CharacterDied);
    Send(EventProvider::State_PlayerStartedReviveAd);
    EXPECT_EQ(State(), ReviveAd);
    // The ad fails; the screen tries it again, and then the player pays keys.
    Send(EventProvider::State_PlayerStartedReviveAd);
    Send(EventProvider::State_PlayerStartedRevive);
    EXPECT_EQ(State(), Playing);

    Send(EventProvider::State_CharacterDied);
    // A few more frames give a leftover request the chance to act before the state is checked.
    RunFrames(3);
    EXPECT_EQ(State(), Dead);
}

TEST_F(RunFlow, AnAdReviveCountsDownFromFiveAndPausingRestartsTheCount) {
    StartRun();
    Send(EventProvider::State_CharacterDied);
    Send(EventProvider::State_PlayerStartedReviveAd);
    Send(EventProvider::State_GameReviveAdWatchSuccess);
    EXPECT_EQ(State(), ReviveCountdown);
    EXPECT_EQ(Number(IntVariableId::PauseCountdown), 5);
    // The count falls by 1.75 a second and is shown rounded up: after one second 5 - 1.75 = 3.25,
    // which shows as 4.
    RunSeconds(1);
    EXPECT_EQ(Number(IntVariableId::PauseCountdown), 4);

    Send(EventProvider::State_PlayerPausedRun);
    EXPECT_EQ(State(), RevivePause);
    // Leaving the pause starts again at 5 and not at the 4 that was showing when the pause began.
    Send(EventProvider::State_PlayerUnpausedRun);
    EXPECT_EQ(Number(IntVariableId::PauseCountdown), 5);
    std::vector<int> shown;
    // Subscribed after the restart, so the 5 is not recorded and the list begins with the first
    // change, to 4.
    VariableProvider::GetInt(IntVariableId::PauseCountdown)->OnChanged.Add(&_listener, [&](int value) {
        shown.push_back(value);
    });
    // Five counts at 1.75 a second take about 2.86 seconds, or 172 frames, so a limit of 200
    // leaves a small margin.
    ASSERT_TRUE(RunUntil([] { return State() == Playing; }, 200));
    // The final 0 is published too, and no number is skipped or sent twice.
    EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(TimeScaleController::TimeScale(), 1);
}

TEST_F(RunFlow, APauseStopsTimeAndItsCountdownResumesOrGoesBackToThePause) {
    StartRun();
    Send(EventProvider::State_PlayerPausedRun);
    EXPECT_EQ(State(), DefaultPause);
    EXPECT_TRUE(Flag(BoolVariableId::RunPaused));
    // With the time scale at 0 the countdown that follows cannot rely on scaled time, or it would
    // never finish.
    EXPECT_EQ(TimeScaleController::TimeScale(), 0);

    Send(EventProvider::State_PlayerUnpausedRun);
    EXPECT_EQ(State(), DefaultPauseCountdown);
    EXPECT_TRUE(Flag(BoolVariableId::CountdownActive));
    // A pause during the countdown leads back to DefaultPause, from where the next unpause begins
    // a new countdown at its full length.
    Send(EventProvider::State_PlayerPausedRun);
    EXPECT_EQ(State(), DefaultPause);

    Send(EventProvider::State_PlayerUnpausedRun);
    // 3 at 1.75 a second of real time.
    RunSeconds(1.6f);
    EXPECT_EQ(State(), DefaultPauseCountdown);
    // The 96 frames so far have used up 2.8 of the 3 counts. The remaining 0.2 take about 7
    // frames, so the state must change well within 20.
    ASSERT_TRUE(RunUntil([] { return State() == Playing; }, 20));
    EXPECT_FALSE(Flag(BoolVariableId::RunPaused));
    EXPECT_FALSE(Flag(BoolVariableId::CountdownActive));
    EXPECT_EQ(TimeScaleController::TimeScale(), 1);
}

TEST_F(RunFlow, LosingFocusPausesARunAndFreezesACountdownUntilItRestartsOnReturn) {
    StartRun();
    AppLifeCycle& lifeCycle = *AppCore::Instance().LifeCycle();
    // Losing focus during play has the same effect as the pause event, and getting it back is not
    // needed before the player can unpause.
    lifeCycle.OnApplicationFocusEvent(false);
    RunFrames();
    EXPECT_EQ(State(), DefaultPause);

    Send(EventProvider::State_PlayerUnpausedRun);
    RunSeconds(1);
    // 3 - 1.75 = 1.25 is left after one second, shown as 2.
    EXPECT_EQ(Number(IntVariableId::PauseCountdown), 2);
    lifeCycle.OnApplicationFocusEvent(false);
    // Three seconds are longer than a whole countdown of 1.71 seconds, so a count that kept
    // running without focus would have reached Playing by now.
    RunSeconds(3);
    EXPECT_EQ(State(), DefaultPauseCountdown);
    lifeCycle.OnApplicationFocusEvent(true);
    // No frame runs between the focus event and this check: the restart to 3 happens inside the
    // event call itself.
    EXPECT_EQ(Number(IntVariableId::PauseCountdown), 3);
    // 2.8 of 3 counts pass here. Had the count gone on from the 1.25 left before, the run would be
    // playing already.
    RunSeconds(1.6f);
    EXPECT_EQ(State(), DefaultPauseCountdown);
    EXPECT_TRUE(RunUntil([] { return State() == Playing; }, 20));
}

TEST_F(RunFlow, QuittingFromThePauseEndsTheRunWithNoSlowDownLeft) {
    StartRun();
    // As a tutorial's forced step holds it.
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 0, 0.5f);
    Send(EventProvider::State_PlayerPausedRun);
    Send(EventProvider::State_PlayerQuitRun);
    EXPECT_EQ(State(), EndRun);
    // Both the pause's factor of 0 and the tutorial's ramp must be gone as soon as the run has
    // ended.
    EXPECT_EQ(TimeScaleController::TimeScale(), 1);
    // Waits for the full length of the tutorial's ramp. A ramp that was merely reset to 1 and not
    // cancelled would have pulled the scale down to 0 by now.
    RunSeconds(0.5f);
    EXPECT_EQ(TimeScaleController::TimeScale(), 1);
    EXPECT_TRUE(RunUntil([] { return State() == MainMenu; }, 120));
}

// A new high score has to be strictly greater than the old one.
TEST_F(RunFlow, AnEndScoreEqualToTheHighScoreIsNoNewOne) {
    StartRun();
    // The run is paused before points are added, so that no distance is covered and the score
    // stays the same between reading it and quitting.
    Send(EventProvider::State_PlayerPausedRun);
    Session().AddPoints(500);
    const int points = Session().Points.Current.Value();
    Profile().Stats->SetHighScore("default", points);
    Send(EventProvider::State_PlayerQuitRun);
    EXPECT_EQ(Session().EndGamePoints.Current.Value(), points);
    // The multiplier used is 1 here, and the end score equals the points of the run unchanged.
    EXPECT_EQ(Session().MultiplierUsed(), 1);
    EXPECT_FALSE(Session().IsNewHighScore());
}

TEST_F(RunFlow, PickupsGainWhatTheModifiersAndTheCoinDoublerMakeOfThem) {
    // Doubles the coins of a run. It is set before the start, so the run has it from its first
    // pickup.
    Profile().Upgrades->SetPermanentModifier({.ID = "coinBoost",
                                              .ModifierType = ModifierType::RunMultiplier,
                                              .ModifierSubType = ModifierSubType::Coin,
                                              .Value = 2});
    StartRun();
    std::vector<int> gained;
    EventProvider::Gained_Coins.AddListener(&_listener, [&](int coins) { gained.push_back(coins); });
    EventProvider::Pickups_Coin.DispatchEvent();
    // Stands in for the power-up by setting the shared flag that marks it as active.
    VariableProvider::SetBool(BoolVariableId::DoubleCoinPowerupActive, true);
    EventProvider::Pickups_Coin.DispatchEvent();
    // One coin times the modifier's 2 gives 2. With the doubler on top it gives 1 * 2 * 2 = 4, and
    // the session adds both up to 6.
    EXPECT_EQ(gained, (std::vector<int>{2, 4}));
    EXPECT_EQ(Session().TotalCoins(), 6);
}

TEST_F(RunFlow, TheScoreTellsOnBoardFromRunningAndOnlyTheFirstAndLastBoardAreAnnounced) {
    StartRun();
    std::vector<bool> announced;
    EventProvider::GlobalHoverboardStateChanged.AddListener(&_listener, [&](bool on) { announced.push_back(on); });
    // These pointers serve as two distinct identities and point to no real boards, so nothing that
    // handles the event may dereference them.
    const auto* first = reinterpret_cast<const HoverboardPowerEffect*>(&announced);
    const auto* second = reinterpret_cast<const HoverboardPowerEffect*>(&_listener);
    // The first board is reported active twice and then ends while the second is still on. A plain
    // counter of reports would reach 3 and never return to 0 with two ends, so boards have to be
    // told apart.
    for (const auto [board, active] :
         {std::pair{first, true}, {first, true}, {second, true}, {first, false}, {second, false}}) {
        EventProvider::UniqueHoverboardStateChanged.DispatchEvent({board, active});
        if (board == second && active) {
            EXPECT_TRUE(Session().Points.IsOnBoard());
            // This coin is picked up after the second board's start, and it must count as
            // collected on a board.
            EventProvider::Pickups_Coin.DispatchEvent();
        }
    }
    // One true for the first board to start and one false for the last to end; the repeated start
    // and the changes in between are silent.
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
    EXPECT_EQ(Session().Coins.OnBoard.Value(), 1);
    EXPECT_FALSE(Session().Coins.IsOnBoard());
}

TEST_F(RunFlow, KeyPricesGrowByTheModeAndOnlyAnAdReviveGrantsItsBonusOnce) {
    StartRun();
    std::vector<int> prices;
    // The price is read before each revive, so the list starts with the price that applies when no
    // key revive has been made.
    for (int revive = 0; revive < 4; ++revive) {
        prices.push_back(Revive().GetReviveCost(60));
        Revive().OnRevivedWithCurrency();
    }
    // The default mode doubles the price from 1.
    EXPECT_EQ(prices, (std::vector<int>{1, 2, 4, 8}));
    EXPECT_TRUE(Revive().DidJustKeyRevive());
    // Asking clears the answer: a key revive is reported to the first caller and to no later one.
    EXPECT_FALSE(Revive().DidJustKeyRevive());

    // Reset brings the price back to 1 and forgets the key revives made above.
    Revive().Reset();
    EXPECT_EQ(Revive().GetReviveCost(10), 1);
    EXPECT_FALSE(Revive().DidJustKeyRevive());
    // One counter listens to all four power-up events, so the check holds whichever of them the
    // bonus sends.
    int boosts = 0;
    for (VovezurEvent* event : {&EventProvider::Pickups_Magnet, &EventProvider::Pickups_SuperSneakers,
                                &EventProvider::Pickups_DoubleScore, &EventProvider::Powerup_ActivateHoverboard}) {
        Count(*event, boosts);
    }
    EXPECT_TRUE(Revive().CreateActiveBonus()->HasBonus());
    Revive().OnRevivedWithCurrency();
    // A bonus is on offer, but a revive paid with keys does not earn it.
    Revive().ActivateReviveBonus();
    EXPECT_EQ(boosts, 0);

    const Shared<ActiveReviveBonus> bonus = Revive().CreateActiveBonus();
    EXPECT_EQ(bonus->Text, "initial");
    Revive().OnRevivedWithAd();
    EXPECT_EQ(Number(IntVariableId::ReviveWithAdsCount), 1);
    // The price of 2 comes from the one key revive since the reset. The ad revive has its own
    // counter and leaves the price alone.
    EXPECT_EQ(Revive().ReviveCost(), 2);
    EXPECT_FALSE(Revive().DidJustKeyRevive());
    Revive().ActivateReviveBonus();
    // The second call must do nothing, since the first has used up the bonus that the ad revive
    // earned.
    Revive().ActivateReviveBonus();
    EXPECT_EQ(boosts, 1);
    EXPECT_EQ(Revive().CreateActiveBonus()->Text, "subsequent");
}

// The bonuses of the booster and the mystery power-up are added to the base, and the event factor
// and the double score then multiply the sum. With a base of 5, a booster of 2, a mystery bonus of
// 10 and double score, that is (5 + 12) * 2 = 34.
TEST_F(RunFlow, TheRunMultiplierIsTheEventFactorAndDoubleScoreTimesTheBasePlusTheBonuses) {
    const int base = AppManagers::ScoreMultiplier().BaseMultiplierSum();
    ASSERT_GT(base, 0);
    struct Case {
        int booster, mystery, event;
        bool doubleScore;
        int total;
    };
    // The last case shows that an event factor of 0 is taken as it is and makes the whole
    // multiplier 0.
    for (const Case& c :
         {Case{0, 0, 1, false, base}, Case{2, 10, 1, true, (base + 12) * 2}, Case{0, 0, 3, false, 3 * base},
          Case{1, 0, 2, true, (base + 1) * 4}, Case{0, 0, 0, false, 0}}) {
        CoreRunMultiplier multiplier;
        // The tier below counts from 1, so tier 1 picks the single value of this list.
        multiplier.AssignScoreBoosterMultipliers({c.booster});
        multiplier.UpdateScoreBoosterTier(1);
        multiplier.SetMysteryPowerupMultiplier(c.mystery);
        multiplier.SetEventScoreMultiplier(c.event);
        multiplier.SetDoubleScorePowerupActive(c.doubleScore);
        EXPECT_EQ(multiplier.TotalValue(), c.total) << c.booster << " " << c.mystery << " " << c.event;
    }
}

TEST_F(RunFlow, ResettingTheRunMultiplierKeepsTheBoosterAndTellsOfWhatItClears) {
    CoreRunMultiplier multiplier;
    multiplier.AssignScoreBoosterMultipliers({3});
    multiplier.UpdateScoreBoosterTier(1);
    multiplier.SetMysteryPowerupMultiplier(10);
    multiplier.SetDoubleScorePowerupActive(true);
    std::string heard;
    // Subscribed after the values are set, so the string records what Reset sends and not the
    // setup.
    multiplier.OnMysteryPowerupMultiplierApplied.Add([&](int value) { heard += "m" + std::to_string(value); });
    multiplier.OnDoubleScorePowerupMultiplierApplied.Add([&](bool on) { heard += on ? "d1" : "d0"; });
    multiplier.OnReset.Add([&] { heard += "r"; });
    multiplier.Reset();
    // The cleared values are announced first and OnReset comes last, so its listeners find the
    // mystery bonus and the double score already gone.
    EXPECT_EQ(heard, "m0d0r");
    EXPECT_EQ(multiplier.BoosterMultiplier(), 3);
    EXPECT_EQ(multiplier.TotalValue(), AppManagers::ScoreMultiplier().BaseMultiplierSum() + 3);
}

TEST_F(RunFlow, KeysAreOfferedFromTheConfiguredRunAndOnlyUpToThePriceCap) {
    using Offer = GameStateEventController::ReviveOffer;
    StartRun(/*previousRuns=*/0);
    const Offer first = GameStateEventController::DecideReviveOffer(Revive());
    EXPECT_FALSE(first.keys);
    // An ad may revive from the first run on; keys only from the configured one.
    EXPECT_TRUE(first.ads);
    // Offline, no ad revives, even though other ads may play with no network.
    ASSERT_TRUE(FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::OfflineAds));
    Network::SetOffline(true);
    // The game does not notice the change at once, so up to a minute of frames is allowed for it
    // in either direction.
    ASSERT_TRUE(RunUntil([] { return !AppCore::Network().IsAvailable(); }, 60 * 60));
    EXPECT_FALSE(GameStateEventController::DecideReviveOffer(Revive()).ads);
    Network::SetOffline(false);
    ASSERT_TRUE(RunUntil([] { return AppCore::Network().IsAvailable(); }, 60 * 60));

    // Changes the number of runs during the run: the offer is worked out anew on each call and
    // follows it.
    Profile().Stats->SetTotalRuns(2);
    EXPECT_TRUE(GameStateEventController::DecideReviveOffer(Revive()).keys);
    // The default mode's cap is 128; the eighth doubling passes it.
    for (int revive = 0; revive < 8; ++revive) {
        Revive().OnRevivedWithCurrency();
    }
    const Offer expensive = GameStateEventController::DecideReviveOffer(Revive());
    // Eight doublings take the price from 1 to 256. The seventh reaches 128, which is the cap
    // itself.
    EXPECT_EQ(expensive.keyCost, 256);
    EXPECT_FALSE(expensive.keys);
}

TEST_F(RunFlow, TheGamesStatisticsFollowThePointsAndARevivedRunCountsOnlyItsOwn) {
    StartRun();
    Analytics::AnalyticsHelper& helper = Analytics::AnalyticsHelper::Instance();
    for (const int points : {120, 180}) {
        Session().AddPoints(points);
        // The helper is called by hand after each addition, so its figures are up to date before
        // the next lines read them.
        helper.HandlePointsChanged();
    }
    // Up to the first revive the current and the total points are the same. This value marks where
    // the second stretch begins.
    const int64_t before = helper.Stats.TotalRunStats.Points;
    EXPECT_EQ(helper.Stats.CurrentRunStats.Points, before);
    helper.HandleRevive(ReviveChoiceType::Key);
    Session().AddPoints(150);
    helper.HandlePointsChanged();
    EXPECT_EQ(helper.Stats.RunNumber, 2);
    EXPECT_EQ(helper.Stats.TotalKeyRevives, 1);
    // After the revive the current figures start again at zero, while the total goes on growing
    // with the session's points.
    EXPECT_EQ(helper.Stats.CurrentRunStats.Points, helper.Stats.TotalRunStats.Points - before);
    EXPECT_EQ(helper.Stats.TotalRunStats.Points, Session().Points.Current.Value());
    helper.HandleRevive(ReviveChoiceType::Ad_With_Bonus);
    // An Ad_With_Bonus revive begins another stretch, so RunNumber becomes 3, but TotalRevives
    // stays at 1.
    EXPECT_EQ(helper.Stats.TotalRevives(), 1);
    EXPECT_EQ(helper.Stats.RunNumber, 3);
}

TEST_F(RunFlow, TheRunEventsCarryTheStatisticsAndPassTheirSchemas) {
    StartRun();
    Analytics::RunStats stats;
    stats.StartNewRun();
    stats.CurrentRunStats.Points = 1234;
    stats.CurrentRunStats.AvgFps = 58.5f;
    stats.CurrentRunStats.CurrentChunk = "chunk_intro";

    Analytics::GameStartedEvent started;
    started.Configure(nullptr, stats);
    Analytics::RunFinishedEvent finished;
    finished.Configure(Analytics::RunEndedReason::Stumble, stats);
    for (const AnalyticsDataEvent* event : std::initializer_list<const AnalyticsDataEvent*>{&started, &finished}) {
        // Validate returns nullopt when it has no complaint, so a failure prints what it objects
        // to together with the event's name.
        EXPECT_EQ(event->GetValidator()->Validate(event->Name, event->Raw()), std::nullopt) << event->Name;
    }
    // Looks a field up by name. An absent name gives an empty RawValue, which compares equal to a
    // field that was left empty.
    const auto value = [](const AnalyticsDataEvent& event, std::string_view key) {
        for (const auto& [name, raw] : event.Raw()) {
            if (name == key) return raw;
        }
        return RawValue{};
    };
    EXPECT_EQ(value(started, "board_ability"), RawValue{});
    // A single StartNewRun on fresh statistics already makes the run number 2.
    EXPECT_EQ(value(finished, "run_no"), RawValue{int64_t{2}});
    EXPECT_EQ(value(finished, "end_reason"), RawValue{std::string("Stumble")});
    EXPECT_EQ(value(finished, "score"), RawValue{int64_t{1234}});
    // The event carries whole frames a second: 58.5 is cut to 58 and not rounded up.
    EXPECT_EQ(value(finished, "avg_fps"), RawValue{int64_t{58}});
    EXPECT_EQ(value(finished, "difficulty"), RawValue{int64_t{-1}});
}

TEST_F(RunFlow, PointsComeFromCoinsDistancePickupsAndTheHighestHeadStartTier) {
    // The controller writes to this separate session, so the points it gives can be read apart
    // from those of the game's own run.
    RunSessionData data;
    DefaultPointsController points(data);
    const int base = AppManagers::ScoreMultiplier().BaseMultiplierSum();
    const int total = Runner().RunMultiplier().TotalValue();
    // No bonus may be active, or the expected values below, which use both numbers, would not
    // hold.
    ASSERT_EQ(total, base);

    // Five points a coin, a tenth of a point a unit, fifty a pickup, from the run configuration.
    EventProvider::Gained_Coins.DispatchEvent(100);
    EXPECT_EQ(data.Points.Current.Value(), 500 * base);
    data.SetDistance(100);
    points.Update();
    // Going back to 50 costs nothing and is not paid again on the way up. The farthest distance
    // counts, so 100 and then 120 units give 10 + 2 = 12 points before the multiplier.
    data.SetDistance(50);
    points.Update();
    data.SetDistance(120);
    points.Update();
    EXPECT_EQ(data.Points.Current.Value(), 500 * base + 12 * total);
    EventProvider::Pickups_Magnet.DispatchEvent();
    const int beforeHeadStart = data.Points.Current.Value();
    // The magnet adds 50 to the 12 from the distance, which makes 62 times the multiplier.
    EXPECT_EQ(beforeHeadStart, 500 * base + 62 * total);

    GlobalInt& tier = *VariableProvider::GetInt(IntVariableId::HeadstartTier);
    // Tier 1 runs for half a second before tier 2 replaces it. The final gain must be that of tier
    // 2 alone, 2500 points, with nothing added for the tier before it.
    tier.SetValue(1);
    RunFrames(30);
    points.Update();
    tier.SetValue(2);
    // The head start's points come in over time, so 2400 frames are given for them to arrive in
    // full.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        RunFrames();
        points.Update();
    }
    EXPECT_EQ(data.Points.Current.Value() - beforeHeadStart, 2500 * total);
    // Puts the shared tier back to 0 before the controller is taken down.
    tier.SetValue(0);
    points.Destroy();
}

TEST_F(RunFlow, BothMagnetsPullTowardsTheChestOfTheModelShown) {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    // The chest is looked up on the model currently shown, because each model brings its own
    // attach points.
    const Ref<CharacterGraphics> model = motor->GetComponent<CharacterInfo>()->Graphics()->ModelGraphics();
    ASSERT_TRUE(model);
    const Ref<Transform> chest =
        model->AttachPoints()->GetAttachPoint(Assets::Load<ModelAttachPointType>("attach_chest"));
    ASSERT_TRUE(chest);
    for (const char* name : {"powerMagnet", "jumpMagnet"}) {
        // Comparing the references shows that both magnets hold that very transform and not
        // another at the same position.
        EXPECT_EQ(motor->GetObject().Find(name)->GetComponent<Magnetizer>()->Goal(), chest) << name;
    }
}

TEST_F(RunFlow, TheRunnerSceneMirrorsTheBoardsOfTheWalletIntoTheirSharedNumber) {
    EXPECT_EQ(Number(IntVariableId::Boards), Wallet().GetCurrency(CurrencyType::Hoverboards));
    Wallet().AddCurrency(CurrencyType::Hoverboards, 3, RewardOrigin::Mission);
    EXPECT_EQ(Number(IntVariableId::Boards), Wallet().GetCurrency(CurrencyType::Hoverboards));
    // Adding another currency must leave the shared number of boards untouched.
    Wallet().AddCurrency(CurrencyType::Coins, 3, RewardOrigin::Mission);
    EXPECT_EQ(Number(IntVariableId::Boards), Wallet().GetCurrency(CurrencyType::Hoverboards));
}

TEST_F(RunFlow, AWorldResetKeepsTheRunsDistanceGoingOn) {
    // Much nearer than in play, so that a short run reaches it.
    World::FindFirst<MainRouteGenerationSystemData>()->WorldResetDistance = 600;
    StartRun();
    CharacterStumble& stumble = *GetSystem<MainCharacterSystem>()->MainCharacter()->Stumble();
    // The run has to go on for up to 15 seconds with nobody steering, so a stumble must not end
    // it.
    stumble.AddInvincibilityOwner(&_listener);
    bool reset = false;
    float last = Session().Distance();
    for (int frame = 0; frame < 60 * 15 && !reset; ++frame) {
        // The motor's z falls within a frame only when the world is moved back to the origin, and
        // that is how the loop recognises the reset.
        const float z = GetSystem<MainCharacterSystem>()->MainCharacter()->Motor()->WorldPlacerPosition().z;
        RunFrames();
        reset = GetSystem<MainCharacterSystem>()->MainCharacter()->Motor()->WorldPlacerPosition().z < z;
        EXPECT_GE(Session().Distance(), last);
        // The upper bound catches a jump the other way: a reset that was added to the distance
        // would show as hundreds of units in one frame.
        EXPECT_LT(Session().Distance(), last + 10);
        last = Session().Distance();
    }
    EXPECT_TRUE(reset);
    // The distance has passed 600 even though the position went back, so the reset was not taken
    // off it.
    EXPECT_GT(last, 600);
    stumble.RemoveInvincibilityOwner(&_listener);
}

TEST_F(RunFlow, AWorldResetMovesTheJetpacksCoinLineOnceWhetherItFliesOrNot) {
    World::FindFirst<MainRouteGenerationSystemData>()->WorldResetDistance = 600;
    StartRun();
    // Must be the same object that the asset loader returns. A copy could be moved while the
    // jetpack went on using the unmoved one.
    const Shared<JetpackCoinSpawner> coins =
        World::FindFirst<RunnerStateMachineVariablesContainer>()->JetpackCoinSpawner;
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins, Assets::Load<JetpackCoinSpawner>("jetpack_coin_line"));  // The one that the jetpack lays.
    GetSystem<MainCharacterSystem>()->MainCharacter()->Stumble()->AddInvincibilityOwner(&_listener);
    float moved = 0;
    GetSystem<MainCharacterSystem>()->MainCharacter()->Motor()->OnWorldRepositioned.Add(
        &_listener, [&](float amount) { moved += amount; });
    // A value far ahead that is easy to follow: with a move of 600 it must end at 4400, while a
    // line moved twice would end at 3800.
    coins->Target = 5000;
    for (int frame = 0; frame < 60 * 15 && moved == 0; ++frame) {
        RunFrames();
    }
    ASSERT_GT(moved, 0);
    EXPECT_FLOAT_EQ(coins->Target, 5000 - moved);
    GetSystem<MainCharacterSystem>()->MainCharacter()->Stumble()->RemoveInvincibilityOwner(&_listener);
}

}  // namespace
}  // namespace Brantel::Vovezur
