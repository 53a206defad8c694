#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Brantel {

/// How one playing source should sound in this frame.
struct VoiceState {
    /// New for every start and every jump in time.
    uint64_t Id = 0;
    std::shared_ptr<const Waveform> Sound;
    /// Where to begin, if the id is new.
    double StartSeconds = 0.0;
    float Pitch = 1.0f;
    /// Left and right.
    std::array<float, 2> Gains{};
    /// 0 for no filter.
    float HighPassHertz = 0.0f;
    bool Loops = false;
};

/// Mixes voices into stereo. The main thread submits while the sound card's thread mixes.
class VoiceBank {
public:
    static constexpr size_t kChannels = 2;

    explicit VoiceBank(int sampleRate) : _sampleRate(sampleRate) {}

    /// Says which voices there are now. One that is left out fades away at once, unless it is about to end anyway.
    void Submit(std::span<const VoiceState> states);
    /// Fills `output` with the next samples, left and right in turn, within -1..1.
    void Mix(std::span<float> output);

private:
    /// A two-pole high-pass filter.
    class HighPass {
    public:
        void SetCutoff(float hertz, int sampleRate);
        float Apply(float input, size_t channel);

    private:
        float _tuning = 0.0f;
        std::array<float, kChannels> _band{};
        std::array<float, kChannels> _low{};
    };

    struct Voice {
        VoiceState state;
        /// In frames of the waveform.
        double position = 0.0;
        /// These glide towards the state's, so that a change makes no click.
        std::array<float, kChannels> gains{};
        HighPass filter;
        bool isSubmitted = true;
        bool isFinished = false;
    };

    static void LetGo(Voice& voice);
    void AddVoice(Voice& voice, std::span<float> output) const;

    const int _sampleRate;
    std::mutex _mutex;
    std::vector<Voice> _voices;
};

}  // namespace Brantel
