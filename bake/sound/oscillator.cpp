/*
 * Turns one waveform command into samples. The constructor reads the options and settles how long
 * the voice is held; Render then walks the samples, and at fixed intervals Tune works out the
 * step, the level and the filter gains from the time. Advance reads the waveform at the current
 * phase and moves the phase on, and its result passes the low-pass, the high-pass, the drive and
 * at last the level with its attack and release. Phases and filter memory carry over from sample
 * to sample, so each rendering starts with a fresh object.
 */
#include "bake/sound/oscillator.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <glm/gtc/constants.hpp>

#include "bake/bake_error.h"
#include "bake/interpolation.h"

namespace Brantel::Bake {
namespace {

constexpr float kTurn = glm::two_pi<float>();
// This is 19845 Hz, below half the sample rate. It keeps the tangent in Filter::Tune short of its
// pole and a step below 0.5, so that the two ranges in StepCorrection cannot overlap.
constexpr float kHighestHertz = 0.45f * kSampleRate;
/// A decay has fallen to a hundredth when its time is up.
constexpr float kDecayRate = 4.6f;
/// Sweeps and envelopes are worked out once for this many samples.
constexpr size_t kControlInterval = 8;

// The order must match kNames in ParseWaveform, which casts an index to this type.
enum class Waveform { Sine, Triangle, Square, Saw, Noise };

Waveform ParseWaveform(const std::string& name) {
    constexpr std::string_view kNames[] = {"sine", "triangle", "square", "saw", "noise"};
    const auto found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) throw BakeError(fmt::format("unknown command {}", name));
    return static_cast<Waveform>(found - std::begin(kNames));
}

/// Rounds off the jump at phase 0, whose highest overtones would otherwise fold back as a hiss.
float StepCorrection(float phase, float step) {
    // With a step of 0.1 the correction is -1 at phase 0, -0.25 at 0.05 and 0 from 0.1 on. A saw
    // is thus lifted from -1 to 0 just after its jump and lowered from 1 to 0 just before it, so
    // both sides meet.
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - StepCorrection(phase, step);
}

/// Frequencies that a sweep passes through, blended in octaves.
class Sweep {
public:
    // An empty list is allowed and means that nothing is set. In octaves the middle between 100
    // and 400 Hz is 200 Hz, not 250, and the logarithm is why 0 has to be refused.
    explicit Sweep(std::vector<float> hertz) : _octaves(std::move(hertz)) {
        for (float& value : _octaves) {
            if (value <= 0) throw BakeError("a frequency must be above 0");
            value = std::log2(value);
        }
    }

    bool IsSet() const { return !_octaves.empty(); }
    float At(float progress) const { return std::min(kHighestHertz, std::exp2(SampleEvenly(_octaves, progress))); }

private:
    std::vector<float> _octaves;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    Filter(const Command& command, std::string_view option)
        : _cutoff(command.Numbers(option)), _damping(1 / command.Positive("resonance", 0.7f)) {}

    void Tune(float progress) {
        if (_cutoff.IsSet()) _gain = std::tan(glm::pi<float>() * _cutoff.At(progress) / kSampleRate);
    }

    // Without a cutoff the sample passes through unchanged.
    float LowPass(float in) { return _cutoff.IsSet() ? Step(in).x : in; }
    float HighPass(float in) { return _cutoff.IsSet() ? Step(in).y : in; }

private:
    // Solves for the high band with this sample's own feedback already included, which is what
    // keeps the filter stable. Each memory then takes its increment twice: once for the output and
    // once more for the next sample.
    glm::vec2 Step(float in) {
        const float high = (in - (_damping + _gain) * _band - _low) / (1 + _gain * (_damping + _gain));
        const float band = _band + _gain * high;
        const float low = _low + _gain * band;
        _band = band + _gain * high;
        _low = low + _gain * band;
        return {low, high};
    }

    Sweep _cutoff;
    float _damping;
    float _gain = 0;
    float _band = 0;
    float _low = 0;
};

// An absent option gives a depth (y) of 0, which switches vibrato, tremolo or frequency modulation
// off.
glm::vec2 Pair(const Command& command, std::string_view option) {
    const Argument* argument = command.Option(option);
    return argument ? argument->Vector2() : glm::vec2(0);
}

class Oscillator {
public:
    // A `pitch` option replaces the note's own frequency, while `ratio` multiplies whichever of
    // the two applies.
    Oscillator(const Command& command, Note note)
        : _waveform(ParseWaveform(command.name)),
          _pitch(command.Numbers("pitch", {note.hertz})),
          _bend(command.Numbers("bend", {0})),
          _ratio(command.Positive("ratio", 1)),
          _held(command.Positive("seconds", command.Number("decay", note.seconds))),
          _attack(command.Positive("attack", 0.003f)),
          _decay(command.Number("decay", 0)),
          _sustain(command.Number("sustain", 0)),
          _release(command.Positive("release", 0.02f)),
          _width(command.Positive("width", 0.5f)),
          _drive(command.Number("drive", 0)),
          _vibrato(Pair(command, "vibrato")),
          _tremolo(Pair(command, "tremolo")),
          _modulation(Pair(command, "fm")),
          _lowPass(command, "lowpass"),
          _highPass(command, "highpass"),
          _noise(command.Count("seed", 1, 1)) {
        // A decay to silence rings out whatever the note's length; one to a sustained level lasts as the note does.
        if (_sustain > 0) _held = command.Positive("seconds", note.seconds);
        // Sweeps last as long as the note is held unless told otherwise, so this has to wait until
        // _held is final.
        _glide = command.Positive("glide", _held);
    }

