/*
 * Checks how shop videos load, play, mute the game and answer focus changes and taps. The fixture
 * registers a small widget template inline, and Widget() turns it into a player whose clip is
 * ready. Loading takes frames, so the tests run the frame loop between an action and its check.
 * The last two tests cover sources destroyed while loading and the play button, which drives a
 * cross-promotion renderer instead of the shop widget.
 */
#include <gtest/gtest.h>

#include "app/app_core.h"
#include "app/services/app_life_cycle.h"
#include "core/audio/mixer_controller.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "messaging/crosspromo/video_data.h"
#include "meta/shop/video/video_play_button.h"
#include "meta/shop/video/video_player_data.h"
#include "meta/shop/video/video_player_widget.h"
#include "platform/assets/catalog.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/video/video_clip.h"
#include "platform/video/video_player.h"
#include "presentation/audio/audio_manager.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

class VideoPlayerWidgetTest : public Testing::EconomyFixture {
protected:
    // Returns only after preparation has finished or 60 frames have been spent on it. The check is
    // an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    Ref<VideoPlayerWidget> Widget() {
        const Ref<SceneObject> object = Instantiate(Assets::Load<SceneTemplate>("test_video_widget")->Root());
        const Ref<VideoPlayerWidget> widget = object->GetComponent<VideoPlayerWidget>();
        widget->Initialize(MakeShared<VideoPlayerDataClip>(Assets::Load<VideoClip>("shop_trailer")));
        EXPECT_TRUE(RunUntil([&] { return widget->IsPrepared(); }, 60));
        return widget;
    }

    // The gain of the music group is how the tests see the mute: 0 while a video silences the
    // game, the earlier value otherwise.
    static float MusicGain() {
        return AudioManager::Instance()->MixerController().GetAudioMixerGroup(VovezurMixerGroup::Music)->Gain();
    }

    // Raises the application's focus event by hand, as if the player had left the game or come
    // back.
    static void Focus(bool focused) { AppCore::Instance().LifeCycle()->OnApplicationFocusEvent.Invoke(focused); }

    void SetUp() override {
        EconomyFixture::SetUp();
        // The references name an object and a component: ".:VideoPlayer" is on the root itself,
        // "picture:RawImage" on the child. The widget has to cope with a null videoButton here.
        Catalog::AddInline("test_video_widget", "template", R"({
            "size": [320, 192],
            "components": { "VideoPlayer": {}, "VideoPlayerWidget": { "videoPlayer": ".:VideoPlayer",
                "videoRawImage": "picture:RawImage", "aspectFitter": "picture:AspectFitter", "videoButton": null } },
            "children": { "picture": { "components": { "RawImage": {}, "AspectFitter": {} } } } })");
    }
};

TEST_F(VideoPlayerWidgetTest, AVideoSilencesTheGameWhilePlayingAndFocusResumesOnlyAStartedOne) {
    const float sound = MusicGain();
    // Without audible music to begin with, the later check for silence would pass without proving
    // anything.
    ASSERT_GT(sound, 0.0f);
    const Ref<VideoPlayerWidget> started = Widget();
    // Prepared just like the other one but never played, so it shows that regaining focus does not
    // start every ready video.
    const Ref<VideoPlayerWidget> untouched = Widget();
    started->PlayVideo();
    RunFrames(10);
    ASSERT_TRUE(started->IsPlaying());
    // The frame number has moved on, so the video is really running and not merely flagged as
    // playing.
    ASSERT_GT(started->Frame(), 0);
    RunFrames(2);
    EXPECT_EQ(MusicGain(), 0.0f) << "the game is silent while a video plays";

    Focus(false);
    RunFrames(2);
    EXPECT_FALSE(started->IsPlaying());
    EXPECT_EQ(MusicGain(), sound) << "the mute goes with the focus";

    Focus(true);
    RunFrames(2);
    EXPECT_TRUE(started->IsPlaying());
    EXPECT_FALSE(untouched->IsPlaying()) << "a video that had not started stays still";
    started->StopVideo();
    RunFrames(2);
    // Stopping gives the sound back as well, not only the loss of focus.
    EXPECT_EQ(MusicGain(), sound);
}

