#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Brantel {

/// Decodes the pictures of an Ogg Theora stream in order, into straight RGBA rows, bottom row first as textures take
/// them. The stream's first Theora track is the one decoded; other tracks are skipped.
class VideoDecoder {
public:
    /// Reads the headers. Throws `InvalidDataException` for bytes that hold no Theora track.
    explicit VideoDecoder(std::shared_ptr<const std::string> bytes);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// The picture's size, which may be smaller than the coded frame.
    int Width() const;
    int Height() const;
    double FramesPerSecond() const;
    /// How many pictures the stream holds, a repeated one included.
    int64_t FrameCount() const;

    /// Decodes the next picture into the buffer (Width x Height x 4 bytes). False at the end of the stream.
    bool DecodeNext();
    /// The picture last decoded; transparent black before the first.
    std::span<const std::uint8_t> Pixels() const;
    /// How many pictures were decoded since the start.
    int64_t FrameIndex() const;
    /// Back to before the first picture.
    void Rewind();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Brantel
