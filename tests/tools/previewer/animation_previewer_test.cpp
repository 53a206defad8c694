/*
 * Checks the animation previewer: its stored capture settings and camera framings, the catalogue
 * it builds from art folder names, the player that steps through a clip by frames, and the names
 * and sizes used for captures. AnimPreviewerSelectorHelper, Settings and the content root are
 * shared static state, so the fixture puts them back after each test. The catalogue tests write an
 * art tree, point DebugContentInjector at it and then ask the helper, which fills its lists on
 * request.
 */
#include <cmath>

#include "libs/core/settings/settings.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_outfit.h"
#include "presentation/character/menu_idle_animation.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/debug/debug_content_injector.h"
#include "tools/previewer/anim_previewer_player.h"
#include "tools/previewer/animation_previewer_settings.h"
#include "tools/previewer/screen_capture.h"

namespace Brantel::Vovezur {
namespace {

class AnimationPreviewerTest : public Testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Settings::Reset();
        AnimPreviewerSelectorHelper::Reset();
    }
    // The test's own TempFolder is already gone here, so the content root is cleared and the
    // helper reset; otherwise the next test could work from a deleted folder. The base fixture
    // goes last, the reverse of SetUp().
    void TearDown() override {
        DebugContentInjector::SetContentRoot(std::nullopt);
        AnimPreviewerSelectorHelper::Reset();
        Settings::Reset();
        SceneFixture::TearDown();
    }

    // The framing tests compare against the numbers set here: position (1, 2, 3), rotation (20,
    // 30, 0), field of view 45, near 0.2 and far 80. A change to one of them has to be made in
    // those checks as well.
    static Ref<Camera> MakeCamera() {
        const Ref<Camera> camera = SceneObject::Create("previewCamera")->AddComponent<Camera>();
        camera->GetTransform().SetPositionAndRotation({1, 2, 3}, Math::FromEuler(20, 30, 0));
        camera->SetFieldOfView(45);
        camera->SetNearClip(0.2f);
        camera->SetFarClip(80);
        return camera;
    }
};

TEST_F(AnimationPreviewerTest, EmptySettingsGetTheCaptureDefaultsAndTheThreeFramingsOnce) {
    AnimationPreviewerSettings settings;
    settings.Output.clear();
    settings.CaptureName.clear();
    settings.ResolutionWidth = 0;
    settings.ResolutionHeight = 0;
    settings.UseScreenResolution = true;
    EXPECT_TRUE(settings.InitializeIfEmpty());
    EXPECT_EQ(settings.Output, AnimationPreviewerSettings::DefaultOutput());
    EXPECT_EQ(settings.CaptureName, "Default-Capture");
    EXPECT_EQ(settings.ResolutionWidth, 1920);
    EXPECT_EQ(settings.ResolutionHeight, 1090);
    EXPECT_FALSE(settings.UseScreenResolution);
    ASSERT_EQ(settings.Presets.size(), 3u);
    EXPECT_EQ(settings.Presets[0].Name, "Me Menu - Default (Characters) - ScrollView");
    EXPECT_EQ(settings.Presets[2].Name, "Shop - Default (Boards)");
    EXPECT_FLOAT_EQ(settings.Presets[2].OrthographicSize, 8.45f);
    for (const AnimationPreviewerCameraPreset& preset : settings.Presets) {
        EXPECT_FLOAT_EQ(preset.Near, 0.1f);
        EXPECT_FLOAT_EQ(preset.Far, 60);
        EXPECT_FALSE(preset.IsOrthographic);
    }
    // Nothing is empty any more, so a second call adds nothing and returns false; repeated calls
    // do not pile up framings.
    EXPECT_FALSE(settings.InitializeIfEmpty());
    EXPECT_EQ(settings.Presets.size(), 3u);

    // A list with a framing of its own keeps it and gets none added; the screen resolution goes off all the same.
    AnimationPreviewerSettings own;
    own.Presets.push_back({.Name = "mine"});
    own.UseScreenResolution = true;
    // False does not mean untouched: this same call turns UseScreenResolution off.
    EXPECT_FALSE(own.InitializeIfEmpty());
    ASSERT_EQ(own.Presets.size(), 1u);
    EXPECT_FALSE(own.UseScreenResolution);
}

