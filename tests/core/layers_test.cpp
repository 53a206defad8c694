/*
 * Checks that layer names resolve to the numbers set up in content, that the collision settings
 * between them apply, and that the ray cast helper keeps its shared result after a miss.
 */
#include "core/physics/layers.h"

#include "core/physics/ray_cast_helper.h"
#include "platform/physics/collider.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using GameLayers = SceneFixture;

TEST_F(GameLayers, ComeFromContentAndLeaveTheLastOneFree) {
    for (const Layers::Layer layer :
         {Layers::Default, Layers::UI3DOrtho, Layers::Pickup, Layers::DynamicPerspectiveUi6}) {
        EXPECT_GE(layer.Value(), 0);
    }
    // An unknown name falls back to layer 31. That layer has no name in the content, so a mask
    // built from a misspelt name does not select a named layer.
    EXPECT_EQ(Layers::Layer("Missing").Mask(), LayerMask::Of(31));
    EXPECT_EQ(LayerTable::NameOf(31), "");

    const LayerMask ghost = Physics::CollidingLayers(Layers::CharacterNoCollision.Value());
    EXPECT_FALSE(ghost.Contains(Layers::Environment.Value()));
    EXPECT_TRUE(ghost.Contains(Layers::CharacterTrigger.Value()));
}

TEST_F(GameLayers, AMissedCastKeepsTheLastHit) {
    Spawn<BoxCollider>()->GetObject().SetLayer(Layers::Ground.Value());
    EXPECT_TRUE(RayCastHelper::Raycast({0, 3, 0}, Math::kDown, Layers::Ground.Mask()));
    // The box is on Ground and this cast looks only for Environment, so it misses. The result of
    // the first cast stays: from height 3 down to the top of the box at 0.5 is 2.5.
    EXPECT_FALSE(RayCastHelper::RaycastNearest({0, 9, 0}, Math::kDown, 50, Layers::Environment.Mask()));
    EXPECT_FLOAT_EQ(RayCastHelper::LastResult[0].Distance, 2.5f);
}

}  // namespace
}  // namespace Brantel::Testing
