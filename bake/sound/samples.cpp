/*
 * Mixes, lengthens, levels and writes sounds held as floats. Mixing, echo and reverb simply add up
 * and may go past 1; Normalize brings the result back into range, so it belongs after them and
 * before WriteWave. Times in seconds become sample counts through ToSampleCount, which also bounds
 * the memory that a single time can claim.
 */
#include "bake/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bake/bake_error.h"
#include "bake/files.h"

namespace Brantel::Bake {
namespace {

constexpr float kMaxSeconds = 600;
constexpr float kSilence = 0.001f;
constexpr float kLimiterKnee = 0.7f;
constexpr float kLimiterCeiling = 0.98f;
constexpr size_t kLoudnessWindow = kSampleRate / 10;

constexpr float kReverbTailSeconds = 1.5f;
constexpr float kReverbFeedback = 0.8f;
constexpr float kReverbBrightness = 0.6f;
constexpr float kDiffusion = 0.6f;
/// In samples, and prime, so that the reflections never line up.
constexpr size_t kReflectionDelays[] = {1213, 1429, 1657, 1871};
constexpr size_t kDiffusionDelays[] = {241, 593};

// A feedback delay line. The damping in the loop takes some treble away on each pass, as walls do,
// and a feedback below 1 lets the ring die out. The first `delay` samples stay 0.
Samples Reflect(const Samples& dry, size_t delay) {
    Samples wet(dry.size());
    float damped = 0;
    for (size_t i = delay; i < dry.size(); ++i) {
        damped += kReverbBrightness * (wet[i - delay] - damped);
        wet[i] = dry[i - delay] + kReverbFeedback * damped;
    }
    return wet;
}

// An all-pass delay: it smears the reflections in time but leaves the balance of the frequencies
// alone. It needs a separate output, since the untouched input is read again `delay` samples
// later.
Samples Diffuse(const Samples& in, size_t delay) {
    Samples out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        out[i] = (i < delay ? 0 : in[i - delay] + kDiffusion * out[i - delay]) - kDiffusion * in[i];
    }
    return out;
}

// Keeps a running sum over the last 4410 squares, in double so that rounding does not pile up. A
// shorter sound is still divided by the whole window: 0.05 s at a constant 0.5 counts as about
// 0.35.
float Loudness(const Samples& samples) {
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= kLoudnessWindow) energy -= samples[i - kLoudnessWindow] * samples[i - kLoudnessWindow];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / kLoudnessWindow));
}

float Limit(float sample) {
    constexpr float kRoom = kLimiterCeiling - kLimiterKnee;
    const float excess = std::abs(sample) - kLimiterKnee;
    return excess <= 0 ? sample : std::copysign(kLimiterKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

size_t ToSampleCount(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0 && seconds <= kMaxSeconds)) throw BakeError(fmt::format("{} s is no usable time", seconds));
    return std::lround(static_cast<double>(seconds) * kSampleRate);
}

void MixInto(Samples& mix, const Samples& part, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i)
        mix[start + i] += part[i] * gain;
}

void AddEcho(Samples& samples, float seconds, float feedback) {
    if (feedback <= 0 || feedback >= 1) throw BakeError("an echo's feedback must lie between 0 and 1");
    const size_t delay = ToSampleCount(seconds);
    // Makes room until an echo has faded to a thousandth: a feedback of 0.5 takes about ten
    // delays. The check above keeps the logarithm finite and below 0.
    samples.resize(samples.size() + ToSampleCount(seconds * std::log(kSilence) / std::log(feedback)));
    // Going forwards in place, each echo is itself echoed.
    for (size_t i = delay; i < samples.size(); ++i)
        samples[i] += samples[i - delay] * feedback;
}

void AddReverb(Samples& samples, float amount) {
    // The silence has to be there first, because Reflect and Diffuse return no more samples than
    // they are given.
    samples.resize(samples.size() + ToSampleCount(kReverbTailSeconds));
    Samples wet;
    for (const size_t delay : kReflectionDelays)
        MixInto(wet, Reflect(samples, delay), 0, 0.3f);
    for (const size_t delay : kDiffusionDelays)
        wet = Diffuse(wet, delay);
    MixInto(samples, wet, 0, amount);
}

void WrapAround(Samples& samples, size_t length) {
    if (length == 0) throw BakeError("a loop needs seconds= or bars=");
    // The remainder folds a tail of several lengths as well. A sound shorter than `length` is
    // padded with silence by the resize.
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimSilence(Samples& samples) {
    while (samples.size() > 1 && std::abs(samples.back()) < kSilence)
        samples.pop_back();
}

void Normalize(Samples& samples, float decibels) {
    const float loudness = Loudness(samples);
    if (!(loudness > 0) || !std::isfinite(loudness)) throw BakeError("the sound is silent");
    const float gain = std::pow(10.0f, decibels / 20) / loudness;
    for (float& sample : samples)
        sample = Limit(sample * gain);
}

std::string WriteWave(const Samples& samples) {
    // The members fill 20 bytes without padding, and `size` counts the 16 that follow it.
    struct Format {
        uint32_t size = 16;
        uint16_t encoding = 1;  // Plain integers.
        uint16_t channels = 1;
        uint32_t samplesPerSecond = kSampleRate;
        uint32_t bytesPerSecond = kSampleRate * sizeof(int16_t);
        uint16_t bytesPerFrame = sizeof(int16_t);
        uint16_t bitsPerSample = 16;
    };
    std::string body = "WAVEfmt ";
    AppendBytes(body, Format{});
    body += "data";
    AppendBytes(body, static_cast<uint32_t>(samples.size() * sizeof(int16_t)));
    for (const float sample : samples)
        AppendBytes(body, static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));

    std::string file = "RIFF";
    AppendBytes(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

}  // namespace Brantel::Bake