TEST_F(AnimationPreviewerTest, AFramingIsSavedOnceUnderItsExactNameAndPutsTheCameraBack) {
    const Ref<Camera> camera = MakeCamera();
    AnimationPreviewerSettings settings;
    EXPECT_TRUE(settings.AddCameraPreset("Close", *camera));
    // A refused name, here a duplicate and then an empty one, leaves the list as it was. Names are
    // compared with case, so "close" is a second framing beside "Close".
    EXPECT_FALSE(settings.AddCameraPreset("Close", *camera));
    EXPECT_FALSE(settings.AddCameraPreset("", *camera));
    EXPECT_TRUE(settings.AddCameraPreset("close", *camera));
    EXPECT_EQ(settings.Presets.size(), 2u);
    EXPECT_EQ(settings.GetCameraPreset("nothing"), nullptr);

    // The pose, field of view and projection are moved away from the saved values first, so that
    // the checks below show ApplySettings() putting them back.
    camera->GetTransform().SetPositionAndRotation({-5, 0, 9}, Math::FromEuler(0, -90, 10));
    camera->SetFieldOfView(90);
    camera->SetOrthographic(true);
    settings.GetCameraPreset("Close")->ApplySettings(*camera);
    EXPECT_NEAR(glm::distance(camera->GetTransform().Position(), Vector3(1, 2, 3)), 0, 1e-4);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(camera->GetTransform().Rotation(), Math::FromEuler(20, 30, 0))), 1, 1e-5);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 45);
    EXPECT_FLOAT_EQ(camera->NearClip(), 0.2f);
    EXPECT_FLOAT_EQ(camera->FarClip(), 80);
    EXPECT_FALSE(camera->IsOrthographic());

    settings.RemovePreset("Close");
    // Removing a name that is no longer there does nothing, and "close" survives both calls.
    settings.RemovePreset("Close");
    ASSERT_EQ(settings.Presets.size(), 1u);
    EXPECT_EQ(settings.Presets[0].Name, "close");
}

