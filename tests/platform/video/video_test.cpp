/*
 * Tests the clip, decoder and player on a baked trailer of 80 pictures at 20 a second, which lasts
 * 4 seconds. The decoder is stepped by hand, while the player is prepared, played and then moved
 * on by running frames. Results of the player arrive through its events, so the tests count those
 * next to its state.
 */
#include <gmock/gmock.h>

#include "platform/assets/catalog.h"
#include "platform/base/errors.h"
#include "platform/render/texture.h"
#include "platform/scene/frame_time.h"
#include "platform/video/video_clip.h"
#include "platform/video/video_decoder.h"
#include "platform/video/video_player.h"
#include "tests/support/scene_fixture.h"

namespace Brantel {
namespace {

using Testing::SceneFixture;

class VideoTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        clip = Assets::Load<VideoClip>("shop_trailer");
    }

    Shared<VideoClip> clip;
};

TEST_F(VideoTest, TheBakedTrailerDecodesEveryPictureAndARewindStartsItAgain) {
    EXPECT_EQ(clip->Width(), 320);
    EXPECT_EQ(clip->Height(), 192);
    EXPECT_DOUBLE_EQ(clip->FramesPerSecond(), 20);

    VideoDecoder decoder(clip->Bytes());
    ASSERT_TRUE(decoder.DecodeNext());
    // The pixels are copied because the comparisons come after further pictures have been decoded.
    const std::vector<uint8_t> first(decoder.Pixels().begin(), decoder.Pixels().end());
    // Rows come bottom first: the last row is the sky's top, light blue.
    const uint8_t* top = first.data() + (static_cast<size_t>(191) * 320) * 4;
    EXPECT_GT(top[2], 200);
    EXPECT_GT(top[2], top[0]);
    EXPECT_EQ(top[3], 255);

    int pictures = 1;
    std::vector<uint8_t> middle;
    while (decoder.DecodeNext()) {
        // The first picture was decoded before the loop and the count starts at 1, so this keeps
        // the 40th.
        if (++pictures == 40) middle.assign(decoder.Pixels().begin(), decoder.Pixels().end());
    }
    EXPECT_EQ(pictures, 80);
    EXPECT_NE(middle, first);

    decoder.Rewind();
    EXPECT_EQ(decoder.FrameIndex(), 0);
    ASSERT_TRUE(decoder.DecodeNext());
    EXPECT_TRUE(std::ranges::equal(decoder.Pixels(), first));
}

TEST_F(VideoTest, BytesThatHoldNoTheoraTrackAreRefused) {
    const std::string whole = *clip->Bytes();
    // The cases are no bytes, bytes that only begin like an Ogg page, and the real file cut off
    // after 60 bytes.
    for (const std::string& bytes : {std::string(), std::string("OggS and nothing more"), whole.substr(0, 60)}) {
        EXPECT_THROW(VideoClip::FromBytes(bytes), InvalidDataException) << bytes.size() << " bytes";
    }
}

TEST_F(VideoTest, APlayerPlaysOnUnscaledTimeIntoItsTargetAndStopsAtTheEnd) {
    const Ref<VideoPlayer> player = Spawn<VideoPlayer>();
    const auto target = MakeShared<Texture>(64, 64);
    player->SetClip(clip);
    player->SetTargetTexture(target);
    int prepared = 0;
    int ended = 0;
    player->PrepareCompleted.Add([&] { ++prepared; });
    player->LoopPointReached.Add([&] { ++ended; });

    // Asked to play before it is prepared, it starts once it is.
    player->Prepare();
    player->Play();
    EXPECT_FALSE(player->IsPrepared());
    RunFrames();
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->LengthSeconds(), 4.0) << "80 pictures at 20 a second";
    EXPECT_EQ(player->VideoTexture(), target);
    // One pixel of the top row is opaque, so the first picture has been drawn into the target by
    // now.
    EXPECT_EQ(target->Pixel(0, 63).a, 255);

    // With the scale at 0 scaled time stands still, so the player can only advance on unscaled
    // time. The scale is shared and is set back at the end.
    FrameTime::SetScale(0.0f);
    RunSeconds(2.0);
    // Two seconds at 20 a second give frame 40; the margin allows for how frames fall against the
    // clock.
    EXPECT_NEAR(static_cast<double>(player->Frame()), 40, 2);
    EXPECT_EQ(ended, 0);
    // In all 4.5 seconds have now run, past the end at 4, and without looping the player stops
    // there.
    RunSeconds(2.5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player->IsPlaying());

    // A looping player goes on from the start; a stop goes back to the first picture.
    player->SetLooping(true);
    player->Play();
    RunSeconds(5.0);
    // Five seconds from the start pass the end once, so the count goes from 1 to 2.
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 0);
    FrameTime::SetScale(1.0f);
}

TEST_F(VideoTest, AFileThatCannotBeReadLeavesThePlayerUnprepared) {
    const Ref<VideoPlayer> player = Spawn<VideoPlayer>();
    player->SetSource(VideoSource::Url);
    player->SetUrl("file:///nowhere/trailer.ogv");
    int prepared = 0;
    std::vector<std::string> errors;
    player->PrepareCompleted.Add([&] {
        // The check sits inside the callback because afterwards the order of the two events could
        // no longer be seen.
        ++prepared;
        EXPECT_EQ(errors.size(), 1u) << "the error comes first";
    });
    player->ErrorReceived.Add([&](const std::string& error) { errors.push_back(error); });
    player->Prepare();
    player->Play();
    RunFrames(3);
    // Preparing completes even when it fails, so a listener has to ask IsPrepared to know whether
    // there is something to play.
    EXPECT_EQ(prepared, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("nowhere"));
    EXPECT_EQ(player->LengthSeconds(), 0);
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->VideoTexture(), nullptr);
}

}  // namespace
}  // namespace Brantel
