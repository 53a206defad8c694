/*
 * Renders a real scene off screen and checks that photo, saved PNG and video frame all show the
 * same picture. The host draws a red card over a sky-blue background into whatever target the
 * capture hands it. Each test then reads one pixel in the middle, where the card is, and one near
 * a corner, where only the background is. The graphics context has to exist before the host makes
 * its cameras and material.
 */
#include <gmock/gmock.h>

#include "meta/photo_mode/capture/photo_mode_capture.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/device/screen.h"
#include "platform/device/system_permissions.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/video/video_decoder.h"
#include "tests/support/game/ui_fixture.h"
#include "tests/support/offscreen_gl.h"

namespace Brantel::Vovezur {
namespace {

// Allows each colour channel to be off by up to 11 and ignores alpha.
bool IsNear(Color32 pixel, Color32 expected) {
    return std::abs(pixel.r - expected.r) < 12 && std::abs(pixel.g - expected.g) < 12 &&
           std::abs(pixel.b - expected.b) < 12;
}

/// A sky-blue background camera behind a camera that sees one red card, as photo mode composes its strategy's
/// camera over the background's.
class CardHost final : public PhotoCaptureHost {
public:
    CardHost() {
        _background->SetClearing(ClearMode::SolidColor);
        _background->SetBackgroundColor(Color(0.4f, 0.7f, 1.0f));
        // Clearing only the depth keeps the sky already drawn in the target. Clearing colour here
        // would wipe out the background.
        _front->SetClearing(ClearMode::Depth);
        for (const Ref<Camera>& camera : {_background, _front})
            camera->SetEnabled(false);
        auto material = MakeShared<Material>("unlit");
        material->SetMainColor(Color::Red());
        const Ref<MeshRenderer> card = SceneObject::Create("card")->AddComponent<MeshRenderer>();
        card->SetSharedMesh(Mesh::Quad());
        card->SetSharedMaterial(material);
        // At this size and distance the card covers the middle of the picture and leaves the
        // corners to the sky.
        card->GetTransform().SetLocalPose({0, 0, 10}, Math::kNoRotation, Vector3(4));
    }

    void RenderComposed(const Shared<RenderTexture>& target) override {
        // The order matters: the background clears the whole target, so it has to be drawn before
        // the card.
        for (const Ref<Camera>& camera : {_background, _front}) {
            const Shared<RenderTexture> previous = camera->Target();
            camera->SetTarget(target);
            camera->Render();
            // Each camera gets its own target back, so the capture's texture is not left attached
            // after the call.
            camera->SetTarget(previous);
        }
    }
    std::string BackgroundAnalyticsKey() const override { return "color_sky"; }

private:
    Ref<Camera> _background = SceneObject::Create("background")->AddComponent<Camera>();
    Ref<Camera> _front = SceneObject::Create("front")->AddComponent<Camera>();
};

class PhotoModeCaptureDrawingTest : public Testing::UiFixture {
protected:
    // Declared before the host and the capture, so it is built before them and destroyed after
    // them.
    std::optional<Testing::OffscreenGl> _gl{std::in_place, Screen::Size()};
    CardHost host;
    // Holds on to the host, which is therefore declared first and outlives it.
    PhotoModeCapture capture{host};
};

TEST_F(PhotoModeCaptureDrawingTest, ThePhotoShowsTheCardOverTheBackgroundAndSoDoesTheSavedPng) {
    // With the permission already granted, the save goes ahead without any popup to answer.
    SystemPermissions::Decide(SystemPermission::WriteStorage, PermissionState::Granted);
    const Shared<Texture> photo = capture.TakeScreenShot();
    const Color32 red{255, 0, 0, 255};
    // The background colour in bytes: 0.4 × 255 is 102, 0.7 × 255 is 178.5 and 1.0 × 255 is 255.
    const Color32 sky{102, 178, 255, 255};
    EXPECT_TRUE(IsNear(photo->Pixel(Screen::Width() / 2, Screen::Height() / 2), red));
    EXPECT_TRUE(IsNear(photo->Pixel(4, 4), sky));

    capture.SaveCapture();
    ASSERT_TRUE(RunUntil([&] { return !capture.IsBusy(); }));
    const Bitmap saved = Bitmap::Decode(Files::Read(AppFolders::Pictures() / "Vovezur Skelvers" / "VovezurStudio.png"));
    ASSERT_EQ(glm::ivec2(saved.width, saved.height), Screen::Size());
    EXPECT_TRUE(IsNear(saved.At(saved.width / 2, saved.height / 2), red));
    // Four rows in from the last one: with 100 rows this would be row 95 of 0 to 99.
    EXPECT_TRUE(IsNear(saved.At(4, saved.height - 5), sky));
}

TEST_F(PhotoModeCaptureDrawingTest, AVideoFrameShowsWhatThePhotoShows) {
    capture.ConfigureRecorder(96, 160, 30, false);
    capture.StartRecording();
    RunSeconds(0.5);
    const Task<> stop = capture.StopRecording();
    ASSERT_TRUE(RunUntil([&] { return stop.IsCompleted(); }));
    ASSERT_FALSE(capture.VideoPath().empty());
    VideoDecoder decoder(std::make_shared<const std::string>(Files::Read(capture.VideoPath())));
    ASSERT_TRUE(decoder.DecodeNext());
    const auto pixel = [&](int x, int y) {
        // Four bytes a pixel, row after row: at width 96 the pixel (48, 80) starts at byte (80 ×
        // 96 + 48) × 4 = 30912.
        const std::uint8_t* at = decoder.Pixels().data() + (static_cast<size_t>(y) * decoder.Width() + x) * 4;
        return Color32{at[0], at[1], at[2], at[3]};
    };
    // The middle of the 96 by 160 frame. The bounds are looser than IsNear, which leaves room for
    // what video encoding does to colours: strong red with little blue is the card, the reverse is
    // the sky.
    EXPECT_GT(pixel(48, 80).r, 200);
    EXPECT_LT(pixel(48, 80).b, 80);
    EXPECT_GT(pixel(4, 4).b, 200);
    EXPECT_LT(pixel(4, 4).r, 140);
}

}  // namespace
}  // namespace Brantel::Vovezur
