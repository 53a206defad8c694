/*
 * Keeps a source's playing time and describes what it should sound like at this moment. Starting
 * puts the source on the audio system's list and gives it a new voice number; the system then
 * advances it each frame and asks for its voice, which carries gains, speed and filter cutoff. The
 * voice number tells a bank whether to carry on a sound or begin another, so each jump in time
 * needs a new one.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/audio/voice_bank.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"

namespace Brantel {
namespace {

constexpr float kHighestSpeed = 10.0f;
/// How much quieter the far ear hears a sound that is right beside the listener.
constexpr float kPanDepth = 0.75f;

// Counts up before use, so 0 stays the number of a source that has never played.
uint64_t lastVoiceId = 0;

/// Also turns NaN into 0.
float Within(float value, float highest) {
    return value > 0.0f ? std::min(value, highest) : 0.0f;
}

}  // namespace

DESCRIBE_ENUM(AudioRolloff, Logarithmic, Linear, Custom);

DESCRIBE(AudioSource) {
    FIELD(_clip);
    FIELD(_outputGroup);
    FIELD(_volume);
    FIELD(_pitch);
    FIELD(_loop);
    FIELD(_mute);
    FIELD(_playOnStart);
    FIELD(_spatialBlend);
    FIELD(_rolloff);
    FIELD(_minDistance);
    FIELD(_maxDistance);
    METHOD(Play);
    METHOD(Stop);
}

DESCRIBE(AudioHighPassFilter) {
    FIELD(_cutoffFrequency);
}

void AudioSource::OnEnabled() {
    if (_playOnStart) Play();
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    if (!_isPlaying) {
        AudioSystem::AddPlaying(*this);
    } else if (!_beganThisFrame) {
        _time = 0.0;
    }
    _isPlaying = true;
    BeginVoice();
}

void AudioSource::Stop() {
    _time = 0.0;
    // The flag is cleared first, so stopping again does nothing more than rewind.
    if (std::exchange(_isPlaying, false)) AudioSystem::RemovePlaying(*this);
}

void AudioSource::SetTime(float seconds) {
    _time = Within(seconds, _clip ? _clip->Length() : 0.0f);
    // A bank takes the start time only from a voice that it does not know yet, so a jump must
    // begin another.
    if (_isPlaying) BeginVoice();
}

void AudioSource::SetClip(Shared<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::BeginVoice() {
    _voiceId = ++lastVoiceId;
    _beganThisFrame = true;
}

void AudioSource::Advance(float realSeconds) {
    // The elapsed time belongs to the frame before the start, so the first advance leaves the
    // position alone.
    if (std::exchange(_beganThisFrame, false)) return;
    const double length = _clip->GetWaveform()->Seconds();
    _time += static_cast<double>(realSeconds) * Speed();
    if (_time < length) return;
    if (_loop && length > 0.0) {
        // Keeps the overshoot, so the loop stays in time: 4.5 seconds in a 2-second clip become
        // 0.5.
        _time = std::fmod(_time, length);
    } else {
        Stop();
    }
}

float AudioSource::Speed() const {
    return Within(_pitch * (_outputGroup ? _outputGroup->Pitch() : 1.0f), kHighestSpeed);
}

float AudioSource::GainAt(float distance) const {
    if (distance <= _minDistance) return 1.0f;
    // With a minimum of 1, a distance of 4 gives 0.25. Beyond the maximum the gain stays at its
    // value there, 0.002 for a maximum of 500.
    if (_rolloff == AudioRolloff::Logarithmic) return Within(_minDistance / std::min(distance, _maxDistance), 1.0f);
    // With limits of 1 and 5, a distance of 2 gives 0.75, which the custom curve squares to about
    // 0.56.
    const float nearness = distance < _maxDistance ? Math::InverseLerp(_maxDistance, _minDistance, distance) : 0.0f;
    return _rolloff == AudioRolloff::Linear ? nearness : nearness * nearness;
}

VoiceState AudioSource::Voice(const Transform* listener) const {
    float gain = _mute ? 0.0f : Within(_volume, 1.0f) * (_outputGroup ? _outputGroup->Gain() : 1.0f);
    float pan = 0.0f;
    if (const float blend = Within(_spatialBlend, 1.0f); blend > 0.0f) {
        Vector3 offset = GetTransform().Position();
        // Turned into the listener's own axes, so that x tells right from left whichever way it
        // faces. With no listener the world's origin and axes serve.
        if (listener) offset = listener->InverseTransformDirection(offset - listener->Position());
        gain *= Math::Lerp(1.0f, GainAt(glm::length(offset)), blend);
        pan = Math::Normalized(offset).x * blend * kPanDepth;
    }
    const Ref<AudioHighPassFilter> filter = GetComponent<AudioHighPassFilter>();
    return {.Id = _voiceId,
            .Sound = _clip->GetWaveform(),
            .StartSeconds = _time,
            .Pitch = Speed(),
            .Gains = {gain * Within(1.0f - pan, 1.0f), gain * Within(1.0f + pan, 1.0f)},
            .HighPassHertz = filter && filter->IsEnabled() ? filter->CutoffFrequency() : 0.0f,
            .Loops = _loop};
}

}  // namespace Brantel
