#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Brantel::Testing {

/// The sound track of a video file, decoded.
struct VideoSound {
    int sampleRate = 0;
    int channels = 0;
    /// The channels' samples in turn.
    std::vector<float> samples;

    double Seconds() const;
    /// The root-mean-square level of one channel between two times.
    double Level(int channel, double fromSeconds, double toSeconds) const;
    /// Upward zero crossings a second of one channel between two times: the pitch of a plain tone.
    double CrossingsPerSecond(int channel, double fromSeconds, double toSeconds) const;
};

/// The first Vorbis track of an Ogg file's bytes; nothing when it has none.
std::optional<VideoSound> ReadVideoSound(const std::string& bytes);

}  // namespace Brantel::Testing
