/*
 * Runs a MainPowerSystem in a bare test scene, with configs made on the spot whose one effect just
 * counts the calls it gets. The fixture registers and sets up a fresh system for each test, then
 * counts what it announces through its own callback and on the global event bus. Tests add or
 * activate powers, let time pass frame by frame with the system updated by hand, and compare
 * statuses, announcements and effect calls. One test loads a real board config instead, and the
 * last checks a teleport colour calculation without a scene.
 */
#include <gtest/gtest.h>

#include "core/events/event_provider.h"
#include "core/systems/scene_systems.h"
#include "core/systems/system_provider.h"
#include "meta/inventory/boards/hoverboard_power.h"
#include "platform/assets/asset.h"
#include "platform/base/describe.h"
#include "runner/powers/boards/teleport_effects.h"
#include "runner/powers/main_power_system.h"
#include "runner/powers/mystery_power_configs.h"
#include "runner/powers/power_config_board.h"
#include "runner/powers/power_configs.h"
#include "runner/powers/power_effect.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Vovezur {

/// Counts what its power tells it.
class CountingEffect : public PowerEffect {
public:
    void OnActivated() override { ++Activated; }
    void OnDeactivated() override { ++Deactivated; }
    void OnPaused() override { ++Paused; }
    void OnResumed() override { ++Resumed; }

    // Public so that the tests can read them directly. They only grow, so a sum of 0 proves that
    // none of the four calls came.
    int Activated = 0;
    int Deactivated = 0;
    int Paused = 0;
    int Resumed = 0;

private:
    DESCRIBED(CountingEffect);
};

DESCRIBE(CountingEffect) {}

namespace {

using Status = Power::StatusType;

class PowerSystemTest : public Testing::SceneFixture, public Object {
protected:
    // The system is registered and given its scene data before Setup runs. The listeners come
    // last, so the counters leave out whatever the setup itself announces.
    void SetUp() override {
        SpawnJson(R"({ "components": { "TimeBehavior": {} } })");
        const Ref<SceneObject> data = SpawnJson(
            R"({ "components": { "SystemDataContainer": {}, "MainPowerSystemData": { "powerPrefab": "@power" } } })");
        _effectTemplate = Spawn<CountingEffect>("effect");
        // This object is just the pattern that the configs point to. Switched off, it takes no
        // part in the scene itself; the tests look at the effect found under each power.
        _effectTemplate->GetObject().SetActive(false);
        _system = MakeShared<MainPowerSystem>();
        _systemId = SystemProvider::Instance().Register(_system);
        _system->InitializeData(data->GetComponent<SystemDataContainer>());
        _system->Setup();
        // Counts announcements, not successful starts: a restart and a refused activation add to
        // it as well.
        _system->OnPowerActivated.Add(this, [this](const Ref<Power>&) { ++_activations; });
        EventProvider::Powerup_StateChanged.AddListener(this, [this](const PowerupStateData&) { ++_stateChanges; });
        EventProvider::Powerup_Restarted.AddListener(this, [this](const PowerupStateData&) { ++_restarts; });
    }

    // The event bus is global, so the listeners go first; left there, they would call into a
    // fixture that is gone.
    void TearDown() override {
        EventProvider::Powerup_StateChanged.RemoveListeners(this);
        EventProvider::Powerup_Restarted.RemoveListeners(this);
        SystemProvider::Instance().Unregister(_systemId);
        SceneFixture::TearDown();
    }

    // Makes a new config on each call, so a test that picks up the same power twice has to keep
    // the one it got.
    template <class T>
    Shared<T> Config(float duration = 10, float cooldown = 10) {
        auto config = MakeShared<T>();
        config->BaseDuration = duration;
        config->BaseCooldown = cooldown;
        config->EffectPrefabs = {_effectTemplate};
        return config;
    }

    // The power must exist, as the result of GetPower is used unchecked. Inactive children are
    // searched too, so an effect that is switched off is still found.
    Ref<CountingEffect> EffectOf(std::string_view id) const {
        return _system->GetPower(id)->GetObject().GetComponentInChildren<CountingEffect>(Inactive::Include);
    }

    // Runs one frame more than the time needs, so that a power of that length is surely past its
    // end: Play(2) gives 121 frames of 1/60 second. The system is updated by hand after each
    // frame.
    void Play(float seconds) {
        for (int frame = 0; frame <= static_cast<int>(seconds * 60); ++frame) {
            RunFrames(1, 1.0 / 60);
            _system->UpdatePowers();
        }
    }

    PowerSystem& System() const { return *_system; }

