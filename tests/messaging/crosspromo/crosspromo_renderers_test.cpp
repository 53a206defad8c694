/*
 * Checks how pictures and videos of a creative are loaded and shown, and in which order the loader
 * and the renderers report it. Handlers on their events write text into a list, and the tests
 * compare that list as a whole, so an extra or misplaced event fails as well. Textures and files
 * are ready within the call, while downloads and catalog assets need frames to run. The loader's
 * download tests use a booted game with a backend; the others need only a scene.
 */
#include <gmock/gmock.h>

#include "messaging/crosspromo/creative_image_loader.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "messaging/crosspromo/image_data.h"
#include "messaging/crosspromo/video_data.h"
#include "platform/assets/asset.h"
#include "platform/assets/catalog.h"
#include "platform/assets/files.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/render/bitmap.h"
#include "platform/render/texture.h"
#include "platform/video/video_clip.h"
#include "platform/video/video_player.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/test_backend.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::CrossPromo {
namespace {

using Loaders::ImageLoader;

/// What a renderer told its owner, in order.
struct Heard {
    // The handlers hold the address of this object, so it must stay where it was built for as long
    // as the renderer may raise events.
    explicit Heard(XPRendererBase& renderer) {
        renderer.OnLoaded.Add([this] { said.push_back("loaded"); });
        renderer.OnPlaying.Add([this](bool playing) { said.push_back(playing ? "playing" : "stopped"); });
        renderer.OnError.Add([this](const std::string& message) { said.push_back("error: " + message); });
        renderer.OnReachedPlayEnd.Add([this] { said.push_back("end"); });
    }
    std::vector<std::string> said;
};

class CrossPromoRendererTest : public Testing::SceneFixture {
protected:
    // The renderer does not draw by itself: its rawImage field has to point at the RawImage on the
    // same object.
    Ref<SceneObject> ImageRendererObject() {
        return SpawnJson(R"({ "components": { "RawImage": {}, "ImageXpRenderer": { "rawImage": ".:RawImage" } } })");
    }
    // The render texture is 32 pixels wide and high, so the pixel at 16, 16 that is read later
    // lies in the middle of the picture.
    Ref<SceneObject> VideoRendererObject() {
        return SpawnJson(R"({ "components": { "RawImage": {}, "VideoPlayer": {},
            "VideoXpRenderer": { "rawImage": ".:RawImage", "player": ".:VideoPlayer", "renderTextureSize": 32 } } })");
    }
    // The picture is 4 by 2, so a width of 4 tells it apart from the other textures in these
    // tests. Each call writes the same file again.
    std::string PngFile() {
        Bitmap bitmap(4, 2);
        const std::filesystem::path file = DataFolder() / "creative.png";
        Files::WriteAtomically(file, bitmap.EncodePng());
        return file.string();
    }
};

TEST_F(CrossPromoRendererTest, TheImageLoaderIsReadyAtOnceFromATextureOrAFileAndNamesEveryFailure) {
    const Ref<ImageLoader> loader = Spawn<ImageLoader>();
    std::vector<std::string> heard;
    loader->PrepareCompleted.Add(
        [&](ImageLoader& ready) { heard.push_back("ready " + std::to_string(ready.Texture()->Width())); });
    loader->ErrorReceived.Add([&](const std::string& error) { heard.push_back(error); });

    // With neither a texture nor an address, Prepare reports an error and leaves the loader fit
    // for use.
    loader->Prepare();
    loader->SetTexture(MakeShared<Texture>(8, 8));
    loader->Prepare();
    loader->SetUrl(PngFile());
    EXPECT_EQ(loader->Texture(), nullptr) << "an address forgets the texture";
    loader->Prepare();
    // The file exists and can be read but holds no picture, which leads to the decoding error and
    // not to one about a missing file.
    const std::filesystem::path noise = DataFolder() / "noise.png";
    Files::WriteAtomically(noise, "not a picture");
    loader->SetUrl(noise.string());
    loader->Prepare();
    EXPECT_THAT(heard, testing::ElementsAre(
                           "Both texture and url members are null, can't prepare the player.", "ready 8", "ready 4",
                           "Downloaded content could not be loaded into a texture from url " + noise.string()))
        << "all before Prepare returned";
    EXPECT_EQ(loader->Texture(), nullptr);

    // Nothing of a file is left to cancel: a second Prepare reads it again.
    loader->SetUrl(PngFile());
    loader->Prepare();
    loader->Prepare();
    RunFrames(2);
    // Skips the four events already checked. Two calls give two results and no cancellation, as
    // each read had ended before the next call.
    EXPECT_THAT(std::vector(heard.begin() + 4, heard.end()), testing::ElementsAre("ready 4", "ready 4"));
}

