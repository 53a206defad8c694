#include <algorithm>
#include <vector>

#include "core/events/event_provider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/abilities/character_motor_abilities.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/modes/floor_is_lava.h"
#include "runner/modes/plant_invasion.h"
#include "runner/powers/power_type.h"
#include "runner/track/cities/city_data.h"
#include "runner/track/entities/entity_type.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_system.h"
#include "runner/track/themes/themed_asset_on_demand_spawner.h"
#include "tests/runner/modes/mode_fixture.h"
#include "tests/support/expect_log.h"

namespace Brantel::Vovezur {
namespace {

using enum RunnerStates;

class FloorIsLavaTest : public Testing::ModeFixture {
protected:
    static std::vector<std::string> ShownPieces(const SceneObject& placer) {
        std::vector<std::string> shown;
        for (const char* name : {"ramps", "s30", "s60", "s90"}) {
            if (placer.Find(name)->IsActiveSelf()) shown.emplace_back(name);
        }
        return shown;
    }
    static std::vector<float> PaddingPositions(const SceneObject& placer) {
        std::vector<float> positions;
        for (const Ref<ThemedAssetOnDemandSpawner>& piece :
             placer.Find("paddings")->GetComponentsInChildren<ThemedAssetOnDemandSpawner>()) {
            positions.push_back(piece->GetTransform().Position().z);
        }
        std::ranges::sort(positions);
        return positions;
    }
};

TEST_F(FloorIsLavaTest, TheRowOfTrainsFillsTheGapWithTheLongestPieceThatFitsAndPaddingForTheRest) {
    EnterMode("floor_is_lava");
    const Ref<SceneObject> object = Instantiate(Assets::Load<SceneTemplate>("test_lava_placer")->Root());
    FloorIsLavaReviveTrainPlacer& placer = *object->GetComponent<FloorIsLavaReviveTrainPlacer>();
    EXPECT_TRUE(ShownPieces(*object).empty()) << "hidden until a revive";
    EXPECT_EQ(placer.PooledPaddings(), 6);

    // 100 to fill: 20 of ramp, and 90 does not fit under the 80 left, so 60, and one padding at 80.
    placer.SpawnSetupByDistanceAt(100, 1000);
    EXPECT_EQ(ShownPieces(*object), (std::vector<std::string>{"ramps", "s60"}));
    EXPECT_FLOAT_EQ(object->GetTransform().Position().z, 1000);
    EXPECT_EQ(PaddingPositions(*object), std::vector<float>{1080});
    placer.Clean();
    EXPECT_TRUE(ShownPieces(*object).empty());
    EXPECT_EQ(placer.ActivePaddings(), 0);

    // Seven paddings: six from the pool and one made new; all go back.
    placer.SpawnSetupByDistanceAt(215, 0);
    EXPECT_EQ(ShownPieces(*object), (std::vector<std::string>{"ramps", "s90"}));
    EXPECT_EQ(placer.ActivePaddings(), 7);
    EXPECT_EQ(PaddingPositions(*object), (std::vector<float>{110, 125, 140, 155, 170, 185, 200}));
    placer.Clean();
    EXPECT_EQ(placer.PooledPaddings(), 7);

    // Nothing shorter than the gap: the first piece, and no padding.
    placer.SpawnSetupByDistanceAt(30, 0);
    EXPECT_EQ(ShownPieces(*object), (std::vector<std::string>{"ramps", "s30"}));
    EXPECT_EQ(placer.ActivePaddings(), 0);

    // With no train ahead the row fills the revive's clear distance, and the miss is reported as an error.
    MainCharacterMotor()->Teleport({0, 0, 1e6f});
    {
        const Testing::ExpectError error("No trains was hit during raycast");
        placer.PlaceReviveTrains();
    }
    EXPECT_TRUE(placer.TrainsPlaced());

    // The world moves back, and the row with it.
    placer.SpawnSetupByDistanceAt(100, 1000);
    MainCharacterMotor()->OnWorldRepositioned(600.0f);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().z, 400);
}

TEST_F(FloorIsLavaTest, TheRunIsInTheOvergrownCityWhoseVinesBareTheirThornsWhileTheGroundStings) {
    EnterMode("floor_is_lava");
    const Shared<BaseRunnerSceneInfo> scene = AppManagers::Scenes().GetInfo<BaseRunnerSceneInfo>();
    ASSERT_TRUE(scene && scene->City);
    EXPECT_EQ(scene->City->Id, "vinegarden");
    StartRun();
    const Shared<ThemeConfig> theme = ThemeSystem::Instance().Theme();
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->CachedName(), "vinegarden_config");
    // The vine floor, the menu vines, the sprouts and the gulls.
    EXPECT_EQ(theme->ThemeEffects.size(), 4u);
    const Ref<ThemeEffectPlantInvasion> vines = World::FindFirst<ThemeEffectPlantInvasion>(Inactive::Include);
    ASSERT_TRUE(vines);
    EXPECT_TRUE(vines->IsEffectActive());

