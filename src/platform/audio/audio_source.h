#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

namespace Brantel {

struct VoiceState;

/// How a placed sound fades between its minimum and maximum distance.
enum class AudioRolloff {
    /// Half as loud at each doubling of the distance; no quieter beyond the maximum.
    Logarithmic,
    Linear,
    /// Quickly at first, then gently, to silence at the maximum.
    Custom,
};

/// Plays one clip at a time. It keeps time by the frames, ignoring the time scale, and so behaves the same with or
/// without a sound card. It stops when it is disabled.
class AudioSource : public Component {
public:
    /// Starts at `Time()`, or again from the beginning if it is playing. Without a clip, or while disabled, it does
    /// nothing.
    void Play();
    /// Also goes back to the beginning.
    void Stop();
    /// True from the call to `Play` until the clip's end.
    bool IsPlaying() const { return _isPlaying; }

    /// The place in the clip, in seconds.
    float Time() const { return static_cast<float>(_time); }
    void SetTime(float seconds);

    const Shared<AudioClip>& Clip() const { return _clip; }
    /// Stops the source.
    void SetClip(Shared<AudioClip> clip);
    const Shared<AudioMixerGroup>& OutputGroup() const { return _outputGroup; }
    void SetOutputGroup(Shared<AudioMixerGroup> group) { _outputGroup = std::move(group); }

    /// 0..1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Math::Clamp01(volume); }
    /// A factor on the speed, multiplied by that of the output group.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    /// Whether it plays each time that it is enabled.
    bool PlayOnStart() const { return _playOnStart; }
    void SetPlayOnStart(bool playOnStart) { _playOnStart = playOnStart; }

    /// From 0, heard alike everywhere, to 1, placed at the object and heard from the main camera.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }
    AudioRolloff Rolloff() const { return _rolloff; }
    void SetRolloff(AudioRolloff rolloff) { _rolloff = rolloff; }
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance) { _minDistance = distance; }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    DESCRIBED(AudioSource);
    friend class AudioSystem;

    void Advance(float realSeconds);
    VoiceState Voice(const Transform* listener) const;
    float Speed() const;
    float GainAt(float distance) const;
    void BeginVoice();

    Shared<AudioClip> _clip;
    Shared<AudioMixerGroup> _outputGroup;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnStart = false;
    float _spatialBlend = 0.0f;
    AudioRolloff _rolloff = AudioRolloff::Logarithmic;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;

    double _time = 0.0;
    uint64_t _voiceId = 0;
    bool _isPlaying = false;
    /// The time that a frame took lies before a start in that frame.
    bool _beganThisFrame = false;
};

/// Thins the sound of the source on its object while it is enabled.
class AudioHighPassFilter : public Component {
public:
    /// In hertz.
    float CutoffFrequency() const { return _cutoffFrequency; }
    void SetCutoffFrequency(float hertz) { _cutoffFrequency = hertz; }

private:
    DESCRIBED(AudioHighPassFilter);

    float _cutoffFrequency = 1800.0f;
};

}  // namespace Brantel