/// The booted game, whose backend serves the campaigns' media.
class CreativeDownload : public Testing::GameFixture {
protected:
    void SetUp() override { Boot(); }

    static std::string Media(const char* name) {
        return std::string(Testing::TestBackend::kApiUrl) + "/v1.0/crosspromo/media/" + name;
    }
};

TEST_F(CreativeDownload, ASecondPrepareCancelsTheRunningDownloadAndAFailedOneSaysSoOnce) {
    const Ref<ImageLoader> loader = Spawn<ImageLoader>();
    std::vector<std::string> heard;
    loader->PrepareCompleted.Add([&](ImageLoader&) { heard.push_back("ready"); });
    loader->ErrorReceived.Add([&](const std::string& error) { heard.push_back(error); });

    loader->SetUrl(Media("xp_orchard_poster.png"));
    loader->Prepare();
    EXPECT_TRUE(heard.empty()) << "a download ends in a later frame";
    loader->Prepare();
    // The first download reports its cancellation, then the second its success. The frames run
    // afterwards would bring out a late event of the cancelled one.
    ASSERT_TRUE(RunUntil([&] { return heard.size() >= 2; }));
    RunFrames(5);
    EXPECT_THAT(heard, testing::ElementsAre("Texture download was canceled.", "ready"));
    EXPECT_GT(loader->Texture()->Width(), 2);

    heard.clear();
    loader->SetUrl(Media("no_such_poster.png"));
    loader->Prepare();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    RunFrames(5);
    ASSERT_EQ(heard.size(), 1u) << testing::PrintToString(heard);
    EXPECT_THAT(heard[0], testing::StartsWith("Failed texture download: "));
    // The address was set anew before this attempt, so the picture of the earlier download does
    // not remain after the failure.
    EXPECT_EQ(loader->Texture(), nullptr);
}

TEST_F(CrossPromoRendererTest, AnImageLoadsWithItsShapeAndNeverPlays) {
    const Ref<SceneObject> object = ImageRendererObject();
    const Ref<ImageXpRenderer> renderer = object->GetComponent<ImageXpRenderer>();
    Heard heard(*renderer);
    renderer->Initialize(MakeShared<ImageDataUrl>(PngFile()));
    // Play is accepted but has no effect on a picture: no "playing" is heard, and both the length
    // and the watched time stay 0.
    renderer->Play();
    EXPECT_THAT(heard.said, testing::ElementsAre("loaded"));
    EXPECT_FALSE(renderer->IsPlaying());
    EXPECT_EQ(object->GetComponent<RawImage>()->GetTexture()->Width(), 4);
    EXPECT_EQ(renderer->XpRendererTimeHelper().VideoLength, 0);
    EXPECT_EQ(renderer->XpRendererTimeHelper().WatchedTime(), 0);

    renderer->Reset();
    EXPECT_EQ(object->GetComponent<RawImage>()->GetTexture(), nullptr);

    // A texture in memory, an asset of the catalogs that is missing, and one that is no picture.
    renderer->Initialize(MakeShared<ImageDataTexture>(MakeShared<Texture>(6, 3)));
    // A texture in memory is shown within Initialize, so no frames are run before this check.
    EXPECT_EQ(object->GetComponent<RawImage>()->GetTexture()->Width(), 6);
    renderer->Initialize(MakeShared<ImageDataAddressable>("no_such_picture"));
    RunFrames(3);
    // This key does exist but leads to a text, so the load succeeds and the renderer itself has to
    // turn the asset down. That gives a different message from the missing key.
    Assets::Register("crosspromo_words", MakeShared<TextAsset>("words"));
    renderer->Initialize(MakeShared<ImageDataAddressable>("crosspromo_words"));
    RunFrames(3);
    EXPECT_THAT(heard.said, testing::ElementsAre("loaded", "loaded",
                                                 "error: Addressable load exception: No asset under the key "
                                                 "no_such_picture. for asset: no_such_picture",
                                                 "error: Could not load addressable id crosspromo_words"));
}

