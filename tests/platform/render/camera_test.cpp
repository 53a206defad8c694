/*
 * Takes one screen point to the world and back, through the matrices and along a ray, and expects
 * the answers to agree in perspective and orthographic views of a disabled camera.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/render/render_texture.h"
#include "platform/scene/transform.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using CameraTest = SceneFixture;

TEST_F(CameraTest, PointsRaysAndMatricesAgreeWhileSwitchedOff) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->SetEnabled(false);
    camera->SetTarget(MakeShared<RenderTexture>(200, 100));
    camera->GetTransform().SetLocalPose({3, 30, -20}, Math::FromEuler(20, 15, 0), Vector3(2));

    for (const bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        const Vector3 screen(150, 20, 12);
        const Vector3 world = camera->ScreenToWorldPoint(screen);
        EXPECT_LT(glm::distance(camera->WorldToScreenPoint(world), screen), 0.01f);

        const Vector4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vector4(world, 1);
        // On the 200 by 100 target, 150 / 200 * 2 - 1 is 0.5 and 20 / 100 * 2 - 1 is -0.6.
        EXPECT_LT(glm::distance(Vector2(clip) / clip.w, {0.5f, -0.6f}), 0.001f);

        const Ray ray = camera->ScreenPointToRay(screen);
        // Holds whether the rays fan out or run parallel.
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, world)), world), 0.01f);
    }
}

}  // namespace
}  // namespace Brantel::Testing
