#include <filesystem>
#include <fstream>

#include "platform/assets/files.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/kept_picture_cache.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "tests/platform/canvas/canvas_fixture.h"
#include "tests/support/offscreen_gl.h"

namespace Brantel {
namespace {

using KeptPictureFile = Testing::CanvasFixture;

KeptPictureCache::Record SmallRecord() {
    KeptPictureCache::Record record{.key = 0x1234, .size = {3, 2}, .opacities = {{7, true}, {9, false}}};
    for (int byte = 0; byte < 3 * 2 * 4; ++byte) {
        record.pixels.push_back(static_cast<std::uint8_t>(byte * 11));
    }
    return record;
}

// A record is read back whole only by the same program and rasteriser at the same size: a file cut anywhere, grown,
// or with any byte changed, is of no use and is not trusted for anything, not even the sprites' opacity.
TEST(KeptPictureCache, ARecordIsReadOnlyWholeUndamagedAndForTheSameProgramAndSize) {
    constexpr std::uint64_t kEnvironment = 0xfeed;
    const KeptPictureCache::Record record = SmallRecord();
    const std::string bytes = KeptPictureCache::Encode(record, kEnvironment);

    const std::optional<KeptPictureCache::Record> read = KeptPictureCache::Decode(bytes, kEnvironment, {3, 2});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->key, record.key);
    EXPECT_EQ(read->size, record.size);
    EXPECT_EQ(read->opacities, record.opacities);
    EXPECT_EQ(read->pixels, record.pixels);

    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(KeptPictureCache::Decode(bytes.substr(0, length), kEnvironment, {3, 2})) << "cut at " << length;
    }
    EXPECT_FALSE(KeptPictureCache::Decode(bytes + '\0', kEnvironment, {3, 2})) << "grown";
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        EXPECT_FALSE(KeptPictureCache::Decode(damaged, kEnvironment, {3, 2})) << "changed at " << at;
    }
    EXPECT_FALSE(KeptPictureCache::Decode(bytes, kEnvironment + 1, {3, 2})) << "another program or rasteriser";
    for (const glm::ivec2& size : {glm::ivec2(2, 3), glm::ivec2(3, 3), glm::ivec2(0, 0), glm::ivec2(-3, -2)}) {
        EXPECT_FALSE(KeptPictureCache::Decode(bytes, kEnvironment, size)) << size.x << " x " << size.y;
    }
    EXPECT_FALSE(KeptPictureCache::Decode("", kEnvironment, {3, 2}));
    EXPECT_FALSE(KeptPictureCache::Decode(std::string(bytes.size(), 'x'), kEnvironment, {3, 2}));
}

TEST(KeptPictureCache, TheFileIsNamedFromTheCanvasButAlwaysInsideTheCacheFolder) {
    const std::filesystem::path folder = KeptPictureCache::PathOf("Splash/backdrop").parent_path();
    for (const char* name : {"../../etc/passwd", "/tmp/elsewhere", "a\nb", ""}) {
        const std::filesystem::path path = KeptPictureCache::PathOf(name);
        EXPECT_EQ(path.parent_path(), folder) << name;
        EXPECT_EQ(path.filename().string().size(), 16 + std::string_view(".picture").size()) << name;
    }
    EXPECT_NE(KeptPictureCache::PathOf("Splash/backdrop"), KeptPictureCache::PathOf("Splash/backdrop2"));
}

/// A kept overlay of two pictures and a solid, each drawn run as a new process would: pictures that nobody has decoded,
/// whose decodings are counted.
class KeptPictureRuns : public Testing::CanvasFixture {
protected:
    struct Run {
        Ref<Canvas> canvas;
        Bitmap shown;
        std::shared_ptr<int> decodes = std::make_shared<int>(0);
        std::vector<Shared<Sprite>> sprites;
    };

    /// The glass picture's colour and the digest of its file; the screen drawn `supersize` times as large.
    Run Start(bool keeps, Color32 glassColor = {40, 200, 40, 128}, std::uint64_t glassDigest = 2, int supersize = 1) {
        if (_last) {
            _last->GetObject().Destroy();
            Step();
        }
        Run run;
        run.canvas = Show(R"("back": {"solid": "#0000ff"},
            "opaque": {"anchor": "bottomLeft", "size": 500, "components": {"Image": {"type": "simple"}}},
            "glass": {"anchor": "topRight", "size": 400, "components": {"Image": {"type": "simple"}}})");
        _last = run.canvas;
        // The same canvas in each run, as a loading screen's backdrop is.
        run.canvas->GetObject().SetName("backdrop");
        const std::tuple<const char*, Color32, std::uint64_t> pictures[] = {{"opaque", {200, 40, 40, 255}, 1},
                                                                            {"glass", glassColor, glassDigest}};
        for (const auto& [name, color, digest] : pictures) {
            auto texture = MakeShared<Texture>(glm::ivec2(16, 16), [decodes = run.decodes, color] {
                ++*decodes;
                return Bitmap(16, 16, color);
            });
            texture->SetSourceDigest(digest);
            run.sprites.push_back(MakeShared<Sprite>(texture));
            Get<Image>(name).SetSprite(run.sprites.back());
        }
        run.canvas->SetKeepsPicture(keeps);
        Step();
        run.shown = Graphics::Capture(supersize);
        return run;
    }

    /// Frames drawn until the first drawing has been read back and written, or not.
    void Settle() {
        for (int frame = 0; frame < 12; ++frame) {
            Step();
            Graphics::RenderFrame();
        }
        Step();
    }

    std::filesystem::path File(const Run& run) const {
        return KeptPictureCache::PathOf(run.canvas->GetObject().Path());
    }

private:
    Ref<Canvas> _last;
};

