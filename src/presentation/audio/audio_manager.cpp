/*
 * Builds the mixer controller and remembers the audio configuration found at creation, which
 * ResetAudioSettings applies again.
 */
#include "presentation/audio/audio_manager.h"

#include "core/events/event_provider.h"
#include "platform/assets/content_attributes.h"
#include "platform/audio/audio_mixer.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(AudioManager) {
    FIELD(_mixer, RequiredInContent());
}

void AudioManager::OnCreated() {
    _instance = this;
    _originalAudioConfiguration = AudioSystem::Configuration();
    _mixerController.emplace(_mixer);
}

void AudioManager::ResetAudioSettings() {
    // Listeners note here what is playing, which they could not tell after the reset.
    EventProvider::Audio_BeforeReset.DispatchEvent();
    AudioSystem::Reset(_originalAudioConfiguration);
    EventProvider::Audio_AfterReset.DispatchEvent();
}

}  // namespace Brantel::Vovezur
