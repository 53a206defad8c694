/*
 * Plays the booted game through its real managers, wallet and profile, and checks how powers,
 * boards and boosters behave there. Tests mostly act as the game does, by dispatching a pickup,
 * double tap or run event, and then read the result from the scene's systems. Loading, popups and
 * state changes take frames, so a test waits for a condition before it goes on. Some tests stay in
 * the menu, while the booster popup and the warping boards need a run that has reached its playing
 * state, with the runner made invincible so that a crash does not end it.
 */
#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "core/events/event_provider.h"
#include "core/pooling/pool_manager.h"
#include "core/pooling/spawn_pool.h"
#include "core/random/brantel_random.h"
#include "core/systems/system_provider.h"
#include "core/variables/variable_provider.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "platform/base/hold.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "presentation/boards/hoverboard_loader.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "presentation/character/character_props_controller.h"
#include "profile/stats/user_stats_model.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/modes/game_mode_data.h"
#include "runner/modes/game_mode_info.h"
#include "runner/powers/boards/main_hoverboard_system.h"
#include "runner/powers/boards/run_board_controller.h"
#include "runner/powers/boards/teleport_effects.h"
#include "runner/powers/boosters/main_booster_system.h"
#include "runner/powers/effects/jetpack_power_effect.h"
#include "runner/powers/indicators/powerup_indicator.h"
#include "runner/powers/power.h"
#include "runner/powers/power_config.h"
#include "runner/powers/power_system.h"
#include "runner/powers/power_ups_controller.h"
#include "runner/powers/upgrade_system.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/scoring/core_run_multiplier.h"
#include "runner/session/states/runner_state_machine.h"
#include "tests/support/game/economy_fixture.h"
#include "tests/support/game/runner_bot.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {
namespace {

using Status = Power::StatusType;

/// The booted game in its main menu, with the runner scene's power systems.
class PowersInGameTest : public Testing::EconomyFixture {
protected:
    // Looked up anew at each call rather than kept, so a test sees the system and the board power
    // as they are now, even after the board was rebuilt.
    static PowerSystem& Powers() { return *GetSystem<PowerSystem>(); }
    static Ref<Power> Board() { return Powers().GetPower(PowerConstants::PowerIdDefaultBoard); }
};

// Starts from the plain board with one effect. Switching on the deluxe upgrade has to change that
// waiting power, not add another beside it.
TEST_F(PowersInGameTest, RunBoardBecomesOneWaitingPowerWithAnEffectForEachOfItsPowers) {
    ASSERT_TRUE(Board());
    EXPECT_EQ(Board()->Status(), Status::Inactive);
    EXPECT_EQ(Board()->Config()->EffectPrefabs.size(), 1u);

    const BoardUpgradeIdentifier deluxe("puffer", "deluxe");
    AppManagers::Boards().AddBoardOrUpgrade(deluxe, RewardOrigin::Mission);
    AppManagers::Boards().TurnOnUpgrade(deluxe);
    // The power is rebuilt from the new upgrades in the frames that follow, not within the calls
    // above.
    RunFrames(2);

    // The plain puffer jumps high and its upgrade jumps twice: both hold the power-ups that do the same.
    int boards = 0;
    // Each match adds 1, so a board left over from before the upgrade would make the count 2.
    for (const Ref<Power>& power : Powers().Powers()) {
        boards += power->PowerId() == PowerConstants::PowerIdDefaultBoard;
    }
    EXPECT_EQ(boards, 1);
    EXPECT_EQ(Board()->Config()->EffectPrefabs.size(), 3u);
    // Compared as whole numbers, so a flag too many fails the test just as a missing one does.
    EXPECT_EQ(
        static_cast<int>(Board()->Config()->RuntimePausing()),
        static_cast<int>(RuntimePowerPauseFlags::SuperJump) | static_cast<int>(RuntimePowerPauseFlags::DoubleJump));
}

TEST_F(PowersInGameTest, TheRunBoardShowsItsUpgradesRunAdditionsAndRidesAsItsBestUpgradeSays) {
    // Fetched at each use, because selecting or upgrading a board can replace the controller. The
    // result is null while no run board is there, and callers check for that.
    const auto runBoard = [] {
        const Ref<CharacterPropsController> props =
            GetSystem<MainCharacterSystem>()->MainCharacter()->Graphics()->PropsController();
        return props->BoardController.As<RunBoardController>();
    };
    // False while the board is missing or an addition is null, so it can be polled during loading.
    // Only the start of the name has to match.
    const auto hasTrail = [&runBoard] {
        const Ref<RunBoardController> board = runBoard();
        return board && std::ranges::any_of(board->CurrentAdditions(), [](const Ref<SceneObject>& added) {
                   return added && added->Name().starts_with("board_deluxe_trail");
               });
    };
    AppManagers::Boards().SelectBoard("puffer");
    // Waits for a board that is present and has no upgrade active. Without this, the missing trail
    // checked next might only mean that nothing had loaded yet.
    ASSERT_TRUE(RunUntil([&] { return runBoard() && runBoard()->ActiveConfigs().empty(); }));
    EXPECT_FALSE(hasTrail());
    ASSERT_TRUE(GetSystem<HoverboardSystem>()->SelectedHoverboard());
    EXPECT_EQ(GetSystem<HoverboardSystem>()->SelectedHoverboard()->AnimationData->Name(), "board_ride_default");

    const BoardUpgradeIdentifier deluxe("puffer", "deluxe");
    AppManagers::Boards().AddBoardOrUpgrade(deluxe, RewardOrigin::Mission);
    AppManagers::Boards().TurnOnUpgrade(deluxe);
    ASSERT_TRUE(RunUntil(hasTrail));
    EXPECT_EQ(GetSystem<HoverboardSystem>()->SelectedHoverboard()->AnimationData->Name(), "board_ride_deluxe");
}

TEST_F(PowersInGameTest, AJetpackLineForgetsCoinsThatWentBackToThePoolAndMovesOnlyItsOwnAtAWorldReset) {
    const Shared<JetpackCoinSpawner> line = Assets::Load<JetpackCoinSpawner>("jetpack_coin_line");
    const Ref<CharacterInfo> runner = GetSystem<MainCharacterSystem>()->MainCharacter();
    // A fixed seed makes the line the same in each run of the test.
    BrantelRandom random(3);
    line->Random = &random;
    line->FlightHeight = 100;
    line->Spawn({0, 0, 1000}, runner->GetObject(), nullptr);
    line->SetTarget(1100, nullptr);
    // Coins appear over several frames. The test needs a first one to give away and others that
    // stay with the line.
    ASSERT_TRUE(RunUntil([&] { return line->SpawnedTransforms().size() >= 4; }));
    RunFrames(10);
    // Copied, because the line's own list shrinks as soon as a coin goes back to the pool, while
    // the test still needs that coin.
    const std::vector<Ref<Transform>> coins = line->SpawnedTransforms();

    // The track takes the first coin back and puts it somewhere of its own.
    const Ref<Transform> reused = coins.front();
    // The line is not told by the test; it has to notice for itself that the coin is no longer its
    // own.
    PoolManager::Despawn(reused->GetObject());
    EXPECT_EQ(line->SpawnedTransforms().size(), coins.size() - 1);
    const Ref<SpawnPool> pool = PoolManager::Pools().Find("Coins");
    // The prefab is found through the last coin, which is still out, because the first has gone
    // back.
    const Ref<SceneObject> again =
        pool->Spawn(pool->GetPrefab(coins.back()->GetObject()), {0, 0, 5000}, Math::kNoRotation);
    ASSERT_EQ(again.Get(), &reused->GetObject()) << "the pool hands out the coin it took back";

    const float kept = coins.back()->Position().z;
    // A reset by 500 moves a coin of the line from z to z - 500. The reused coin has to stay at
    // 5000; at 4500 the line would still be treating it as its own.
    line->WorldReposition(500);
    EXPECT_FLOAT_EQ(reused->Position().z, 5000) << "a coin that left the line stays where the track put it";
    EXPECT_FLOAT_EQ(coins.back()->Position().z, kept - 500);
    line->Reset();
    PoolManager::Despawn(again);
    // Starts at 1, since the first coin is the same object as the one just given back.
    for (size_t i = 1; i < coins.size(); ++i)
        PoolManager::Despawn(coins[i]->GetObject());
}

TEST_F(PowersInGameTest, AMysteryBoardIsPreloadedWithItsSwitchedOnUpgrades) {
    const BoardUpgradeIdentifier deluxe("puffer", "deluxe");
    AppManagers::Boards().AddBoardOrUpgrade(deluxe, RewardOrigin::Mission);
    AppManagers::Boards().TurnOnUpgrade(deluxe);
    // SetupRandomBoards and the loaders are reached through the concrete system. Cast to a
    // reference, a system of another type throws here instead of giving a null to use later.
    auto& boards = dynamic_cast<MainHoverboardSystem&>(*GetSystem<HoverboardSystem>());
    Shared<HoverboardLoader> puffer;
    // The boards are drawn at random, so they are drawn again until a slot holds the puffer, at
    // most 40 times. If it never comes up, the check below fails instead of the loop running on.
    for (int attempt = 0; attempt < 40 && !puffer; ++attempt) {
        boards.SetupRandomBoards();
        for (size_t slot = 0; slot < MainHoverboardSystem::NumberOfRandomBoardPreloads; ++slot) {
            if (boards.RandomBoardLoader(slot)->BoardId() == "puffer") puffer = boards.RandomBoardLoader(slot);
        }
    }
    ASSERT_TRUE(puffer);
    // The upgrade configs are read only once the loader reports that it is done.
    ASSERT_TRUE(RunUntil([&] { return puffer->IsLoaded(); }));
    ASSERT_EQ(puffer->BoardUpgradeConfigs().size(), 1u);
}

// The popup pauses the run, and the window's time with it. A booster got there gives its button a full window, so
// that it can be used now however little of the window was left; closed with nothing, the window goes on as it was.
// Either way the run goes on: by the popup's own close, or by the answer it may give.
TEST_F(PowersInGameTest, ABoosterBoughtFromItsPopupGetsAFullWindowAndTheRunGoesOn) {
    // In each case the booster is used with none in the wallet, which opens the popup; the test
    // then buys or not, answers or not, and closes it. All cases share one run, so each has to
    // leave it playing again for the next.
    MainBoosterSystem& boosters = dynamic_cast<MainBoosterSystem&>(*GetSystem<BoosterSystem>());
    Profile().Stats->SetTotalRuns(3);
    EventProvider::State_PlayerStartedRun.DispatchEvent();
    const auto state = [] {
        return AppManagers::Scenes().GetCurrentAs<MainRunnerSceneContext>()->StateMachine()->CurrentStateType();
    };
    ASSERT_TRUE(RunUntil([&] { return state() == RunnerStates::Playing; }, 300));
    Testing::SetRunnerInvincible(true);
    // The variable itself is kept, not its value, so each later read gives the current state.
    const GlobalBool* paused = VariableProvider::GetBool(BoolVariableId::RunPaused);
    struct Case {
        CurrencyType type;
        bool bought;
        bool answered;
    };
    // Bought without an answer means that the wallet fills while the popup is open and the popup
    // is then simply closed. Answered means that the popup's callback is called first.
    for (const Case& test :
         {Case{CurrencyType::HeadStarts, true, false}, Case{CurrencyType::HeadStarts, false, false},
          Case{CurrencyType::ScoreBoosters, true, false}, Case{CurrencyType::ScoreBoosters, true, true},
          Case{CurrencyType::ScoreBoosters, false, true}}) {
        SCOPED_TRACE(testing::Message() << EnumName(test.type) << " bought " << test.bought << " answered "
                                        << test.answered);
        const bool headstart = test.type == CurrencyType::HeadStarts;
        const auto window = [&] {
            return headstart ? boosters.HeadstartViewTimer() : boosters.ScoreBoosterViewTimer();
        };
        ASSERT_TRUE(RunUntil([&] { return state() == RunnerStates::Playing; }, 600));
        // An empty wallet makes the use below ask for more instead of spending. The mark is then
        // needed for the button to be offered at 0 at all, so both come before the timer starts.
        Wallet().SetCurrency(test.type, 0);
        Wallet().MarkCurrencyAsAllowedInRun(test.type);
        headstart ? boosters.StartHeadstartTimer() : boosters.StartScoreBoosterTimer();
        // Read right after the start, before a frame has passed, so this is the whole window.
        const float full = window();
        RunFrames(150);
        headstart ? boosters.TryToUseHeadstart() : boosters.TryToUseScoreBooster();
        const auto popupOpen = [] {
            return NavigationManager::Instance().CurrentViewId() == SharedNotEnoughCurrencySystem::OtherCurrencyView;
        };
        ASSERT_TRUE(RunUntil(popupOpen));
        ASSERT_TRUE(paused->Value());
        const float left = window();
        // Makes sure that the time left differs clearly from a full window; otherwise the later
        // checks could not tell a refill from a window that just went on.
        ASSERT_LT(left, full - 1);
        RunFrames(60);
        // Exactly equal after 60 frames: the window stands still while the popup is open, rather
        // than running slowly.
        EXPECT_EQ(window(), left);
        if (test.bought) Wallet().SetCurrency(test.type, 1);
        if (test.answered) {
            const auto info = NavigationManager::Instance().CurrentViewContext()->Get<NotEnoughCurrencyStateInfo>();
            ASSERT_TRUE(info->Callback);
            info->Callback(test.bought);
            // Checked before the popup is closed, so the refill here comes from the answer alone.
            EXPECT_EQ(window(), test.bought ? full : left);
        }
        NavigationManager::Instance().GoBack();
        ASSERT_TRUE(RunUntil([&] { return state() != RunnerStates::MiniShopPause; }));
        // Read as soon as the pause state is left, before the window has run down any further,
        // which is why an exact match can be asked for.
        EXPECT_EQ(window(), test.bought ? full : left);
        // Getting a booster from the popup must not use it as well; the tier stays 0 until the
        // player presses the button.
        EXPECT_EQ(headstart ? boosters.HeadstartTier() : boosters.ScoreBoosterTier(), 0);
        ASSERT_TRUE(RunUntil([&] { return state() == RunnerStates::Playing && !paused->Value(); }, 600));
    }
}

TEST_F(PowersInGameTest, DoubleTapSpendsOneBoardAndRidesIt) {
    Wallet().SetCurrency(CurrencyType::Hoverboards, 1);
    EventProvider::Powerup_InputDoubleTab.DispatchEvent();
    EXPECT_EQ(Board()->Status(), Status::Active);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hoverboards), 0);

    // The wallet is filled again so that the second tap has a board it could spend. With 0 left, a
    // tap that wrongly spent one would go unnoticed.
    Wallet().SetCurrency(CurrencyType::Hoverboards, 1);
    EventProvider::Powerup_InputDoubleTab.DispatchEvent();
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hoverboards), 1);
}

