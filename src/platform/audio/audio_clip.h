#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace Brantel {

/// Decoded sound. It never changes, so the mixing thread can share it.
struct Waveform {
    /// One for each channel in turn.
    std::vector<int16_t> Samples;
    /// 1 or 2.
    int Channels = 1;
    int SampleRate = 1;

    size_t FrameCount() const { return Samples.size() / static_cast<size_t>(Channels); }
    double Seconds() const { return static_cast<double>(FrameCount()) / SampleRate; }
};

/// A sound or a piece of music: an asset of kind `sound`.
class AudioClip : public Asset {
public:
    explicit AudioClip(Waveform waveform = {});
    /// Throws `InvalidDataException` for a damaged file.
    static Shared<AudioClip> FromWav(std::string_view bytes);

    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(_waveform->Seconds()); }
    const std::shared_ptr<const Waveform>& GetWaveform() const { return _waveform; }

private:
    std::shared_ptr<const Waveform> _waveform;
};

}  // namespace Brantel
