#include <gtest/gtest.h>

#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/abilities/character_motor_abilities.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

/// The booted game, whose courier stands in the menu: there is no forward speed, so a lane change lasts its base time.
class LaneTiltTest : public Testing::EconomyFixture {
protected:
    static Ref<CharacterInfo> Runner() { return GetSystem<MainCharacterSystem>()->MainCharacter(); }
    /// In -180..180 degrees.
    static float Yaw(const Transform& model) {
        const float yaw = Math::ToEuler(model.LocalRotation()).y;
        return yaw > 180 ? yaw - 360 : yaw;
    }
};

TEST_F(LaneTiltTest, TheModelTurnsIntoTheSidestepOverHalfTheLaneChangeAndBackOverTheOtherHalf) {
    const Ref<CharacterInfo> runner = Runner();
    ASSERT_TRUE(runner && runner->Graphics() && runner->Graphics()->ModelGraphics());
    ASSERT_EQ(runner->Motor()->Velocity.z, 0);
    const Transform& model = runner->Graphics()->ModelGraphics()->GetTransform();
    const float seconds = runner->GetComponent<CharacterMotorAbilities>()->LaneChangeDuration();
    ASSERT_GT(seconds, 0);

    EventProvider::Motor_LaneChangeStarted.DispatchEvent(1);
    RunSeconds(seconds / 2);
    EXPECT_NEAR(Yaw(model), 45, 4);
    RunSeconds(seconds / 2 + 0.05f);
    EXPECT_NEAR(Yaw(model), 0, 0.5f);

    // A run that ends mid-turn leaves the courier facing forward.
    EventProvider::Motor_LaneChangeStarted.DispatchEvent(-1);
    RunSeconds(seconds / 4);
    EXPECT_LT(Yaw(model), -5);
    EventProvider::State_GameEndedRun.DispatchEvent();
    EXPECT_NEAR(Yaw(model), 0, 0.01f);
}

}  // namespace
}  // namespace Brantel::Vovezur
