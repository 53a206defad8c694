#include "meta/photo_mode/photo_mode_backgrounds.h"

#include <gtest/gtest.h>

#include "meta/photo_mode/input_config.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/scene_object.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Vovezur {
namespace {

/// Only what the background manager asks of photo mode: the shadows, the courier's input and the set's root.
class BackdropSystem final : public Object, public IPhotomodeSystem {
public:
    explicit BackdropSystem(Ref<Transform> root) : _root(root) {}

    const Log& Logger() const override { return _log; }
    PhotoModeAnimationKey CurrentRequestedAnimation() const override { return {}; }
    bool IsAR() const override { return false; }
    int RecordWidth() const override { return 0; }
    int RecordHeight() const override { return 0; }
    int RecordFrameRate() const override { return 0; }
    bool RecordMatchFramerate() const override { return false; }
    // Reads back the flag that ToggleDropShadows writes, so the manager and the tests see the same
    // state.
    bool ShadowsActive() const override { return shadows; }
    Ref<ArOcclusionManager> OcclusionManager() const override { return nullptr; }
    const std::vector<PhotoModeAnimation>& SharedAnimations() const override { return _animations; }
    // Dereferences the pointer unchecked, so it may be called only once the fixture's Start has
    // filled it.
    PhotoModeBackgroundManager& BackgroundManager() override { return *manager; }
    bool TutorialAlreadyCompleted() const override { return false; }
    bool IsRecording() const override { return false; }
    float RecordingDuration() const override { return 0; }
    Ref<Camera> BackgroundCamera() const override { return nullptr; }
    void SetBackgroundCamera(Ref<Camera>) override {}
    float MaxRecordingDuration() const override { return 0; }
    void SpawnCharacter() override {}
    void ToggleARMode(bool) override {}
    void PlayAnimationID(PhotoModeAnimationKey) override {}
    void ReloadCharacter(CharacterOutfitIdentifier, Listener<>, Listener<>) override {}
    void SetCameraActive(bool) override {}
    void LogFunnel(int) override {}
    void SetInputStrategy(const Shared<InputConfig>& config) override { input = config; }
    void SetInputActive(bool) override {}
    void ToggleDropShadows(bool active) override { shadows = active; }
    Ref<Transform> Get3DBackgroundRoot() const override { return _root; }
    void SetCharacterActive(bool) override {}
    bool TryRaycast(Pose&) override { return false; }
    void MoveCharacterToPose(const Pose&) override {}
    bool IsCameraTooClose() override { return false; }
    void SetSubsystemsActive(bool) override {}
    Ref<BasePhotomodeStrategy> CurrentStrategy() const override { return nullptr; }
    // The return type is a reference, so there is no null to hand back; throwing makes an
    // unexpected call fail loudly.
    PhotoModeCapture& Capture() override { throw InvalidOperationException("no capture here"); }

    bool shadows = true;
    Shared<InputConfig> input;
    // Filled after construction, because the manager's own constructor takes this system as an
    // argument.
    std::unique_ptr<PhotoModeBackgroundManager> manager;

private:
    Log _log;
    Ref<Transform> _root;
    std::vector<PhotoModeAnimation> _animations;
};

class PhotoModeBackgroundsTest : public Testing::SceneFixture {
protected:
    /// Draws what the manager asks for on a picture, as the main view does.
    void Start(const PhotomodeBackgroundConfig& config) {
        // The manager has to exist before the listener can be added to it, and a test's config
        // must be complete by this point.
        _system.manager = std::make_unique<PhotoModeBackgroundManager>(_system, config);
        _system.manager->OnApplyBackground.Add(
            &_system, [this](PhotomodeBackgroundItem* item) { item->ApplyBackground(*_picture, *_system.manager); });
    }
    PhotoModeBackgroundManager& Manager() { return *_system.manager; }

    // Each item gets an input config of its own. Prefab3D stays unset, so a test that wants a set
    // in the scene adds it itself.
    static PhotomodeBackgroundPrefab Prefab(std::string key, bool isDefault) {
        PhotomodeBackgroundPrefab prefab;
        prefab.AnalyticsKey = std::move(key);
        prefab.IsDefault = isDefault;
        prefab.Input = MakeShared<InputConfig>();
        return prefab;
    }

