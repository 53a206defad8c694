/*
 * Encodes small drawn pictures and tones into Ogg files, then reads them back with the decoder, a
 * sound reader and a page parser built on libogg. The helpers make input whose colours, position
 * and pitch can still be recognised after lossy coding, so the tests compare with margins and not
 * byte for byte. An encoder takes pictures and sound in turn and must be finished before its file
 * is read; one destroyed earlier removes its file.
 */
#include <gmock/gmock.h>
#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

#include "platform/base/errors.h"
#include "platform/render/bitmap.h"
#include "platform/video/video_decoder.h"
#include "platform/video/video_encoder.h"
#include "tests/support/temp_folder.h"
#include "tests/support/video_sound.h"

namespace Brantel {
namespace {

using Testing::TempFolder;

// Theora codes whole blocks of 16 by 16 pixels, and neither side is a multiple of 16. The size
// read back therefore also shows that the padding is cropped away.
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
    // Row 0 is the bottom row, so the rows from 25 up are the upper half.
    for (int y = kHeight / 2; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            picture.At(x, y) = Color32{30, 30, 200, 255};
    }
    for (int y = 0; y < kHeight; ++y) {
        // The bar is 8 pixels wide and moves 4 a frame: frame 11 covers columns 44 to 51. The
        // second condition cuts it off at the right edge.
        for (int x = frame * 4; x < frame * 4 + 8 && x < kWidth; ++x)
            picture.At(x, y) = Color32{30, 220, 30, 255};
    }
    return picture;
}

/// A tone for each channel, the left one lower, at half of full scale.
std::vector<float> Tones(int64_t firstFrame, int frames, int sampleRate) {
    constexpr double kLeftHertz = 300, kRightHertz = 600;
    std::vector<float> samples;
    // Time is counted from the start of the track and not of the call, so blocks made one after
    // the other join without a jump in the wave.
    for (int64_t frame = firstFrame; frame < firstFrame + frames; ++frame) {
        const double seconds = static_cast<double>(frame) / sampleRate;
        samples.push_back(static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * kLeftHertz * seconds)));
        // Samples are interleaved, left then right, so the result holds twice as many floats as
        // frames.
        samples.push_back(static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * kRightHertz * seconds)));
    }
    return samples;
}

/// The time that each page of pictures or sound ends at, in the order of the file; header pages are left out.
std::vector<double> PageTimes(const std::string& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The whole file goes into the sync buffer at once, so the loop below never has to feed it
    // more.
    std::memcpy(ogg_sync_buffer(&sync, static_cast<long>(bytes.size())), bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    std::map<int, ogg_stream_state> streams;
    std::map<int, double> sampleRates;
    th_info info;
    th_info_init(&info);
    th_comment comment;
    th_comment_init(&comment);
    th_setup_info* setup = nullptr;
    int videoSerial = -1;
    std::vector<double> times;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        const int serial = ogg_page_serialno(&page);
        // Each track starts with a page marked as its beginning, and its stream state must be set
        // up before a page can be put in.
        if (ogg_page_bos(&page)) ogg_stream_init(&streams[serial], serial);
        ogg_stream_pagein(&streams[serial], &page);
        ogg_packet packet;
        while (ogg_stream_packetout(&streams[serial], &packet) == 1) {
            // A Theora identification packet starts with the byte 0x80 and the word theora; from
            // then on the page's serial number marks the picture track.
            if (packet.bytes > 7 && packet.packet[0] == 0x80 && std::memcmp(packet.packet + 1, "theora", 6) == 0) {
                videoSerial = serial;
            }
            // Theora header packets have the top bit of their first byte set and data packets do
            // not. The headers fill info, which holds the keyframe shift and frame rate used
            // below.
            if (serial == videoSerial && (packet.packet[0] & 0x80) != 0)
                th_decode_headerin(&info, &comment, &setup, &packet);
            if (packet.bytes > 16 && packet.packet[0] == 0x01 && std::memcmp(packet.packet + 1, "vorbis", 6) == 0) {
                uint32_t rate = 0;
                // The sample rate follows the packet type and the word vorbis (7 bytes), the
                // version (4) and the channel count (1), so it starts at byte 12.
                std::memcpy(&rate, packet.packet + 12, sizeof(rate));
                sampleRates[serial] = rate;
            }
        }
        const ogg_int64_t granule = ogg_page_granulepos(&page);
        // Header pages carry position 0, and a page on which no packet ends carries -1; neither
        // has an end time.
        if (granule <= 0) continue;
        if (serial == videoSerial) {
            const int shift = info.keyframe_granule_shift;
            // A Theora position holds the keyframe's number in the upper bits and the frames since
            // it in the lower ones. With a shift of 6, 650 is 10 * 64 + 10, so 20 frames, or 0.667
            // seconds at 30 a second.
            const double frames = static_cast<double>((granule >> shift) + (granule & ((1 << shift) - 1)));
            times.push_back(frames * info.fps_denominator / info.fps_numerator);
        } else {
            // A Vorbis position counts sample frames: 72000 at 48000 Hz is 1.5 seconds. The lookup
            // throws for a track whose header was not seen.
            times.push_back(static_cast<double>(granule) / sampleRates.at(serial));
        }
    }
    for (auto& [serial, stream] : streams)
        ogg_stream_clear(&stream);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    ogg_sync_clear(&sync);
    return times;
}

