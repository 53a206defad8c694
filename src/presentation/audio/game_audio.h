#pragma once

#include <optional>
#include <vector>

#include "core/events/vovezur_event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "presentation/audio/audio_reset_handler.h"

namespace Brantel::Vovezur {

class AudioClipInfo;
class MusicPlayer;
class SettingsWatcher;

struct EventAudioMapping {
    Brantel::EventId EventId = Brantel::EventId::None;
    Shared<Vovezur::AudioClipInfo> AudioClipInfo;
    /// The listener that plays it, while the component is enabled.
    VovezurDelegate Action;
};

/// Plays sounds on bus events, and applies the player's settings and the run's pause to the mixer.
class GameAudio : public Component {
    DESCRIBED(GameAudio);

public:
    Ref<AudioSource> GetMusicAudioSource() const;

private:
    void OnEnabled() override;
    void OnStart() override { OnSoundSettingsChanged(); }
    void OnDisabled() override;

    void OnSoundSettingsChanged();
    void OnGamePausedChanged(bool paused);
    void PlayCoinCountup(float seconds);
    void StopCoinCountup() { _coinCountupCoroutine.Stop(); }
    Routine RepeatRising(Ref<AudioSource> source, float seconds);

    Shared<AudioClipInfo> _coinCountup;
    Ref<MusicPlayer> _musicPlayer;
    float _coinCountupSpacing = 0.0625f;
    std::vector<EventAudioMapping> _mapping;
    RoutineHandle _coinCountupCoroutine;
    Shared<SettingsWatcher> _settingsWatcher;
    std::optional<SettingsAudioResetHandler> _audioResetHandler;
};

}  // namespace Brantel::Vovezur