    Shared<MainPowerSystem> _system;
    Ref<CountingEffect> _effectTemplate;
    int _systemId = 0;
    int _activations = 0;
    int _stateChanges = 0;
    int _restarts = 0;
};

// The second pickup comes about 2 seconds into 10, when roughly 0.8 of the time is left; the ratio
// of 1 shows that the clock began anew. The effect hears of one activation only, because the same
// power carries on.
TEST_F(PowerSystemTest, SecondPickupRestartsThePowerAndAnnouncesIt) {
    const auto magnet = Config<PowerConfigMagnet>();
    System().ActivateOrAddPower(magnet);
    Play(2);
    System().ActivateOrAddPower(magnet);

    ASSERT_EQ(_system->Powers().size(), 1u);
    EXPECT_EQ(_activations, 2);
    EXPECT_EQ(_stateChanges, 1);
    EXPECT_EQ(_restarts, 1);
    EXPECT_EQ(EffectOf("Magnet")->Activated, 1);
    EXPECT_FLOAT_EQ(_system->GetPower("Magnet")->ActiveDurationRatio(), 1);
}

TEST_F(PowerSystemTest, ARefusedReactivationIsStillAnnouncedAndLeavesThePowerAsItWas) {
    const auto board = Config<PowerConfigDefaultBoard>(1, 5);
    System().AddPower(board);
    ASSERT_TRUE(_system->CanActivateDoubleTap());
    _system->TriggerDoubleTap();
    // About 1.2 seconds take the board past its 1 second of riding but not through its 5 seconds
    // of cooldown.
    Play(1.2f);
    ASSERT_EQ(_system->GetPower("Hoverboard")->Status(), Status::OnCooldown);
    const int activations = _activations;

    {
        // The block limits the expected error to this one activation; the checks after it run with
        // errors unexpected again.
        Testing::ExpectError error("Cannot activate a non-inactive (OnCooldown) power");
        System().ActivateOrAddPower(board);
    }
    EXPECT_EQ(_activations, activations + 1);
    EXPECT_EQ(_system->GetPower("Hoverboard")->Status(), Status::OnCooldown);
}

TEST_F(PowerSystemTest, WaitingBoardLeavesTheRunWithoutTellingItsEffects) {
    System().AddPower(Config<PowerConfigDefaultBoard>());
    System().ActivateOrAddPower(Config<PowerConfigJetpack>());
    EventProvider::Powerup_HeadstartEngaged.DispatchEvent();
    // The board was never ridden, yet a headstart pauses it as well, and the end of the headstart
    // has to bring it back to waiting rather than start it.
    EXPECT_EQ(_system->GetPower("Hoverboard")->Status(), Status::Paused);
    EventProvider::Powerup_HeadstartEnded.DispatchEvent();
    EXPECT_EQ(_system->GetPower("Hoverboard")->Status(), Status::Inactive);

    EventProvider::State_GameEndedRun.DispatchEvent();
    _system->DeactivateAndRemoveAllPowers();

    ASSERT_EQ(_system->Powers().size(), 1u);
    const Ref<CountingEffect> effect = EffectOf("Hoverboard");
    EXPECT_EQ(_system->GetPower("Hoverboard")->Status(), Status::Inactive);
    EXPECT_EQ(effect->Activated + effect->Deactivated + effect->Paused + effect->Resumed, 0);
}

// Where the end of a run keeps the permanent board waiting, removing every power leaves nothing, whatever its state.
TEST_F(PowerSystemTest, RemovingAllPowersExpiresAndDropsEveryOneThePermanentToo) {
    int expiries = 0;
    EventProvider::Powerup_GenericExpired.AddListener(this, [&expiries](const auto&...) { ++expiries; });
    System().AddPower(Config<PowerConfigDefaultBoard>());
    System().ActivateOrAddPower(Config<PowerConfigMagnet>());
    System().ActivateOrAddPower(Config<PowerConfigJetpack>());
    // Taken before the removal, since afterwards there is no power left to find the effect
    // through.
    const Ref<CountingEffect> magnet = EffectOf("Magnet");
    ASSERT_EQ(_system->Powers().size(), 3u);

    _system->RemoveAllPowers();
    RunFrames(1);

    EXPECT_TRUE(_system->Powers().empty());
    EXPECT_FALSE(_system->GetPower("Hoverboard"));
    EXPECT_FALSE(magnet) << "an expired power's effects go with it";
    EXPECT_EQ(expiries, 2) << "the board's expiry is its own, the others say so on the bus";
    // Removing from an empty system has to be harmless too.
    _system->RemoveAllPowers();
    EXPECT_TRUE(_system->Powers().empty());
    // The callback holds a reference to a local counter, and TearDown does not cover this event,
    // so it is removed before the counter goes.
    EventProvider::Powerup_GenericExpired.RemoveListeners(this);
}

TEST_F(PowerSystemTest, RidingBoardHoldsThePowersThatItsOwnPowersReplace) {
    const auto board = Config<PowerConfigDefaultBoard>();
    board->AddRuntimePausing(HoverboardPowerType::SuperJump);
    board->AddRuntimePausing(HoverboardPowerType::DoubleJump);
    System().ActivateOrAddPower(Config<PowerConfigSuperSneaker>());
    System().ActivateOrAddPower(Config<PowerConfigMysteryDoubleJump>());
    System().ActivateOrAddPower(Config<PowerConfigMagnet>());
    System().AddPower(board);
    // The board is only added before this, so the pausing comes from riding it. The magnet is in
    // neither of its two flags and has to stay active.
    _system->TriggerDoubleTap();

    EXPECT_EQ(_system->GetPower("SuperSneakers")->Status(), Status::Paused);
    EXPECT_EQ(_system->GetPower("DoubleJump")->Status(), Status::Paused);
    EXPECT_EQ(_system->GetPower("Magnet")->Status(), Status::Active);
    // The sneakers keep working while their time stands still; the double jump makes way.
    EXPECT_EQ(EffectOf("SuperSneakers")->Paused, 0);
    EXPECT_GT(EffectOf("DoubleJump")->Paused, 0);

    _system->GetPower("Hoverboard")->Deactivate();
    // A few updates give the system the chance to resume what the board held.
    Play(0.1f);
    EXPECT_EQ(_system->GetPower("SuperSneakers")->Status(), Status::Active);
    EXPECT_EQ(_system->GetPower("DoubleJump")->Status(), Status::Active);
}

// The player's board lists the random board among those that hold it, so a mystery board rides alone; while it does,
// or while a tutorial forbids it, a double tap starts nothing.
TEST_F(PowerSystemTest, ARandomBoardHoldsThePlayersBoardAndTheDoubleTapWaitsForIt) {
    // The real asset is needed here: it carries the random board's config and the list of boards
    // that hold it, which Config does not fill in.
    const auto board = Assets::Load<PowerConfigDefaultBoard>("power_hoverboard");
    const Shared<PowerConfig> random = board->RandomBoardConfig;
    ASSERT_TRUE(random);
    System().AddPower(board);
    ASSERT_TRUE(System().CanActivateDoubleTap());
    // Tested before the random board rides, so that each of the two reasons for a refusal is seen
    // alone.
    System().SetDisabledDoubleTap(true);
    EXPECT_FALSE(System().CanActivateDoubleTap());
    System().SetDisabledDoubleTap(false);

    System().ActivateOrAddPower(random);
    EXPECT_FALSE(System().CanActivateDoubleTap()) << "a random board rides";
    _system->TriggerDoubleTap();
    EXPECT_EQ(_system->GetPower("Hoverboard")->Status(), Status::Paused);
    EXPECT_TRUE(_system->IsRandomBoardActive());
    EXPECT_FALSE(System().IsRegularBoardActive());
}

// Both last 1 second and start in the same frame, so they run out in the same update, which then
// has to drop two entries from the list it goes through.
TEST_F(PowerSystemTest, TwoPowersThatExpireTogetherAreClearedInOneUpdate) {
    System().ActivateOrAddPower(Config<PowerConfigMagnet>(1));
    System().ActivateOrAddPower(Config<PowerConfigDoubleScore>(1));
    Play(1.1f);
    EXPECT_TRUE(_system->Powers().empty());
}

TEST(TeleportColours, NextOffsetStaysWithinTheColours) {
    struct Case {
        int count;
        int index;
        float current;
        float expected;
    };
    // An index stands for index / count: 1 of 4 gives 0.25 and 3 of 4 gives 0.75. Index 2 of 4
    // would give 0.5, the offset already showing, so 0 is expected instead. With a single colour
    // there is nothing to change to, and the offset is 0 whatever the current one.
    for (const Case& c :
         {Case{1, 0, 0, 0}, Case{1, 0, 0.5f, 0}, Case{4, 2, 0.5f, 0}, Case{4, 1, 0.5f, 0.25f}, Case{4, 3, 0, 0.75f}}) {
        const float offset = ColorChangingTeleportEffectController::NextOffset(c.count, c.index, c.current);
        EXPECT_FLOAT_EQ(offset, c.expected) << c.count << " colours, index " << c.index;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
