#pragma once

#include <string>

#include "core/audio/mixer_controller.h"
#include "core/variables/variable_ids.h"
#include "platform/assets/asset.h"
#include "platform/audio/audio_source.h"

namespace Brantel::Vovezur {

/// A clip, and the ranges from which each playing of it draws its pitch and volume.
struct AudioVariation {
    Shared<AudioClip> Clip;
    float MinPitch = 0.8f;
    float MaxPitch = 1.1f;
    float MinVolume = 0.5f;
    float MaxVolume = 0.7f;
};

/// Describes one sound of the game. `AudioHandler` plays it.
class AudioClipInfo : public ConfigAsset, public AudioVariation {
    DESCRIBED(AudioClipInfo);

public:
    /// What is to be played at this moment.
    virtual const AudioVariation& Variation() const { return *this; }
    void SetPitch(float pitch) { MinPitch = MaxPitch = pitch; }

    VovezurMixerGroup MixerGroup() const { return _mixerGroup; }
    AudioRolloff Rolloff() const { return _rolloff; }
    /// "[AudioClipInfo (Clip=name)]", for logs.
    std::string ToString() const;
    /// Whether the shared variable that silences this sound is set.
    bool OverrideMute() const;
    /// Gives the source the clip and the rolloff, and draws its volume and pitch.
    void Fill(AudioSource& source) const;

private:
    AudioRolloff _rolloff = AudioRolloff::Linear;
    BoolVariableId _overrideMuteId = BoolVariableId::None;
    VovezurMixerGroup _mixerGroup = VovezurMixerGroup::UI;
};

}  // namespace Brantel::Vovezur
