#pragma once

#include <optional>

#include "core/audio/mixer_controller.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Owns the controller of the one mixer that all of the game's sound goes through.
class AudioManager : public Component {
    DESCRIBED(AudioManager);

public:
    /// Null until the shared scene is active.
    static Ref<AudioManager> Instance() { return _instance; }

    Vovezur::MixerController& MixerController() { return _mixerController.value(); }

    /// Puts the platform's sound back as it was at launch, for after an ad. The reset handlers restore the rest.
    void ResetAudioSettings();

private:
    int ExecutionOrder() const override { return -100; }
    void OnCreated() override;

    static inline Ref<AudioManager> _instance;

    Shared<AudioMixer> _mixer;
    std::optional<Vovezur::MixerController> _mixerController;
    AudioConfiguration _originalAudioConfiguration;
};

}  // namespace Brantel::Vovezur