// Pixels are 4 bytes each in rows of kWidth, so column 88 of row 2 starts at byte (2 * 90 + 88) *
// 4 = 1072.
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
        // The sample lies in the middle of the bar, at column 48 for frame 11, so a picture
        // missing or out of order would show red here. Column 88, used above, is never reached by
        // the bar in 12 frames.
        const std::uint8_t* bar = PixelOf(decoder.Pixels(), decoded * 4 + 4, kHeight / 4);
        EXPECT_GT(bottom[0], bottom[2] + 100) << "frame " << decoded;
        EXPECT_GT(top[2], top[0] + 100) << "frame " << decoded;
        EXPECT_GT(bar[1], bar[0] + 100) << "frame " << decoded;
        ++decoded;
    }
    EXPECT_EQ(decoded, kFrames);
}

TEST(VideoEncoderTest, WithSoundTheFileHoldsAVorbisTrackAsLongAsThePicturesLaidOutInTimeOrder) {
    const TempFolder folder;
    const auto file = folder / "sound.ogv";
    constexpr int kRate = 48'000;
    constexpr int kFrames = 90;
    constexpr int kSamplesPerFrame = kRate / 30;
    VideoEncoder encoder(file, {.width = kWidth,
                                .height = kHeight,
                                .framesPerSecond = 30,
                                .bitsPerSecond = 2'000'000,
                                .audioSampleRate = kRate,
                                .audioChannels = 2});
    for (int frame = 0; frame < kFrames; ++frame) {
        // The bar's frame wraps at 20 because at frame 19 it ends at column 83; later ones would
        // soon push it out of the picture.
        encoder.AddFrame(Picture(frame % 20));
        encoder.AddAudio(Tones(static_cast<int64_t>(frame) * kSamplesPerFrame, kSamplesPerFrame, kRate));
    }
    // Three samples do not divide into two channels. The refused call adds nothing, as the count
    // after Finish shows.
    EXPECT_THROW(encoder.AddAudio(std::vector<float>(3)), ArgumentException) << "half a frame of stereo";
    encoder.Finish();
    EXPECT_EQ(encoder.AudioFrameCount(), static_cast<int64_t>(kFrames) * kSamplesPerFrame);

    const auto bytes = ReadWhole(file);
    VideoDecoder decoder(bytes);
    int pictures = 0;
    while (decoder.DecodeNext())
        ++pictures;
    EXPECT_EQ(pictures, kFrames) << "the picture track reads as before";

    const std::optional<Testing::VideoSound> sound = Testing::ReadVideoSound(*bytes);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->sampleRate, kRate);
    EXPECT_EQ(sound->channels, 2);
    // 90 pictures with 1600 sample frames each make 144000, which is 3 seconds at 48000 Hz.
    EXPECT_NEAR(sound->Seconds(), 3.0, 0.001);
    // Left and right keep their own tones and their level.
    EXPECT_NEAR(sound->CrossingsPerSecond(0, 0.5, 2.5), 300, 3);
    EXPECT_NEAR(sound->CrossingsPerSecond(1, 0.5, 2.5), 600, 3);
    // The level of a sine is its peak divided by the square root of 2, here about 0.354.
    EXPECT_NEAR(sound->Level(0, 0.5, 2.5), 0.5 / std::numbers::sqrt2, 0.03);

    // A player reads the file front to back, so no page may come long after the pages of the other track.
    const std::vector<double> times = PageTimes(*bytes);
    ASSERT_GT(times.size(), 6u);
    double latest = 0;
    for (size_t index = 0; index < times.size(); ++index) {
        // A page may end at most 0.6 seconds before the latest end seen so far: after a page
        // ending at 2.0, one at 1.5 passes and one at 1.3 fails.
        EXPECT_GT(times[index], latest - 0.6) << "page " << index;
        latest = std::max(latest, times[index]);
    }
    EXPECT_NEAR(latest, 3.0, 0.05);
}

TEST(VideoEncoderTest, BadSettingsAndPicturesAreRefusedAndAnUnfinishedFileIsRemoved) {
    const TempFolder folder;
    EXPECT_THROW(VideoEncoder(folder / "a.ogv", {.width = 0, .height = 10}), ArgumentException);
    EXPECT_THROW(VideoEncoder(folder / "b.ogv", {.width = 10, .height = 10, .framesPerSecond = 0}), ArgumentException);
    // The path is the folder itself, which cannot be opened as a file, so the settings pass and
    // the opening fails.
    EXPECT_THROW(VideoEncoder(folder.Path(), {.width = 16, .height = 16}), IOException);
    // In turn: a negative rate, no channels, too many channels and too high a rate.
    for (const auto& [rate, channels] : {std::pair{-1, 2}, {48'000, 0}, {48'000, 9}, {1'000'000, 2}}) {
        EXPECT_THROW(VideoEncoder(folder / "d.ogv",
                                  {.width = 16, .height = 16, .audioSampleRate = rate, .audioChannels = channels}),
                     ArgumentException)
            << rate << " Hz, " << channels << " channels";
    }
    {
        // A silent video has no sound track and takes no sound.
        VideoEncoder silent(folder / "silent.ogv", {.width = 16, .height = 16});
        EXPECT_THROW(silent.AddAudio(std::vector<float>(2)), InvalidOperationException);
        silent.AddFrame(Bitmap(16, 16));
        silent.Finish();
        EXPECT_EQ(Testing::ReadVideoSound(*ReadWhole(folder / "silent.ogv")), std::nullopt);
    }

    const auto file = folder / "c.ogv";
    {
        VideoEncoder encoder(file, {.width = kWidth, .height = kHeight});
        // A picture of the wrong size is refused without ending the encoder, which takes the next
        // one.
        EXPECT_THROW(encoder.AddFrame(Bitmap(kWidth + 1, kHeight)), ArgumentException);
        encoder.AddFrame(Picture(0));
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    // The encoder left its scope without Finish, so its destructor has removed the file that was
    // there a moment ago.
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace Brantel
