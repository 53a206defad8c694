/*
 * Turns bus events into sounds and passes the sound settings and the run's pause on to the mixer.
 * Listeners are added in OnEnabled and taken off in OnDisabled. The settings watcher does not call
 * its listener when it is made, so OnStart applies the settings once. The coin count-up is a
 * single source that a routine replays at a rising pitch until its time is up or it is stopped.
 */
#include "presentation/audio/game_audio.h"

#include <cmath>

#include "core/audio/audio_clip_info.h"
#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "core/variables/variable_provider.h"
#include "platform/base/describe.h"
#include "presentation/audio/audio_handler.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/music_player.h"
#include "presentation/audio/sound_settings.h"

namespace Brantel::Vovezur {

DESCRIBE(EventAudioMapping) {
    FIELD(EventId);
    FIELD(AudioClipInfo);
}

DESCRIBE(GameAudio) {
    FIELD(_coinCountup);
    FIELD(_musicPlayer);
    FIELD(_coinCountupSpacing);
    FIELD(_mapping);
}

Ref<AudioSource> GameAudio::GetMusicAudioSource() const {
    return _musicPlayer->GetAudioSource();
}

void GameAudio::OnEnabled() {
    _settingsWatcher = MakeShared<SettingsWatcher>(&SettingsModel::OnSoundSettingsChanged,
                                                   Listener<>(this, &GameAudio::OnSoundSettingsChanged));
    VariableProvider::GetBool(BoolVariableId::RunPaused)->OnChanged.Add(this, &GameAudio::OnGamePausedChanged);
    EventProvider::Audio_CoinCountup.AddListener(this, &GameAudio::PlayCoinCountup);
    EventProvider::Audio_StopCoinCountup.AddListener(this, &GameAudio::StopCoinCountup);
    EventProvider::Audio_StopAll.AddListener(this, [] { AudioHandler::Instance()->StopAllSources(); });
    for (EventAudioMapping& entry : _mapping) {
        // The delegate is kept in the entry because OnDisabled hands the same one back to be
        // removed. It holds its own copy of the clip pointer, so a clip changed in the entry is
        // heard only after the next enable.
        entry.Action = {this, [sound = entry.AudioClipInfo] { AudioHandler::Play(sound); }};
        EventProvider::TryAddListener(entry.EventId, entry.Action);
    }
    _audioResetHandler.emplace();
}

void GameAudio::OnDisabled() {
    _settingsWatcher.Reset();
    VariableProvider::GetBool(BoolVariableId::RunPaused)->OnChanged.RemoveAll(this);
    EventProvider::Audio_CoinCountup.RemoveListeners(this);
    EventProvider::Audio_StopCoinCountup.RemoveListeners(this);
    EventProvider::Audio_StopAll.RemoveListeners(this);
    for (const EventAudioMapping& entry : _mapping) {
        EventProvider::TryRemoveListener(entry.EventId, entry.Action);
    }
    if (_audioResetHandler) _audioResetHandler->Cleanup();
}

void GameAudio::OnSoundSettingsChanged() {
    const Shared<SettingsModel> settings = CurrentSettings();
    // Before a profile is loaded the mixer keeps what it has; the watcher calls again when one
    // arrives.
    if (!settings) return;
    MixerController& mixer = AudioManager::Instance()->MixerController();
    mixer.SetMute(VovezurMixerGroup::Music, MuteReason::Settings, !settings->MusicEnabled);
    mixer.SetCustomVolume(VovezurMixerGroup::Music, settings->MusicVolume);
    for (const VovezurMixerGroup group : {VovezurMixerGroup::Effects, VovezurMixerGroup::UI}) {
        mixer.SetMute(group, MuteReason::Settings, !settings->SoundEnabled);
        mixer.SetCustomVolume(group, settings->SoundVolume);
    }
}

void GameAudio::OnGamePausedChanged(bool paused) {
    // The pause mutes under its own reason, apart from the settings' mute, and leaves the Music
    // and UI groups as they are.
    AudioManager::Instance()->MixerController().SetMute(VovezurMixerGroup::Effects, MuteReason::GamePaused, paused);
}

/// A count-up already replaying runs its course; only the newest can be stopped.
void GameAudio::PlayCoinCountup(float seconds) {
    // Play may give no source, and then there is nothing to repeat.
    if (const Ref<AudioSource> source = AudioHandler::Play(_coinCountup)) {
        _coinCountupCoroutine = StartRoutine(RepeatRising(source, seconds));
    }
}

Routine GameAudio::RepeatRising(Ref<AudioSource> source, float seconds) {
    // Between two ticks the source is idle, and the pool would hand it to another sound, which the next tick would
    // then replay at a rising pitch.
    const Hold reserved = AudioHandler::Instance()->Reserve(source);
    const float start = VovezurTime::time;
    // A length of zero skips the loop, and with it the division by that length; only the sound
    // started by PlayCoinCountup is heard.
    while (VovezurTime::time < start + seconds) {
        // The pitch climbs one octave over the whole length: with 2 seconds it is 1 at the start,
        // about 1.41 after 1 second, and nears 2 at the end.
        source->SetPitch(std::exp2((VovezurTime::time - start) / seconds));
        co_await Wait::Seconds(_coinCountupSpacing);
        source->Play();
    }
}

}  // namespace Brantel::Vovezur