TEST_F(CrossPromoRendererTest, AVideoMeasuresItselfAndItsResetClearsThePictureOfTheLastOne) {
    const Ref<SceneObject> object = VideoRendererObject();
    const Ref<VideoXpRenderer> renderer = object->GetComponent<VideoXpRenderer>();
    Heard heard(*renderer);
    renderer->SetRendererMuted(true);
    renderer->Initialize(MakeShared<VideoDataClip>(Assets::Load<VideoClip>("shop_trailer")));
    // Play comes before the clip is prepared and starts nothing yet.
    renderer->Play();
    EXPECT_FALSE(renderer->IsPlaying()) << "not prepared yet";
    ASSERT_TRUE(RunUntil([&] { return renderer->IsPlaying(); }));
    EXPECT_THAT(heard.said, testing::ElementsAre("playing", "loaded")) << "auto-play starts it as it loads";
    EXPECT_TRUE(renderer->IsMuted());
    EXPECT_EQ(renderer->XpRendererTimeHelper().VideoLength, 4);
    RunSeconds(1.5);
    EXPECT_EQ(renderer->XpRendererTimeHelper().WatchedTime(), 2) << "1.5 s rounds away from zero";

    // The test keeps its own share of the texture, because Reset takes it away from the RawImage
    // and the pixel has to be read afterwards.
    const Shared<Texture> picture = object->GetComponent<RawImage>()->GetTexture();
    ASSERT_TRUE(picture);
    // Full opacity shows that a frame of the video was drawn; after Reset the same pixel must be
    // fully transparent.
    EXPECT_EQ(picture->Pixel(16, 16).a, 255);
    renderer->Reset();
    EXPECT_THAT(heard.said, testing::ElementsAre("playing", "loaded", "stopped"));
    EXPECT_EQ(picture->Pixel(16, 16).a, 0) << "the next video does not start on this one's last picture";
    EXPECT_EQ(object->GetComponent<RawImage>()->GetTexture(), nullptr);

    renderer->Initialize(MakeShared<VideoDataUrl>((DataFolder() / "missing.ogv").string()));
    RunFrames(3);
    // The events from the first video are still in the list, so only the last one is looked at.
    EXPECT_THAT(heard.said.back(), testing::HasSubstr("error: "));
    EXPECT_FALSE(renderer->IsPlaying());
}

// The sign matters: 2.5 becomes 3 and -2.5 becomes -3. Rounding half to even would give 2 and -2,
// and rounding half up would give -2 for the negative one.
TEST(XPRendererTimeHelper, RoundsHalfAwayFromZero) {
    for (const auto [seconds, whole] : {std::pair{2.5, 3}, {-2.5, -3}, {2.4, 2}, {0.0, 0}}) {
        EXPECT_EQ(XPRendererTimeHelper::RoundToInt(seconds), whole) << seconds;
    }
}

}  // namespace
}  // namespace Brantel::CrossPromo
