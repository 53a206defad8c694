/*
 * Turns a sound's settings into what an audio source plays: clip, volume and pitch come through
 * the virtual `Variation`, so a derived class can supply others, while the rolloff and the mute
 * variable belong to the asset itself.
 */
#include "core/audio/audio_clip_info.h"

#include "core/variables/variable_provider.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"

namespace Brantel::Vovezur {

DESCRIBE(AudioVariation) {
    FIELD(Clip);
    FIELD(MinPitch);
    FIELD(MaxPitch);
    FIELD(MinVolume);
    FIELD(MaxVolume);
}

DESCRIBE(AudioClipInfo) {
    FIELD(_rolloff);
    FIELD(_overrideMuteId);
    FIELD(_mixerGroup);
}

std::string AudioClipInfo::ToString() const {
    const Shared<AudioClip>& clip = Variation().Clip;
    return "[AudioClipInfo (Clip=" + (clip ? clip->Name() : std::string("null")) + ")]";
}

bool AudioClipInfo::OverrideMute() const {
    return TryGetValue(VariableProvider::GetBool(_overrideMuteId));
}

void AudioClipInfo::Fill(AudioSource& source) const {
    // A source of its own, so that what is heard never changes the course of a game.
    static RandomSource random;
    // Asked for once, so that the clip and both ranges belong together even if an override answers
    // differently at each call.
    const AudioVariation& variation = Variation();
    source.SetClip(variation.Clip);
    source.SetRolloff(_rolloff);
    source.SetVolume(random.Range(variation.MinVolume, variation.MaxVolume));
    source.SetPitch(random.Range(variation.MinPitch, variation.MaxPitch));
}

}  // namespace Brantel::Vovezur