// The next run shows the kept picture without decoding a picture or drawing the layers, and shows the same pixels as
// one that draws them; each sprite's opacity is known from the record.
TEST_F(KeptPictureRuns, TheNextRunReadsThePictureInsteadOfDrawingItAndShowsTheSame) {
    const Testing::OffscreenGl gl({108, 192});
    const Bitmap drawn = Start(/*keeps=*/false).shown;
    Run first = Start(/*keeps=*/true);
    EXPECT_TRUE(first.shown.pixels == drawn.pixels);
    EXPECT_FALSE(std::filesystem::exists(File(first))) << "not written in the first frame";
    Settle();
    ASSERT_TRUE(std::filesystem::exists(File(first)));

    Run next = Start(/*keeps=*/true);
    EXPECT_EQ(*next.decodes, 0);
    EXPECT_TRUE(next.shown.pixels == drawn.pixels);
    for (const Shared<Sprite>& sprite : next.sprites) {
        EXPECT_TRUE(sprite->KnownOpacity());
    }
    EXPECT_EQ(next.sprites[0]->KnownOpacity(), true);
    EXPECT_EQ(next.sprites[1]->KnownOpacity(), false);
    Graphics::RenderFrame();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_EQ(*next.decodes, 0);

    // What changes after it was read is drawn as ever.
    Get<Image>("back").SetColor(Color::Red());
    Step();
    const Bitmap changed = Graphics::Capture();
    EXPECT_FALSE(changed.pixels == drawn.pixels);
    next.canvas->SetKeepsPicture(false);
    EXPECT_TRUE(changed.pixels == Graphics::Capture().pixels);
}

// Whatever is wrong with the file, the picture is drawn as it would be without one, and the file written anew.
TEST_F(KeptPictureRuns, AChangedPictureOrSizeOrACutOrForeignFileIsDrawnAsWithoutOne) {
    const Testing::OffscreenGl gl({108, 192});
    const std::function<void(const std::filesystem::path&)> spoil[] = {
        [](const std::filesystem::path& file) {
            std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        },
        [](const std::filesystem::path& file) {
            std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
        },
        [](const std::filesystem::path& file) {
            std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
            out.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / 2));
            out.put('\x55');
        },
        [](const std::filesystem::path& file) { Files::WriteAtomically(file, "not a picture at all"); },
        [](const std::filesystem::path& file) {
            // Another program's record, whole and undamaged.
            Files::WriteAtomically(file, KeptPictureCache::Encode(SmallRecord(), 0xfeed));
        },
    };
    for (size_t spoilt = 0; spoilt < std::size(spoil); ++spoilt) {
        SCOPED_TRACE(spoilt);
        const Run first = Start(/*keeps=*/true);
        Settle();
        spoil[spoilt](File(first));
        const Run next = Start(/*keeps=*/true);
        EXPECT_GT(*next.decodes, 0);
        EXPECT_TRUE(next.shown.pixels == first.shown.pixels);
        Settle();
        EXPECT_EQ(*Start(/*keeps=*/true).decodes, 0) << "written anew";
    }

    // A picture whose file changed, though it shows the same colours: its digest is of the file.
    Start(/*keeps=*/true);
    Settle();
    const Color32 otherGlass(240, 240, 40, 128);
    const Run changed = Start(/*keeps=*/true, otherGlass, /*glassDigest=*/3);
    EXPECT_GT(*changed.decodes, 0);
    EXPECT_TRUE(changed.shown.pixels == Start(/*keeps=*/false, otherGlass, 3).shown.pixels);

    // Another size of the target, as a capture larger than the screen draws.
    Start(/*keeps=*/true);
    Settle();
    const Run resized = Start(/*keeps=*/true, {40, 200, 40, 128}, 2, /*supersize=*/2);
    EXPECT_GT(*resized.decodes, 0);
    EXPECT_TRUE(resized.shown.pixels == Start(/*keeps=*/false, {40, 200, 40, 128}, 2, 2).shown.pixels);
}

// A kept picture with no see-through pixel is drawn without blending; one with clear parts lets what lies beneath show
// through them, whether it was just drawn, read back for the file, or read from the file by the next run.
TEST_F(KeptPictureRuns, WhatLiesBeneathAKeptPictureShowsThroughItsClearPartsAlone) {
    const Testing::OffscreenGl gl({108, 192});
    for (const bool covered : {true, false}) {
        SCOPED_TRACE(covered ? "covered" : "with clear parts");
        Ref<SceneObject> screen;
        const auto show = [&](bool keeps) {
            if (screen) {
                screen->Destroy();
                Step();
            }
            Show(fmt::format(R"("under": {{"solid": "#ff00ff"}},
                "kept": {{"components": {{"Canvas": {{"sortingOrder": 1, "keepsPicture": {}}}}},
                          "children": {{ {} "corner": {{"solid": "#00ff00", "anchor": "bottomLeft", "size": 300}}}}}})",
                             keeps, covered ? R"("back": {"solid": "#0000ff"},)" : ""));
            screen = Named("kept").Parent();
            screen->SetName("screen");
            Step();
            return Graphics::Capture();
        };
        const Bitmap drawn = show(/*keeps=*/false);
        EXPECT_TRUE(show(/*keeps=*/true).pixels == drawn.pixels) << "first drawn";
        Settle();
        EXPECT_TRUE(std::filesystem::exists(KeptPictureCache::PathOf(Named("kept").Path())));
        EXPECT_TRUE(Graphics::Capture().pixels == drawn.pixels) << "read back";
        EXPECT_TRUE(show(/*keeps=*/true).pixels == drawn.pixels) << "read from the file";
        screen->Destroy();
        Step();
    }
}

}  // namespace
}  // namespace Brantel
