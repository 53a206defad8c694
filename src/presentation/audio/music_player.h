#pragma once

#include <optional>
#include <string>

#include "core/assets/asset_loaders.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "presentation/audio/audio_reset_handler.h"

namespace Brantel::Vovezur {

struct CityEntry;
class SettingsWatcher;

/// Plays the music that the player chose, or else the city's. It sounds thin whenever the player is not running.
class MusicPlayer : public Component {
    DESCRIBED(MusicPlayer);

public:
    static constexpr const char* DefaultMusic = "music_generic";
    /// The muffling filter's cutoffs, in hertz: thin at the top one, full at the bottom one.
    static constexpr float MaxFilterCutOff = 1800;
    static constexpr float MinFilterCutOff = 300;

    Ref<AudioSource> GetAudioSource() const { return _musicAudioSource; }
    /// Fades over to that music, or to the default one if it cannot be loaded.
    void TryToLoad(std::string id);
    void SetMusicFilters(bool on);
    /// Plays the source unless it is playing already.
    void PlayMusic();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnThemeLoadingStarted(const Shared<CityEntry>& city);
    void OnMusicLoadingFailed();
    void PlaySelectedOrThemeMusic();
    void SelectMusic(const Shared<AudioClip>& clip);
    Tween FadeTo(float volume);

    Ref<AudioSource> _musicAudioSource;
    Ref<AudioHighPassFilter> _musicFilter;
    /// Absent until a city starts to load; empty if it has no music of its own.
    std::optional<std::string> _themeMusic;
    std::string _intendedId;
    AbstractAssetLoader<AudioClip> _musicLoader{this};
    Tween _volumeTween;
    Tween _passFilterTween;
    Shared<SettingsWatcher> _settingsWatcher;
    std::optional<SourcesAudioResetHandler> _sourcesAudioResetHandler;
};

}  // namespace Brantel::Vovezur