TEST_F(PowersInGameTest, DoubleTapSpendsNothingWhileABoardRidesOrWhereTheModeForbidsBoards) {
    Wallet().SetCurrency(CurrencyType::Hoverboards, 2);
    EventProvider::Powerup_InputDoubleTab.DispatchEvent();
    ASSERT_EQ(Board()->Status(), Status::Active);
    EventProvider::Powerup_InputDoubleTab.DispatchEvent();
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hoverboards), 1) << "a second tap while riding";

    // Brings the board back to waiting without a cooldown, so that the next refusal can only come
    // from the mode.
    Board()->Reset();
    const Shared<GameModeInfo> mode = GameModeInfo::Current();
    ASSERT_TRUE(mode);
    const bool allowed = std::exchange(mode->Entry->AllowHoverboards, false);
    // Puts the mode's setting back however the test is left, since the change is made in the
    // current mode's own entry and not in a copy.
    const ScopeExit restore([&] { mode->Entry->AllowHoverboards = allowed; });
    EventProvider::Powerup_InputDoubleTab.DispatchEvent();
    EXPECT_EQ(Board()->Status(), Status::Inactive);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hoverboards), 1);
}

TEST_F(PowersInGameTest, ARevivesBoardRidesAtOnceEvenWhileTheLastBoardCoolsDown) {
    Wallet().SetCurrency(CurrencyType::Hoverboards, 1);
    EventProvider::Powerup_InputDoubleTab.DispatchEvent();
    // Ending the ride early starts the cooldown, in which an ordinary activation is refused.
    Board()->Deactivate();
    ASSERT_EQ(Board()->Status(), Status::OnCooldown);

    EventProvider::Powerup_ActivateHoverboard.DispatchEvent();
    EXPECT_EQ(Board()->Status(), Status::Active);
    // The first ride took the only board, so this one started with an empty wallet and cost
    // nothing.
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hoverboards), 0);
}

