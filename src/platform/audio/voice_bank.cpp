/*
 * Mixes voices into stereo between two callers: the main thread submits the full set of wanted
 * voices, and whoever needs sound calls for a mix, both under one lock. A submission matches
 * voices by number, updating known ones without moving their position and letting go of those left
 * out. Mixing resamples each voice, filters it, glides its gains towards their targets and limits
 * the sum. A voice is removed only once it is both finished and no longer submitted.
 */
#include "platform/audio/voice_bank.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/maths.h"

namespace Brantel {
namespace {

/// The time that a gain takes to go from 0 to 1.
constexpr float kGlideSeconds = 0.008f;
/// The sound card lags the frame, so a source ends a little before its voice does.
constexpr double kTailSeconds = 0.08;
constexpr float kFullScale = 32768.0f;
/// Louder mixes are bent towards full scale instead of being cut off.
constexpr float kLimiterKnee = 0.8f;
constexpr float kHighestCutoffRatio = 0.45f;

float SampleAt(const Waveform& sound, double position, size_t channel, bool loops) {
    const auto frame = static_cast<size_t>(position);
    // The last frame blends into the first when looping, which avoids a click at the seam;
    // otherwise it blends with itself, so nothing past the end is read.
    const size_t next = frame + 1 < sound.FrameCount() ? frame + 1 : (loops ? 0 : frame);
    const auto channels = static_cast<size_t>(sound.Channels);
    const std::span<const int16_t> samples = sound.Data();
    // The remainder lets a mono sound feed both ears from its one channel, while stereo keeps left
    // and right.
    const float from = samples[frame * channels + channel % channels];
    const float to = samples[next * channels + channel % channels];
    return Math::LerpUnclamped(from, to, static_cast<float>(position - static_cast<double>(frame))) / kFullScale;
}

float Limit(float sample) {
    const float excess = std::abs(sample) - kLimiterKnee;
    if (excess <= 0.0f) return sample;
    constexpr float kHeadroom = 1.0f - kLimiterKnee;
    // Joins the straight part smoothly and stays within full scale: an input of 1.0 gives 0.8 +
    // 0.2 * tanh(1), about 0.95.
    return std::copysign(kLimiterKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

}  // namespace

void VoiceBank::HighPass::SetCutoff(float hertz, int sampleRate) {
    // Clears the filter's memory along with its tuning, so that the input then passes through
    // unchanged. NaN ends up here too.
    if (!(hertz > 0.0f)) {
        *this = {};
        return;
    }
    // The tangent grows without limit towards half the sample rate, so the ratio is held below
    // that: at 48000 Hz, no cutoff counts as higher than 21600.
    _tuning = std::tan(Math::kPi * std::min(hertz / static_cast<float>(sampleRate), kHighestCutoffRatio));
}

// A state-variable filter, which stays stable while its cutoff is swept. With no tuning it passes all.
float VoiceBank::HighPass::Apply(float input, size_t channel) {
    const float feedback = std::numbers::sqrt2_v<float> + _tuning;
    const float high = (input - feedback * _band[channel] - _low[channel]) / (1.0f + _tuning * feedback);
    const float band = _band[channel] + _tuning * high;
    _band[channel] = band + _tuning * high;
    _low[channel] += 2.0f * _tuning * band;
    return high;
}

void VoiceBank::Submit(std::span<const VoiceState> states) {
    const std::scoped_lock lock(_mutex);
    for (Voice& voice : _voices) {
        const bool isLeftOut = std::ranges::find(states, voice.state.Id, &VoiceState::Id) == states.end();
        if (voice.isSubmitted && isLeftOut) LetGo(voice);
    }
    // A finished voice that is still submitted must stay: if it were dropped, the loop below would
    // take its number for a new one and play the sound again.
    std::erase_if(_voices, [](const Voice& voice) { return voice.isFinished && !voice.isSubmitted; });

    for (const VoiceState& state : states) {
        auto voice = std::ranges::find(_voices, state.Id, [](const Voice& known) { return known.state.Id; });
        if (voice == _voices.end()) {
            voice = _voices.emplace(_voices.end());
            // Counted in the sound's own frames: 1.5 seconds at 44100 Hz start at 66150. Later
            // submissions leave the position to the mixing, so their start time has no effect.
            voice->position = state.StartSeconds * state.Sound->SampleRate;
            // A sound's own attack is kept; one that is entered in the middle fades in.
            if (state.StartSeconds == 0.0) voice->gains = state.Gains;
        }
        voice->state = state;
        voice->filter.SetCutoff(state.HighPassHertz, _sampleRate);
    }
}

void VoiceBank::LetGo(Voice& voice) {
    const Waveform& sound = *voice.state.Sound;
    const double secondsLeft = sound.Seconds() - voice.position / sound.SampleRate;
    voice.isSubmitted = false;
    // A voice close to its end plays out at its last gains, so that the final moments are not
    // lost; others fade to silence. The time left is in clip seconds, hence the pitch: at 2, the
    // last 0.16 seconds count as the tail.
    if (voice.state.Loops || secondsLeft >= kTailSeconds * voice.state.Pitch) voice.state.Gains = {};
}

void VoiceBank::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(_mutex);
    for (Voice& voice : _voices) {
        if (!voice.isFinished) AddVoice(voice, output);
        // A fade has ended once both gains are exactly 0. The next submission then removes the
        // voice.
        if (!voice.isSubmitted && voice.gains == decltype(voice.gains){}) voice.isFinished = true;
    }
    // Limits the sum rather than each voice, since several quiet voices can be too loud together.
    std::ranges::transform(output, output.begin(), Limit);
}

void VoiceBank::AddVoice(Voice& voice, std::span<float> output) const {
    const VoiceState& state = voice.state;
    const Waveform& sound = *state.Sound;
    const auto length = static_cast<double>(sound.FrameCount());
    // Sound frames per output frame: 44100 Hz played at 48000 Hz and pitch 1 moves on by 0.91875.
    const double step = static_cast<double>(state.Pitch) * sound.SampleRate / _sampleRate;
    // The largest change of gain per frame: at 48000 Hz, 1/384.
    const float glide = 1.0f / (kGlideSeconds * static_cast<float>(_sampleRate));

    for (size_t frame = 0; frame < output.size() / kChannels; ++frame, voice.position += step) {
        if (voice.position >= length) {
            // An empty sound ends even when it loops, as there is no frame to read and no length
            // to wrap by.
            voice.isFinished = !state.Loops || length == 0.0;
            if (voice.isFinished) return;
            voice.position = std::fmod(voice.position, length);
        }
        for (size_t channel = 0; channel < kChannels; ++channel) {
            float& gain = voice.gains[channel];
            // The last step is shorter than the limit and lands on the target itself, so a fade
            // does reach 0.
            gain += std::clamp(state.Gains[channel] - gain, -glide, glide);
            const float sample = SampleAt(sound, voice.position, channel, state.Loops);
            output[frame * kChannels + channel] += gain * voice.filter.Apply(sample, channel);
        }
    }
}

}  // namespace Brantel
