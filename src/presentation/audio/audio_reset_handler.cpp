#include "presentation/audio/audio_reset_handler.h"

#include "core/events/event_provider.h"
#include "platform/audio/audio_source.h"
#include "presentation/audio/sound_settings.h"

namespace Brantel::Vovezur {

AudioResetHandler::AudioResetHandler() {
    EventProvider::Audio_BeforeReset.AddListener(this, &AudioResetHandler::HandlePreReset);
    EventProvider::Audio_AfterReset.AddListener(this, &AudioResetHandler::HandlePostReset);
}

void AudioResetHandler::Cleanup() {
    EventProvider::Audio_BeforeReset.RemoveListeners(this);
    EventProvider::Audio_AfterReset.RemoveListeners(this);
}

void SettingsAudioResetHandler::HandlePostReset() {
    if (const Shared<SettingsModel> settings = CurrentSettings()) settings->ReapplyAudioSettings();
}

void SourcesAudioResetHandler::HandlePreReset() {
    // A second reset before the replay of the first finds the sources that the first one stopped silent: clearing the
    // list then would forget them, and the music would never come back. They are kept until their replay has run.
    if (!_playAudioCoroutine.IsRunning()) _playingSources.clear();
    for (const Ref<AudioSource>& source : _sources) {
        if (source && source->IsPlaying()) _playingSources.emplace_back(source, source->Time());
    }
}

void SourcesAudioResetHandler::HandlePostReset() {
    _playAudioCoroutine.Stop();
    _playAudioCoroutine = StartGlobalRoutine(Replay());
}

Routine SourcesAudioResetHandler::Replay() {
    constexpr int kSettlingFrames = 5;
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        co_await Wait::EndOfFrame();
    }
    for (const auto& [source, time] : _playingSources) {
        if (!source) continue;
        source->SetTime(time);
        source->Play();
    }
}

}  // namespace Brantel::Vovezur