TEST_F(PowersInGameTest, TheRunsPowerupVariablesResetAndHearEachTierOnceFromTheControllerAndTheAsset) {
    GlobalInt& tier = *VariableProvider::GetInt(IntVariableId::ScoreBoosterTier);
    CoreRunMultiplier& multiplier = AppManagers::CoreRunner().RunMultiplier();
    int applied = 0;
    // Never reset, so it hears nothing itself; it only serves as the owner under which the
    // callback is added and later removed.
    const auto listener = MakeShared<ActivePowerups>();
    multiplier.OnScoreBoosterMultiplierApplied.Add(listener.Get(), [&](int) { ++applied; });
    // The run manager's controller, reset by every run and every menu, listens once however often.
    AppManagers::CoreRunner().PowerUpsController().Reset();
    AppManagers::CoreRunner().PowerUpsController().Reset();
    // The controller has been reset at least twice by now, so one change that counts twice would
    // show a listener added by each reset.
    tier.SetValue(2);
    const int withoutAsset = applied;
    EXPECT_EQ(withoutAsset, 1);

    VariableProvider::SetBool(BoolVariableId::DoubleCoinPowerupActive, true);
    // A second object of its own, beside the run manager's controller. Its resets also have to
    // clear the variables set above.
    const auto asset = MakeShared<ActivePowerups>();
    asset->Reset();
    asset->Reset();
    EXPECT_EQ(tier.Value(), 0);
    EXPECT_FALSE(VariableProvider::GetBool(BoolVariableId::DoubleCoinPowerupActive)->Value());

    // The asset's resets took the tier from 2 to 0, which may have been counted too, so the count
    // starts over.
    applied = 0;
    tier.SetValue(3);
    EXPECT_EQ(applied, withoutAsset + 1) << "reset twice, the asset still listens once";
    // The multiplier belongs to the run manager and outlives this test, while the callback refers
    // to a local counter.
    multiplier.OnScoreBoosterMultiplierApplied.RemoveAll(listener.Get());
}