TEST_F(AnimationPreviewerTest, StoredFramingsAreInEveryLaterFetch) {
    const Ref<Camera> camera = MakeCamera();
    const Shared<AnimationPreviewerSettings> settings = Settings::Fetch<AnimationPreviewerSettings>(true);
    settings->InitializeIfEmpty();
    ASSERT_TRUE(settings->AddCameraPreset("Close", *camera));
    settings->Store();

    const Shared<AnimationPreviewerSettings> again = Settings::Fetch<AnimationPreviewerSettings>(true);
    // Three default framings and the added "Close" make four.
    ASSERT_EQ(again->Presets.size(), 4u);
    const AnimationPreviewerCameraPreset* close = again->GetCameraPreset("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_FLOAT_EQ(close->Fov, 45);
    EXPECT_FLOAT_EQ(close->Near, 0.2f);
    EXPECT_FLOAT_EQ(again->Presets[1].Position.b, 1.05f);
    EXPECT_EQ(again->ResolutionHeight, 1090);
    EXPECT_EQ(again->CaptureName, "Default-Capture");
}

TEST_F(AnimationPreviewerTest, TheCatalogueListsTheArtFoldersByTheirFileNames) {
    // The files hold no real art; their paths are what matters. Names come back in lower case,
    // with the outfit or upgrade taken from the file name: "Tavrin_Gala_model" gives "gala" and
    // "Comet_Upgrade_Deluxe" gives "deluxe".
    const Testing::TempFolder art;
    art.Write("Art/Characters/Tavrin/Outfits/Tavrin_Default_model.txt", "art");
    art.Write("Art/Characters/Tavrin/Outfits/Tavrin_Gala_model.txt", "art");
    art.Write("Art/Characters/Old_Pell/Outfits/Pell_Default_model.txt", "art");
    art.Write("Art/Characters/Bare/readme.txt", "art");
    art.Write("Art/Boards/Comet/Prefabs/Board_Comet_Prefab.txt", "art");
    art.Write("Art/Boards/Comet/Upgrades/Comet_Upgrade_Deluxe.txt", "art");
    art.Write("Art/Boards/Plain/Prefabs/Board_Plain_Prefab.txt", "art");
    DebugContentInjector::SetContentRoot(art.Path());

    // Neither map is built by asking for one entry.
    EXPECT_EQ(AnimPreviewerSelectorHelper::GetCharacterOutfits("tavrin"), nullptr);
    EXPECT_EQ(AnimPreviewerSelectorHelper::GetBoardUpgrades("comet"), nullptr);

    // Asking for a list is what fills the map behind it, so the lookup that returned null above
    // now finds its outfits. "Old_Pell", whose outfit file starts with "Pell" alone, and "Bare",
    // which has no outfits, are not listed.
    EXPECT_EQ(AnimPreviewerSelectorHelper::GetCharactersList(), std::vector<std::string>{"tavrin"});
    ASSERT_NE(AnimPreviewerSelectorHelper::GetCharacterOutfits("tavrin"), nullptr);
    EXPECT_EQ(*AnimPreviewerSelectorHelper::GetCharacterOutfits("tavrin"),
              (std::vector<std::string>{"default", "gala"}));
    EXPECT_EQ(AnimPreviewerSelectorHelper::GetBoardsList(), (std::vector<std::string>{"comet", "plain"}));
    EXPECT_EQ(*AnimPreviewerSelectorHelper::GetBoardUpgrades("comet"), std::vector<std::string>{"deluxe"});
    // A board without upgrades has an empty list, while an unknown or empty name gives null, so a
    // caller has to check for null before dereferencing.
    EXPECT_TRUE(AnimPreviewerSelectorHelper::GetBoardUpgrades("plain")->empty());
    EXPECT_EQ(AnimPreviewerSelectorHelper::GetBoardUpgrades(""), nullptr);
    EXPECT_EQ(AnimPreviewerSelectorHelper::GetBoardUpgrades("zipper"), nullptr);

    // Every folder gets an entry; only a courier of the game's content has an outfit and clips.
    const std::vector<CharacterPreviewData>& entries = AnimPreviewerSelectorHelper::GetAllCharacterPreviewData();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].FolderName, "bare");
    EXPECT_EQ(entries[1].FolderName, "old_pell");
    EXPECT_EQ(entries[0].Config, nullptr);
    EXPECT_TRUE(entries[0].Clips.empty());
    const CharacterPreviewData& tavrin = entries[2];
    ASSERT_NE(tavrin.Config, nullptr);
    ASSERT_EQ(tavrin.Config->Outfits.size(), 2u);
    EXPECT_NE(tavrin.Config->Outfits[1].Photo, nullptr);
    EXPECT_EQ(tavrin.Clips.size(), tavrin.AnimationNames.size());
    // These two lookups ignore the case of the name; the clip lookup further down does not, and
    // gives null for "Tavrin".
    EXPECT_EQ(AnimPreviewerSelectorHelper::GetCharacterConfig("Tavrin"), tavrin.Config);
    EXPECT_EQ(AnimPreviewerSelectorHelper::GetCharacterAnimationsFor("TAVRIN"), tavrin.AnimationNames);
    for (const char* clip : {"run", "jump", "roll", "menu_idle", "stumble"}) {
        EXPECT_NE(std::ranges::find(tavrin.AnimationNames, clip), tavrin.AnimationNames.end()) << clip;
    }
    EXPECT_EQ(AnimPreviewerSelectorHelper::GetCharacterAnimationClip("tavrin", "roll"),
              AnimPreviewerSelectorHelper::GetCharacterAnimationClip("roll"));
    EXPECT_EQ(AnimPreviewerSelectorHelper::GetCharacterAnimationClip("Tavrin", "roll"), nullptr);
}

TEST_F(AnimationPreviewerTest, TheSelectionMovesTheFirstMatchingNameToTheFrontAndStaysThere) {
    const Testing::TempFolder art;
    art.Write("Art/Characters/Tavrin/Outfits/Tavrin_Default_model.txt", "art");
    DebugContentInjector::SetContentRoot(art.Path());
    // The list is copied because later calls reorder the one that the helper keeps.
    const std::vector<std::string> original = AnimPreviewerSelectorHelper::GetAllCharacterAnimations("");
    ASSERT_GT(original.size(), 3u);
    const std::string firstJump =
        *std::ranges::find_if(original, [](const std::string& name) { return name.find("jump") != std::string::npos; });

    const std::vector<std::string>& jumped = AnimPreviewerSelectorHelper::GetAllCharacterAnimations("JUMP");
    EXPECT_EQ(jumped.front(), firstJump);
    EXPECT_EQ(jumped.size(), original.size());
    // Moves add up: after "JUMP", matched without regard to case, the list starts with firstJump,
    // and "run" then puts its own match ahead of it, which leaves firstJump at index 1.
    const std::vector<std::string> runFirst = AnimPreviewerSelectorHelper::GetAllCharacterAnimations("run");
    EXPECT_NE(runFirst.front().find("run"), std::string::npos);
    EXPECT_EQ(runFirst[1], firstJump);
}