    Ref<Image> _picture = Spawn<Image>("picture");
    Ref<SceneObject> _sets = SceneObject::Create("sets");
    // Declared after _sets because members are initialised in order of declaration and this one
    // takes the transform of _sets.
    BackdropSystem _system{&_sets->GetTransform()};
};

// Without a default there is nothing to put back: asking for it gives none rather than following a null item.
TEST_F(PhotoModeBackgroundsTest, WithoutADefaultNothingIsAppliedAndNothingCanBePutBack) {
    PhotomodeBackgroundConfig config;
    config.PrefabItems = {Prefab("railway", false)};
    config.ColourItems = {{.Colour = Color(1, 0, 0)}};
    Start(config);
    Manager().LoadDefaultBackground();
    EXPECT_EQ(Manager().SelectedItem(), nullptr);
    EXPECT_EQ(Manager().DefaultItem(), nullptr);
    EXPECT_EQ(Manager().GetPreviousSelectedOrDefaultItem(), nullptr);
    EXPECT_EQ(Manager().GetAnalyticsKey(), "");

    // Starts as true so that the check below passes only if the callback really ran and reported
    // false for the null item.
    bool heard = true;
    Manager().ApplyBackground(nullptr, {&_system, [&](bool loaded) { heard = loaded; }});
    EXPECT_FALSE(heard);
}

TEST_F(PhotoModeBackgroundsTest, TheFirstDefaultIsAppliedAndAColourDropsTheShadows) {
    PhotomodeBackgroundConfig config;
    // Two items claim to be the default; "studio" comes first and must win over "stars".
    config.PrefabItems = {Prefab("railway", false), Prefab("studio", true), Prefab("stars", true)};
    const Ref<SceneObject> podium = SceneObject::Create("podium");
    config.PrefabItems[1].Prefab3D = podium;
    config.ColourItems = {{.Colour = Color(0, 1, 0)}};
    config.ColourInputConfig = MakeShared<InputConfig>();
    Start(config);
    // The gallery first, then the sets, then the colours.
    ASSERT_EQ(Manager().BackgroundItems().size(), 5u);
    EXPECT_EQ(Manager().BackgroundItems()[0]->GetAnalyticsKey(), "cameraRoll");

    Manager().LoadDefaultBackground();
    EXPECT_EQ(Manager().GetAnalyticsKey(), "studio");
    EXPECT_EQ(Manager().DefaultItem(), Manager().BackgroundItems()[2].get());
    // The podium belongs to "studio" alone, so one child under the root shows that its set was put
    // in the scene.
    EXPECT_EQ(_sets->ChildCount(), 1);

    PhotomodeBackgroundItem* colour = Manager().BackgroundItems()[4].get();
    Manager().ApplyBackground(colour);
    EXPECT_EQ(Manager().SelectedItem(), colour);
    EXPECT_FALSE(_system.shadows);
    EXPECT_EQ(_system.input, config.ColourInputConfig);
    EXPECT_EQ(_picture->GetColor(), Color(0, 1, 0));
    // Frames run before the children are counted, so the set is not required to vanish within the
    // ApplyBackground call itself.
    RunFrames();
    EXPECT_EQ(_sets->ChildCount(), 0) << "the studio's set goes with it";
    // The colour before can be put back.
    EXPECT_EQ(Manager().GetPreviousSelectedOrDefaultItem(), Manager().DefaultItem());

    // Going on to "railway" brings the shadows back and moves the remembered item along by one:
    // after studio, colour and railway, the previous one is the colour and no longer the default.
    Manager().ApplyBackground(Manager().BackgroundItems()[1].get());
    EXPECT_TRUE(_system.shadows);
    EXPECT_EQ(Manager().GetPreviousSelectedOrDefaultItem(), colour);
}

TEST_F(PhotoModeBackgroundsTest, OnlyAnInteractableSelectionLetsThePictureBeAdjusted) {
    PhotomodeBackgroundConfig config;
    config.PrefabItems = {Prefab("studio", true)};
    Start(config);
    Manager().LoadDefaultBackground();
    std::vector<bool> heard;
    // Added after the default is loaded, so the list holds only what the two calls below send.
    Manager().OnToggleInteraction.Add(&_system, [&](bool enabled) { heard.push_back(enabled); });
    Manager().ToggleInteraction(true);
    Manager().ToggleInteraction(false);
    // Both calls are announced, but the request for true arrives as false because the selected
    // "studio" item is not interactable.
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace Brantel::Vovezur
