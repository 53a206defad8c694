/*
 * Keeps a channel for each mixer group and writes its volume and pitch to the mixer's named
 * parameters. Construction reads the authored values, from which later levels are computed. A mute
 * or ratio change is stored in the channel first and the volume is then recomputed whole, so the
 * order of such changes does not matter. Pitch goes through one shared tween that starts from what
 * the mixer holds at that moment.
 */
#include "core/audio/mixer_controller.h"

#include <algorithm>
#include <utility>

#include "platform/animation/tweens.h"
#include "platform/audio/audio_mixer.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kPitchGlideSeconds = 1;

}  // namespace

DESCRIBE_ENUM(VovezurMixerGroup, Effects, Music, UI);

MixerController::MixerController(Shared<AudioMixer> mixer) : _mixer(std::move(mixer)) {
    // Paired with `_channels` by index, so both must keep the order UI, Effects, Music.
    const std::array<std::pair<const char*, const char*>, 3> parameters{
        {{UIVolumeParameter, UIPitchParameter},
         {EffectsVolumeParameter, EffectsPitchParameter},
         {MusicVolumeParameter, MusicPitchParameter}}};
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        // Found by the enumerator's name, so the mixer's groups must be named alike. A missing one
        // stays null here and is reported when asked for.
        channel.group = _mixer->FindGroup(EnumName(channel.id));
        channel.volumeParameter = parameters[i].first;
        channel.pitchParameter = parameters[i].second;
    }
    for (const VovezurMixerGroup group :
         {VovezurMixerGroup::UI, VovezurMixerGroup::Music, VovezurMixerGroup::Effects}) {
        RegisterVolume(group);
    }
    for (const VovezurMixerGroup group :
         {VovezurMixerGroup::UI, VovezurMixerGroup::Music, VovezurMixerGroup::Effects}) {
        RegisterPitch(group);
    }
}

void MixerController::RegisterVolume(VovezurMixerGroup group) {
    Channel& channel = ChannelOf(group);
    // Takes whatever the mixer holds now as the authored level, so a call after a mute has been
    // written would take -80 for it.
    channel.initialVolume = _mixer->GetFloat(channel.volumeParameter).value_or(0);
    channel.volumeRatio = 1;
}

void MixerController::RegisterPitch(VovezurMixerGroup group) {
    Channel& channel = ChannelOf(group);
    channel.initialPitch = _mixer->GetFloat(channel.pitchParameter).value_or(1);
    channel.currentPitch = channel.initialPitch;
}

Shared<AudioMixerGroup> MixerController::GetAudioMixerGroup(VovezurMixerGroup group) const {
    const auto channel = std::ranges::find(_channels, group, &Channel::id);
    if (channel != _channels.end() && channel->group) return channel->group;
    Diagnostics::Error("Missing AudioGroup: " + EnumName(group));
    return nullptr;
}

void MixerController::SetMute(VovezurMixerGroup group, MuteReason reason, bool muted) {
    Channel& channel = ChannelOf(group);
    const int bits = static_cast<int>(reason);
    // Reasons are bits, not counts: Settings (1) with AdPlaying (2) gives 3, and clearing
    // AdPlaying leaves 1, still muted. Asking twice for one reason needs only one release.
    channel.muteReasons = muted ? channel.muteReasons | bits : channel.muteReasons & ~bits;
    UpdateVolume(channel);
}

void MixerController::RequestMute(MuteReason reason) {
    for (const Channel& channel : _channels) {
        RequestMute(channel.id, reason);
    }
}

void MixerController::UnregisterMute(MuteReason reason) {
    for (const Channel& channel : _channels) {
        UnregisterMute(channel.id, reason);
    }
}

void MixerController::SetCustomVolume(VovezurMixerGroup group, float ratio) {
    Channel& channel = ChannelOf(group);
    // The ratio comes from stored settings: one above 1 would play the group louder than it was authored.
    channel.volumeRatio = Math::Clamp01(ratio);
    UpdateVolume(channel);
}

void MixerController::SetPitch(VovezurMixerGroup group, float pitch) {
    // Stored before the glide starts, since `ResumePitchChange` reads it; setting a pitch
    // therefore also ends a pause.
    ChannelOf(group).currentPitch = pitch;
    ResumePitchChange(group);
}

void MixerController::ResetPitch(VovezurMixerGroup group) {
    SetPitch(group, ChannelOf(group).initialPitch);
}

void MixerController::PausePitchChange(VovezurMixerGroup group) {
    // Leaves `currentPitch` untouched, so that resuming can return to it.
    TweenPitchTo(ChannelOf(group), ChannelOf(group).initialPitch);
}

void MixerController::ResumePitchChange(VovezurMixerGroup group) {
    TweenPitchTo(ChannelOf(group), ChannelOf(group).currentPitch);
}

MixerController::Channel& MixerController::ChannelOf(VovezurMixerGroup group) {
    return At(_channels, std::ranges::find(_channels, group, &Channel::id) - _channels.begin());
}

void MixerController::UpdateVolume(const Channel& channel) {
    // With an authored 0 dB, a ratio of 0.5 gives 0 + (0 - 40) * 0.5 = -20 dB. A ratio of 0 gives
    // -40, which meets `MinVolume` and is written as -80.
    const float level = channel.initialVolume + (channel.initialVolume + MinVolume) * (1 - channel.volumeRatio);
    _mixer->SetFloat(channel.volumeParameter, channel.muteReasons != 0 || level <= MinVolume ? MuteVolume : level);
}

void MixerController::TweenPitchTo(const Channel& channel, float pitch) {
    _pitchTweener.Kill();
    // Read after the old glide is stopped, so a new one for the same group continues from the
    // pitch reached, without a jump.
    const float present = _mixer->GetFloat(channel.pitchParameter).value_or(1);
    _pitchTweener = Tweens::Value(this, present, pitch, kPitchGlideSeconds,
                                  [this, &channel](float value) { _mixer->SetFloat(channel.pitchParameter, value); });
}

}  // namespace Brantel::Vovezur