TEST_F(PowersInGameTest, PickupStartsThePowerAtThePlayersLevel) {
    const Ref<UpgradeSystem> upgrades = GetSystem<UpgradeSystem>();
    const float base = upgrades->GetPower(PowerConfigType::Magnet)->BaseDuration;
    Profile().Upgrades->UpgradePowerupLevel("magnet", 3, RewardOrigin::Mission);
    const Shared<PowerConfig> upgraded = upgrades->GetPower(PowerConfigType::Magnet);
    EXPECT_GT(upgraded->BaseDuration, base);
    // A level beyond the last gives the last config rather than failing.
    EXPECT_EQ(upgrades->GetPowerConfigSet("magnet")->GetPowerAtLevel(99),
              upgrades->GetPowerConfigSet("magnet")->Powers().back());

    EventProvider::Pickups_Magnet.DispatchEvent();
    const Ref<Power> magnet = Powers().GetPower(PowerConstants::PowerIdMagnet);
    ASSERT_TRUE(magnet);
    EXPECT_EQ(magnet->Status(), Status::Active);
    // The running power holds the very config that the upgrade system gives for the player's
    // level, not just one with the same duration.
    EXPECT_EQ(magnet->Config(), upgraded);
}

// An indicator pulses as its power runs out, and hides with it; the next power of that kind pulses it again.
TEST_F(PowersInGameTest, EachMagnetOfARunPulsesItsIndicatorBeforeItRunsOut) {
    const Ref<SceneObject> object = Instantiate(Assets::Load<SceneTemplate>("ui_powerup_indicator_magnet")->Root());
    const Ref<PowerupIndicator> indicator = object->GetComponent<PowerupIndicator>();
    // Has to come before the first pickup, so that the indicator is there to hear it.
    indicator->Initialize();
    const Ref<Transform> root = &object->Find("root")->GetTransform();
    // The second round catches an indicator that pulses once and keeps that state for the rest of
    // the run.
    for (int magnet = 1; magnet <= 2; ++magnet) {
        EventProvider::Pickups_Magnet.DispatchEvent();
        const Ref<Power> power = Powers().GetPower(PowerConstants::PowerIdMagnet);
        ASSERT_TRUE(power);
        EXPECT_TRUE(indicator->IsShown());
        power->AdjustDuration(2);
        bool pulsed = false;
        // The condition does the work as well: it updates the powers, samples the scale, and ends
        // the wait once the magnet is gone.
        ASSERT_TRUE(RunUntil([&] {
            Powers().UpdatePowers();
            // Once seen, a pulse stays noted, because the scale goes back up between beats. The
            // limit of 0.99 ignores tiny rounding differences from full size.
            pulsed = pulsed || root->LocalScale().x < 0.99f;
            return !Powers().GetPower(PowerConstants::PowerIdMagnet);
        }));
        EXPECT_TRUE(pulsed) << "magnet " << magnet;
        // The indicator gets two frames to hide after its power has gone.
        RunFrames(2);
        EXPECT_FALSE(indicator->IsShown()) << "magnet " << magnet;
    }
    object->Destroy();
}