TEST_F(AnimationPreviewerTest, FramesCountWholeFramesAndTheTimeWrapsAtTheEnd) {
    const Testing::TempFolder art;
    art.Write("Art/Characters/Tavrin/Outfits/Tavrin_Default_model.txt", "art");
    DebugContentInjector::SetContentRoot(art.Path());
    const Ref<CharacterGraphics> graphics =
        SpawnJson(R"({ "extends": "character_courier" })")->GetComponent<CharacterGraphics>();
    const Ref<AnimPreviewerPlayer> player = SceneObject::Create("player")->AddComponent<AnimPreviewerPlayer>();

    // Before Init() the player has no clip, and these queries answer with false or zero instead of
    // failing.
    EXPECT_FALSE(player->IsPlayable());
    EXPECT_EQ(player->GetTotalFrames(), 0);
    EXPECT_EQ(player->GetCurrentFrame(), 0);
    player->SetAnimationToFrame(3);  // Ignored with no clip.

    auto clip = MakeShared<AnimationClip>();
    clip->SetLength(1);
    clip->SetFrameRate(30);
    player->Init(graphics, clip);
    ASSERT_TRUE(player->IsPlayable());
    // One second at 30 frames a second gives 30 frames, so frame 15 is at 15 / 30 = 0.5 s.
    EXPECT_EQ(player->GetTotalFrames(), 30);
    player->SetAnimationToFrame(15);
    EXPECT_EQ(player->GetCurrentFrame(), 15);
    EXPECT_NEAR(player->GetCurrentTime(), 0.5f, 1e-5);
    // The last slider position is the clip's end, which reads as its start.
    player->SetAnimationToFrame(30);
    EXPECT_EQ(player->GetCurrentFrame(), 0);

    // Paused, frames pass without moving the clip; played, they move it.
    RunFrames(10);
    EXPECT_EQ(player->GetCurrentFrame(), 0);
    // Setting a frame also sets where playback starts: it goes on from frame 3, and so must be
    // past it after three frames of the scene.
    player->SetAnimationToFrame(3);
    player->PlayCharacterAnimation();
    RunFrames(3);
    EXPECT_GT(player->GetCurrentFrame(), 3);
    // Stopping rewinds to frame 0; it is not a pause at the current frame.
    player->StopCharacterAnimation();
    EXPECT_EQ(player->GetCurrentFrame(), 0);

    // Dispose() also has to take the clip off the character's animator, which lives on without the
    // player.
    player->Dispose();
    EXPECT_FALSE(player->IsPlayable());
    EXPECT_EQ(graphics->Animator()->PlayingClip(), nullptr);
}

TEST_F(AnimationPreviewerTest, CaptureFilesAreNumberedOrNamedByTheOverride) {
    const Ref<SceneObject> cameraObject = SceneObject::Create("previewCamera");
    cameraObject->AddComponent<Camera>();
    const Ref<ScreenCaptureController> capture = cameraObject->AddComponent<ScreenCaptureController>();
    // The number is padded to four digits. An override name is used without a number, so frames 0
    // and 7 get the same file name until the override is cleared.
    EXPECT_EQ(capture->FrameFileName(0), "Default-Capture_Frame_0000.png");
    EXPECT_EQ(capture->FrameFileName(29), "Default-Capture_Frame_0029.png");
    capture->OverwriteSetting("tavrin_run", "/tmp", 512, std::nullopt);
    EXPECT_EQ(capture->FrameFileName(0), "tavrin_run.png");
    EXPECT_EQ(capture->FrameFileName(7), "tavrin_run.png");
    capture->ClearOverrideSettings();
    EXPECT_EQ(capture->FrameFileName(1), "Default-Capture_Frame_0001.png");

    const std::vector<std::tuple<int, int, float, float>> sizes = {
        {1920, 1090, 512, 290.6667f}, {512, 512, 512, 512}, {540, 960, 288, 512}, {0, 0, 512, 512}};
    // The longer side becomes 512 and the other keeps the ratio: 1090 * 512 / 1920 = 290.67 and
    // 540 * 512 / 960 = 288. A size of 0 x 0 has no ratio to keep and gets the full square.
    for (const auto& [width, height, shownWidth, shownHeight] : sizes) {
        const Vector2 shown = ScreenCaptureController::PreviewSize(width, height);
        EXPECT_NEAR(shown.x, shownWidth, 1e-3) << width << "x" << height;
        EXPECT_NEAR(shown.y, shownHeight, 1e-3) << width << "x" << height;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