    Samples Render() {
        Samples samples(ToSampleCount(_held + _release));
        for (size_t i = 0; i < samples.size(); ++i) {
            const float time = Fraction(i, kSampleRate);
            // The first pass tunes at sample 0, before Advance needs a step and a level.
            if (i % kControlInterval == 0) Tune(time);
            float sample = _highPass.HighPass(_lowPass.LowPass(Advance()));
            if (_drive > 0) sample = std::tanh(sample * _drive);
            // The first factor climbs from 0 to 1 during the attack. The second is capped at 1
            // until _held and then falls in a line: held for 0.2 s with a release of 0.02 s, it is
            // 0.5 at 0.21 s.
            const float edges = std::min(1.0f, time / _attack) * std::min(1.0f, 1 - (time - _held) / _release);
            samples[i] = sample * _level * edges;
        }
        return samples;
    }

private:
    void Tune(float time) {
        const float progress = time / _glide;
        const float semitones = SampleEvenly(_bend, progress) + _vibrato.y * std::sin(kTurn * _vibrato.x * time);
        // The pitch is already capped, but the ratio, bend and vibrato can lift it again, hence
        // the second cap.
        _step = std::min(kHighestHertz, _pitch.At(progress) * _ratio * std::exp2(semitones / 12)) / kSampleRate;
        // With a sustain of 0.5 the level is about 0.505 once the decay time is up.
        _level = _decay > 0 ? glm::mix(_sustain, 1.0f, std::exp(-kDecayRate * time / _decay)) : 1;
        // The dip starts at 0, so a tremolo begins at full level; a depth of 0.4 swings between 1
        // and 0.6.
        _level *= 1 - _tremolo.y * (1 - std::cos(kTurn * _tremolo.x * time)) / 2;
        _lowPass.Tune(progress);
        _highPass.Tune(progress);
    }

    float Advance() {
        float phase = _phase;
        if (_modulation.y != 0)
            phase = glm::fract(phase + _modulation.y * _level * std::sin(kTurn * _modulatorPhase) / kTurn);
        _phase = glm::fract(_phase + _step);
        _modulatorPhase = glm::fract(_modulatorPhase + _step * _modulation.x);
        switch (_waveform) {
            case Waveform::Sine:
                return std::sin(kTurn * phase);
            case Waveform::Triangle:
                // The shift by 0.75 makes the triangle start at 0 and rise, as the sine does:
                // phase 0.25 gives 1 and 0.75 gives -1.
                return 4 * std::abs(glm::fract(phase + 0.75f) - 0.5f) - 1;
            case Waveform::Square:
                // The slopes of the two saws cancel and leave two flat levels. A width of 0.5
                // gives -1 and 1; 0.25 gives -0.5 for three quarters of the turn and 1.5 for the
                // rest, so the mean stays 0.
                return Saw(phase, _step) - Saw(glm::fract(phase + _width), _step);
            case Waveform::Saw:
                return Saw(phase, _step);
            case Waveform::Noise:
                // Noise ignores the phase. Its seed comes from the command, so the same recipe
                // gives the same noise.
                return 2 * Fraction(_noise(), std::minstd_rand::max()) - 1;
        }
        return 0;
    }

    Waveform _waveform;
    Sweep _pitch;
    std::vector<float> _bend;
    float _ratio;
    float _held;
    float _attack;
    float _decay;
    float _sustain;
    float _release;
    float _width;
    float _drive;
    glm::vec2 _vibrato;
    glm::vec2 _tremolo;
    glm::vec2 _modulation;
    Filter _lowPass;
    Filter _highPass;
    std::minstd_rand _noise;
    float _glide = 1;
    float _phase = 0;
    float _modulatorPhase = 0;
    float _step = 0;
    float _level = 1;
};

}  // namespace

Samples RenderOscillator(const Command& command, Note note) {
    return Oscillator(command, note).Render();
}

}  // namespace Brantel::Bake
