#pragma once

#include <memory>
#include <string>

#include "platform/assets/asset.h"
#include "platform/base/described.h"

namespace Brantel {

/// A short video: an Ogg stream of Theora pictures, kept whole in memory and decoded as it plays. Clips are small
/// (menu trailers, a few seconds at phone size), so nothing streams from disk.
class VideoClip : public Asset {
public:
    /// Throws `InvalidDataException` unless the bytes begin an Ogg stream with Theora headers.
    static Shared<VideoClip> FromBytes(std::string bytes);

    const std::shared_ptr<const std::string>& Bytes() const { return _bytes; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    double FramesPerSecond() const { return _framesPerSecond; }

private:
    DESCRIBED(VideoClip);

    std::shared_ptr<const std::string> _bytes = std::make_shared<const std::string>();
    int _width = 0;
    int _height = 0;
    double _framesPerSecond = 0;
};

}  // namespace Brantel