TEST_F(PowersInGameTest, BoostersAreOfferedToThoseWhoHaveOrHaveUsedOneAndStopAtTheThirdTier) {
    MainBoosterSystem& boosters = dynamic_cast<MainBoosterSystem&>(*GetSystem<BoosterSystem>());
    Wallet().SetCurrency(CurrencyType::HeadStarts, 0);
    Wallet().SetCurrency(CurrencyType::ScoreBoosters, 0);
    boosters.StartHeadstartTimer();
    // A window of 0 or less means that the button is not offered.
    EXPECT_LE(boosters.HeadstartViewTimer(), 0);
    // Once used, a booster is offered at 0 too, so that it can be bought from its button.
    Wallet().MarkCurrencyAsAllowedInRun(CurrencyType::HeadStarts);
    boosters.StartHeadstartTimer();
    EXPECT_GT(boosters.HeadstartViewTimer(), 0);

    // One use more than there are tiers, so the last has to leave the tier at its maximum. The
    // wallet holds no score boosters here, so the tier climbs without one being paid for.
    for (int tier = 0; tier < 4; ++tier) {
        boosters.UseScoreBooster();
    }
    EXPECT_EQ(boosters.ScoreBoosterTier(), BoosterSystem::MaxBoosterTier);
    EXPECT_TRUE(boosters.ScoreBoosterMaxed());
    // With boosters in the wallet, only the reached maximum can be the reason for not offering
    // one.
    Wallet().SetCurrency(CurrencyType::ScoreBoosters, 3);
    boosters.StartScoreBoosterTimer();
    EXPECT_LE(boosters.ScoreBoosterViewTimer(), 0) << "a maxed booster is not offered again";
    EventProvider::State_PlayerQuitRun.DispatchEvent();
    EXPECT_EQ(boosters.ScoreBoosterTier(), 0);
}

