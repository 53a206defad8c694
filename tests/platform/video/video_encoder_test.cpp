#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/base/errors.h"
#include "platform/render/bitmap.h"
#include "platform/video/video_decoder.h"
#include "platform/video/video_encoder.h"
#include "tests/support/temp_folder.h"

namespace Brantel {
namespace {

using Testing::TempFolder;

constexpr int kWidth = 90;
constexpr int kHeight = 50;

std::shared_ptr<const std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::make_shared<const std::string>(bytes.str());
}

/// Red below and blue above, with a green bar that moves right by a few pixels a frame.
Bitmap Picture(int frame) {
    Bitmap picture(kWidth, kHeight, Color32{200, 30, 30, 255});
    for (int y = kHeight / 2; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            picture.At(x, y) = Color32{30, 30, 200, 255};
    }
    for (int y = 0; y < kHeight; ++y) {
        for (int x = frame * 4; x < frame * 4 + 8 && x < kWidth; ++x)
            picture.At(x, y) = Color32{30, 220, 30, 255};
    }
    return picture;
}

const std::uint8_t* PixelOf(std::span<const std::uint8_t> pixels, int x, int y) {
    return pixels.data() + (static_cast<size_t>(y) * kWidth + x) * 4;
}

TEST(VideoEncoderTest, WhatItWritesDecodesToTheSamePicturesInTheSameOrderAndRate) {
    const TempFolder folder;
    const auto file = folder / "clips" / "moving.ogv";
    VideoEncoder encoder(file, {.width = kWidth, .height = kHeight, .framesPerSecond = 30, .bitsPerSecond = 2'000'000});
    constexpr int kFrames = 12;
    for (int frame = 0; frame < kFrames; ++frame)
        encoder.AddFrame(Picture(frame));
    encoder.Finish();
    EXPECT_EQ(encoder.FrameCount(), kFrames);

    VideoDecoder decoder(ReadWhole(file));
    EXPECT_EQ(decoder.Width(), kWidth);
    EXPECT_EQ(decoder.Height(), kHeight);
    EXPECT_DOUBLE_EQ(decoder.FramesPerSecond(), 30);
    int decoded = 0;
    while (decoder.DecodeNext()) {
        // Bottom rows stay red and top rows blue, so nothing came out upside down; the bar is where it was drawn.
        const std::uint8_t* bottom = PixelOf(decoder.Pixels(), kWidth - 2, 2);
        const std::uint8_t* top = PixelOf(decoder.Pixels(), kWidth - 2, kHeight - 3);
        const std::uint8_t* bar = PixelOf(decoder.Pixels(), decoded * 4 + 4, kHeight / 4);
        EXPECT_GT(bottom[0], bottom[2] + 100) << "frame " << decoded;
        EXPECT_GT(top[2], top[0] + 100) << "frame " << decoded;
        EXPECT_GT(bar[1], bar[0] + 100) << "frame " << decoded;
        ++decoded;
    }
    EXPECT_EQ(decoded, kFrames);
}

TEST(VideoEncoderTest, BadSettingsAndPicturesAreRefusedAndAnUnfinishedFileIsRemoved) {
    const TempFolder folder;
    EXPECT_THROW(VideoEncoder(folder / "a.ogv", {.width = 0, .height = 10}), ArgumentException);
    EXPECT_THROW(VideoEncoder(folder / "b.ogv", {.width = 10, .height = 10, .framesPerSecond = 0}), ArgumentException);
    EXPECT_THROW(VideoEncoder(folder.Path(), {.width = 16, .height = 16}), IOException);

    const auto file = folder / "c.ogv";
    {
        VideoEncoder encoder(file, {.width = kWidth, .height = kHeight});
        EXPECT_THROW(encoder.AddFrame(Bitmap(kWidth + 1, kHeight)), ArgumentException);
        encoder.AddFrame(Picture(0));
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace Brantel
