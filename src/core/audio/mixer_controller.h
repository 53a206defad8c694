#pragma once

#include <array>
#include <string>

#include "platform/animation/tween.h"
#include "platform/base/shared.h"

namespace Brantel {
class AudioMixer;
class AudioMixerGroup;
}  // namespace Brantel

namespace Brantel::Vovezur {

enum class VovezurMixerGroup { Effects = 1, Music = 2, UI = 4 };

enum class MuteReason { None = 0, Settings = 1, AdPlaying = 2, GamePaused = 4, VideoPlaying = 8 };

/// Turns mute reasons, volume ratios and pitch requests into the mixer's parameters. A group is silent while any reason
/// is set for it, so those of different owners never cancel each other.
class MixerController : public Object {
public:
    static constexpr const char* EffectsVolumeParameter = "EffectsVolume";
    static constexpr const char* MusicVolumeParameter = "MusicVolume";
    static constexpr const char* UIVolumeParameter = "UIVolume";
    static constexpr const char* EffectsPitchParameter = "EffectsPitch";
    static constexpr const char* MusicPitchParameter = "MusicPitch";
    static constexpr const char* UIPitchParameter = "UIPitch";
    /// The mixer's silence, in decibels.
    static constexpr float MuteVolume = -80;
    /// Anything at or below this, in decibels, is silenced.
    static constexpr float MinVolume = -40;

    /// Takes the groups and the authored volumes and pitches from the mixer.
    explicit MixerController(Shared<AudioMixer> mixer);

    /// Reads the group's authored volume (0 dB when unreadable) and sets its ratio to 1.
    void RegisterVolume(VovezurMixerGroup group);
    /// Reads the group's authored pitch (1 when unreadable) as its initial and current pitch.
    void RegisterPitch(VovezurMixerGroup group);
    /// Writes the group's volume from its ratio and mute reasons.
    void UpdateVolume(VovezurMixerGroup group) { UpdateVolume(ChannelOf(group)); }
    /// Stops the running glide, of whatever group, and glides this group's pitch to the value.
    void TweenPitchTo(VovezurMixerGroup group, float pitch) { TweenPitchTo(ChannelOf(group), pitch); }

    /// Logs an error and gives null if the mixer lacks the group.
    Shared<AudioMixerGroup> GetAudioMixerGroup(VovezurMixerGroup group) const;

    void RequestMute(VovezurMixerGroup group, MuteReason reason) { SetMute(group, reason, true); }
    void UnregisterMute(VovezurMixerGroup group, MuteReason reason) { SetMute(group, reason, false); }
    void SetMute(VovezurMixerGroup group, MuteReason reason, bool muted);
    /// For all groups.
    void RequestMute(MuteReason reason);
    void UnregisterMute(MuteReason reason);

    /// From 0, silent, to 1, the level that the mixer was authored with.
    void SetCustomVolume(VovezurMixerGroup group, float ratio);

    /// These glide over one second. There is one glide for all groups: a new one stops the last where it is.
    void SetPitch(VovezurMixerGroup group, float pitch);
    void ResetPitch(VovezurMixerGroup group);
    /// Back to the authored pitch, until `ResumePitchChange`.
    void PausePitchChange(VovezurMixerGroup group);
    void ResumePitchChange(VovezurMixerGroup group);

private:
    struct Channel {
        VovezurMixerGroup id;
        Shared<AudioMixerGroup> group;
        std::string volumeParameter;
        std::string pitchParameter;
        float initialVolume = 0;
        float initialPitch = 1;
        float currentPitch = 1;
        float volumeRatio = 1;
        int muteReasons = 0;
    };

    Channel& ChannelOf(VovezurMixerGroup group);
    void UpdateVolume(const Channel& channel);
    void TweenPitchTo(const Channel& channel, float pitch);

    Shared<AudioMixer> _mixer;
    std::array<Channel, 3> _channels{
        {{VovezurMixerGroup::UI}, {VovezurMixerGroup::Effects}, {VovezurMixerGroup::Music}}};
    Tween _pitchTweener;
};

}  // namespace Brantel::Vovezur