/// A run on a board whose deluxe upgrade warps between lanes, ridden from the start.
class WarpingBoards : public PowersInGameTest {
protected:
    static Ref<CharacterInfo> Runner() { return GetSystem<MainCharacterSystem>()->MainCharacter(); }
    static Ref<CharacterGraphics> Looks() { return Runner()->Graphics()->ModelGraphics(); }
    // Null until the ridden board has brought its effect. Inactive objects are searched too, so
    // the effect is also found while it is switched off.
    static Ref<TeleportEffectController> Warp() {
        return Runner()->GetComponentInChildren<TeleportEffectController>(Inactive::Include);
    }

    // Returns nothing, as the ASSERT macros need. The board is owned, upgraded and selected before
    // the run starts, so that the run begins with it.
    void RideInARun(const char* board) {
        const BoardUpgradeIdentifier deluxe(board, "deluxe");
        AppManagers::Boards().AddBoardOrUpgrade(deluxe, RewardOrigin::Mission);
        AppManagers::Boards().TurnOnUpgrade(deluxe);
        AppManagers::Boards().SelectBoard(board);
        Profile().Stats->SetTotalRuns(3);
        EventProvider::State_PlayerStartedRun.DispatchEvent();
        const auto state = [] {
            return AppManagers::Scenes().GetCurrentAs<MainRunnerSceneContext>()->StateMachine()->CurrentStateType();
        };
        ASSERT_TRUE(RunUntil([&] { return state() == RunnerStates::Playing; }, 300));
        Testing::SetRunnerInvincible(true);
        // Rides without needing a board in the wallet, unlike a double tap.
        EventProvider::Powerup_ActivateHoverboard.DispatchEvent();
        // The power can be active before the effect's object exists, so both are waited for.
        ASSERT_TRUE(RunUntil([] { return Board()->Status() == Status::Active && Warp() != nullptr; }, 120));
        RunFrames(10);
    }
};