TEST_F(VideoPlayerWidgetTest, AnOverriddenMuteHoldsWhateverTheSettingsSay) {
    const Ref<VideoPlayerWidget> widget = Widget();
    const bool bySettings = widget->IsMuted();
    // Starts with the opposite of the settings, so the first override has to change something.
    // With settings that say unmuted the sequence is true, false, true, false; each value must
    // replace the one before it.
    for (const bool forced : {!bySettings, bySettings, true, false}) {
        widget->OverrideIsMuted(forced);
        EXPECT_EQ(widget->IsMuted(), forced);
    }
}

// A clip by its address is held by the source's loader until the source is destroyed; one destroyed before its clip
// arrives never reports ready.
TEST_F(VideoPlayerWidgetTest, AnAddressedClipLoadsThroughItsLoaderAndADestroyedSourceStaysQuiet) {
    const Ref<SceneObject> object = Instantiate(Assets::Load<SceneTemplate>("test_video_widget")->Root());
    const Ref<VideoPlayerWidget> widget = object->GetComponent<VideoPlayerWidget>();
    widget->Initialize(MakeShared<VideoPlayerDataAddressable>("shop_trailer"));
    EXPECT_TRUE(RunUntil([&] { return widget->IsPrepared(); }, 60));

    int ready = 0;
    const auto source = MakeShared<VideoPlayerDataAddressable>("shop_trailer");
    const Ref<SceneObject> other = Instantiate(Assets::Load<SceneTemplate>("test_video_widget")->Root());
    // Handed to the player directly, without a widget, so the callback belongs to the test. No
    // frame runs before the source is destroyed on the next line.
    source->PreparePlayer(other->GetComponent<VideoPlayer>(), [&] { ++ready; });
    source->Destroy();
    // Gives the load time to finish; a callback that was still attached would raise the count
    // here.
    RunFrames(30);
    EXPECT_EQ(ready, 0);
}

// Taps while the renderer still loads keep waiting: the video starts once it has loaded, however often it was tapped.
TEST_F(VideoPlayerWidgetTest, TapsOnAPlayButtonWhileItsVideoLoadsStartItOnceLoaded) {
    // With autoPlay off, only the taps can start the video.
    Catalog::AddInline("test_video_play_button", "template", R"({ "components": { "RawImage": {}, "VideoPlayer": {},
            "VideoXpRenderer": { "rawImage": ".:RawImage", "player": ".:VideoPlayer", "renderTextureSize": 32,
                "autoPlay": false },
            "SimpleButton": {}, "VideoPlayerPlayButtonWidget": { "renderer": ".:VideoXpRenderer",
                "playButton": ".:SimpleButton", "playIcon": "icon", "previewContainer": "preview" } },
            "children": { "icon": {}, "preview": {} } })");
    // Two taps are the telling case: if each one toggled the wish to play, the second would cancel
    // the first and the video would never start.
    for (const int taps : {1, 2, 3}) {
        const Ref<SceneObject> object = Instantiate(Assets::Load<SceneTemplate>("test_video_play_button")->Root());
        const Ref<CrossPromo::VideoXpRenderer> renderer = object->GetComponent<CrossPromo::VideoXpRenderer>();
        renderer->Initialize(MakeShared<CrossPromo::VideoDataClip>(Assets::Load<VideoClip>("shop_trailer")));
        const Ref<SimpleButton> button = object->GetComponent<SimpleButton>();
        for (int tap = 0; tap < taps; ++tap)
            button->OnClick.Invoke();
        // No frame has run since Initialize, so all the taps fell into the loading time.
        ASSERT_FALSE(renderer->IsPlaying()) << "still loading";
        EXPECT_TRUE(RunUntil([&] { return renderer->IsPlaying(); }, 60)) << taps << " taps";
        EXPECT_FALSE(object->Find("icon")->IsActiveSelf());

        // The pause takes effect within the tap itself, and the icon returns with it, without
        // waiting for a frame.
        button->OnClick.Invoke();
        EXPECT_FALSE(renderer->IsPlaying()) << "a tap while it plays pauses";
        EXPECT_TRUE(object->Find("icon")->IsActiveSelf());
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
