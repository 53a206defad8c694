#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Brantel {

struct Bitmap;

/// What a `VideoEncoder` writes.
struct VideoEncoderSettings {
    /// The picture's size in pixels; the coded frame is rounded up to whole blocks, which players crop away.
    int width = 0;
    int height = 0;
    double framesPerSecond = 30;
    /// The rate the encoder aims at; zero for a fixed quality instead.
    int bitsPerSecond = 0;
    /// The longest stretch between two pictures that can be decoded on their own.
    double keyFrameSeconds = 3;
    /// Sound beside the pictures: a Vorbis track of this many samples a second, or none when zero.
    int audioSampleRate = 0;
    int audioChannels = 2;
};

/// Writes pictures into a file as an Ogg stream of one Theora track, which common players and `VideoDecoder` read, and
/// with sound, beside it a Vorbis track; the two are laid out in the order of their times, as players read them.
/// Each call blocks while it encodes, so a game hands the work to a worker; one thread at a time may use an encoder.
/// The file is complete only after `Finish`; an encoder destroyed before that leaves no file behind.
class VideoEncoder {
public:
    /// Creates the file and its folder and writes the headers. Throws `ArgumentException` for a size or rate that
    /// cannot be encoded, `IOException` when the file cannot be written.
    VideoEncoder(std::filesystem::path file, const VideoEncoderSettings& settings);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    /// Appends one picture of the settings' size, bottom row first as a `Bitmap` is; alpha is ignored. Throws
    /// `ArgumentException` for another size and `IOException` when the disk refuses the write.
    void AddFrame(const Bitmap& picture);
    /// Appends sound, the channels' samples in turn within -1..1, any number of frames at a time. Throws
    /// `InvalidOperationException` for a video without sound, `ArgumentException` for a partial frame and
    /// `IOException` when the disk refuses the write.
    void AddAudio(std::span<const float> samples);
    /// Writes the end of the stream and closes the file. Throws `IOException` when the disk refuses it. Nothing may be
    /// added afterwards.
    void Finish();

    int64_t FrameCount() const;
    /// Frames of sound (a sample of each channel) added so far.
    int64_t AudioFrameCount() const;
    const std::filesystem::path& File() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Brantel