TEST_F(WarpingBoards, TheDeluxeBiscuitSquashesTheRunnerGoldAsItSlidesOverAndPutsItBackWhole) {
    RideInARun("biscuit");
    ASSERT_TRUE(Warp().As<VovEvurATeleportEffectsController>());
    // Kept from before the warp, so that the end can be checked against the same material and not
    // just one that looks alike.
    const Shared<Material> skin = Looks()->MainRenderer()->SharedMaterial();
    Transform& model = Looks()->GetTransform();
    // The parent is noted because a warp could detach the model and leave it behind; this one has
    // to keep it on the runner.
    const Ref<Transform> holder = model.Parent();

    ASSERT_TRUE(Runner()->Motor()->ChangeLane(1));
    // Two frames in, the effect is still in its first half, where the glow and the squash can be
    // seen.
    RunFrames(2);
    EXPECT_EQ(Warp()->State(), TeleportEffectState::Disappearing);
    EXPECT_EQ(Looks()->MainRenderer()->SharedMaterial()->Name(), "teleport_glow_gold");
    EXPECT_EQ(model.Parent(), holder) << "the model slides over with the runner";
    EXPECT_LT(model.LocalScale().y, 0.9f);

    ASSERT_TRUE(RunUntil([] { return Warp()->State() == TeleportEffectState::None; }, 60));
    EXPECT_EQ(Runner()->Motor()->CurrentLane(), 1);
    EXPECT_EQ(Looks()->MainRenderer()->SharedMaterial(), skin);
    // The scale is animated back, so it is compared within a small tolerance, whereas the material
    // has to be the same object.
    EXPECT_NEAR(model.LocalScale().y, 1, 1e-4);
}

TEST_F(WarpingBoards, TheDeluxeCometLeavesADiamondInTheOldLaneInAnotherColourEachTime) {
    RideInARun("comet");
    ASSERT_TRUE(Warp().As<ColorChangingTeleportEffectController>());
    // The effect shifts the texture of this shared material, so the colour can be read from the
    // asset without finding the diamond's renderer.
    const Shared<Material> prism = Assets::Load<Material>("prism_warp_glow");
    float previous = prism->MainTextureOffset().x;
    for (int change = 0; change < 3; ++change) {
        const int lane = Runner()->Motor()->CurrentLane();
        // Turns back from lane 1, so three changes stay on the track: from lane 0 they go to 1, to
        // 0 and to 1 again.
        const int direction = lane < 1 ? 1 : -1;
        ASSERT_TRUE(Runner()->Motor()->ChangeLane(direction));
        RunFrames(2);
        EXPECT_EQ(Warp()->State(), TeleportEffectState::Disappearing);
        EXPECT_FALSE(Looks()->MainRenderer()->IsEnabled()) << "the runner is out of sight";
        // Lanes lie 20 units apart: leaving lane 1, the diamond has to be at x 20 although the
        // runner is already on the way to lane 0.
        EXPECT_NEAR(Warp()->GetTransform().Position().x, lane * 20.0f, 1e-3f) << "the diamond stays in the lane left";
        const float offset = prism->MainTextureOffset().x;
        EXPECT_NE(offset, previous) << change;
        // The bands start at multiples of a quarter: 0.75 * 4 is 3 and leaves 0, while an offset
        // of 0.3 would give 1.2 and leave 0.2.
        EXPECT_NEAR(std::fmod(offset * 4, 1.0f), 0, 1e-4) << "one of the four bands";
        previous = offset;
        // The next change starts only after this warp has ended, so each pass sees a whole one,
        // from hidden runner to visible again.
        ASSERT_TRUE(RunUntil([] { return Warp()->State() == TeleportEffectState::None; }, 60));
        EXPECT_TRUE(Looks()->MainRenderer()->IsEnabled());
        EXPECT_EQ(Runner()->Motor()->CurrentLane(), lane + direction);
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
