#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace Brantel {

namespace Files {
class MappedFile;
}

/// Decoded sound. It never changes, so the mixing thread can share it.
struct Waveform {
    /// One for each channel in turn.
    std::vector<int16_t> Samples;
    /// 1 or 2.
    int Channels = 1;
    int SampleRate = 1;
    /// A plain 16-bit file is played from its mapping instead of `Samples`: only the pages played are read, and the
    /// system may drop them again, where a decoded copy would hold the whole piece of music in memory.
    std::shared_ptr<const Files::MappedFile> Mapping;
    std::span<const int16_t> MappedSamples;

    std::span<const int16_t> Data() const { return Mapping ? MappedSamples : std::span<const int16_t>(Samples); }
    size_t FrameCount() const { return Data().size() / static_cast<size_t>(Channels); }
    double Seconds() const { return static_cast<double>(FrameCount()) / SampleRate; }
};

/// A sound or a piece of music: an asset of kind `sound`.
class AudioClip : public Asset {
public:
    explicit AudioClip(Waveform waveform = {});
    /// A sound that `decode` makes when it is first played or read; it must last `seconds`.
    AudioClip(double seconds, std::function<Waveform()> decode);
    /// Throws `InvalidDataException` for a damaged file.
    static Shared<AudioClip> FromWav(std::string_view bytes);

    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(_seconds); }
    /// Decodes the sound if it has not been yet; for the main thread.
    const std::shared_ptr<const Waveform>& GetWaveform() const;
    /// Whether the samples are in memory; neither decodes nor drops them.
    bool HoldsSamples() const { return _waveform != nullptr; }

private:
    double _seconds = 0;
    mutable std::function<Waveform()> _decode;
    mutable std::shared_ptr<const Waveform> _waveform;
};

}  // namespace Brantel