    // An ordinary stumble leaves the thorns down; one on the stinging ground bares them, until the runner recovers.
    CharacterStumble& stumble = *GetSystem<MainCharacterSystem>()->MainCharacter()->Stumble();
    stumble.Stumble(StumbleGroup::Default, StumbleType::Normal);
    EXPECT_FALSE(vines->IsShowingSpikes());
    stumble.ResetStumbleState();
    stumble.Stumble(StumbleGroup::DangerousSurface, StumbleType::Normal);
    EXPECT_TRUE(vines->IsShowingSpikes());
    EventProvider::Motor_StumbleRecovered.DispatchEvent();
    EXPECT_FALSE(vines->IsShowingSpikes());

    // The long piece of floor lies in the world, away from the effect, and goes when the effect goes.
    const Ref<SceneObject> longPiece = World::FindObject("staticSegment");
    ASSERT_TRUE(longPiece);
    vines->GetObject().Destroy();
    RunFrames(1);
    EXPECT_FALSE(longPiece);
}

TEST_F(FloorIsLavaTest, TheGroundThrowsTheRunnerUpOnceAndABoardKeepsItOff) {
    EnterMode("floor_is_lava");
    StartRun();
    const Ref<CharacterInfo> character = GetSystem<MainCharacterSystem>()->MainCharacter();
    CharacterMotor& motor = *character->Motor();
    int touches = 0;
    EventProvider::Motor_TouchedDangerousSurface.AddListener(&_listener, [&touches] { ++touches; });
    motor.Velocity.y = 0;
    motor.OnTouchedSurfaceChange(SurfaceKind::Ground);
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(character->Stumble()->HasStumbleGroupActive(StumbleGroup::DangerousSurface));
    EXPECT_GT(motor.Velocity.y, 0) << "thrown into the air";
    // Landing on it again while the stumble runs: touched again, but no second throw.
    motor.Velocity.y = 0;
    motor.OnTouchedSurfaceChange(SurfaceKind::Ground);
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(motor.Velocity.y, 0);

    // On a board the ground does nothing.
    character->Stumble()->ResetStumbleState();
    character->Graphics()->HoverboardActive = true;
    motor.OnTouchedSurfaceChange(SurfaceKind::Ground);
    EXPECT_EQ(touches, 2);
    // The board ends with the runner on the ground: the touch follows at once.
    character->Graphics()->HoverboardActive = false;
    motor.SetLastTouchedSurface(SurfaceKind::Ground);
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType::Magnet, false));
    EXPECT_EQ(touches, 2) << "only a board's end counts";
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType::DefaultBoard, false));
    EXPECT_EQ(touches, 3);
    EventProvider::Motor_TouchedDangerousSurface.RemoveListeners(&_listener);
}

}  // namespace
}  // namespace Brantel::Vovezur
