/*
 * Fades the old music out, loads the new one and fades it in. A city's sequence or a changed
 * setting leads through PlaySelectedOrThemeMusic to TryToLoad, whose request ends in SelectMusic
 * or, on failure, in a try for the default. _intendedId holds the latest wish, so asking for it
 * again has no effect. Separately, run and menu events sweep a high-pass filter.
 */
#include "presentation/audio/music_player.h"

#include <utility>

#include "backend/gamedata/general_data.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/sound_settings.h"
#include "runner/track/cities/city_data.h"
#include "runner/track/themes/theme_system.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kFilterSweepSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

/// The events that switch the filter on or off.
const std::pair<VovezurEvent*, bool> kFilterSwitches[] = {
    {&EventProvider::State_PlayerStartedRun, false},  {&EventProvider::State_CharacterDied, true},
    {&EventProvider::State_PlayerRevived, false},     {&EventProvider::State_PlayerPausedRun, true},
    {&EventProvider::State_PlayerUnpausedRun, false}, {&EventProvider::State_GameEndedRun, true},
    {&EventProvider::Ui_MainMenuShown, true},
};

float VolumeOf(std::string_view music) {
    return GameDataManager::Instance().General()->GetMusicVolume(music);
}

}  // namespace

DESCRIBE(MusicPlayer) {
    FIELD(_musicAudioSource);
    FIELD(_musicFilter, OptionalReference());
}

void MusicPlayer::OnCreated() {
    // The loader is a member and goes with the player, so these listeners are added once and not
    // taken off in OnDisabled.
    _musicLoader.OnRequestSuccess.Add(this, &MusicPlayer::SelectMusic);
    _musicLoader.OnRequestError.Add(this, &MusicPlayer::OnMusicLoadingFailed);
}

void MusicPlayer::OnEnabled() {
    _musicAudioSource->SetOutputGroup(
        AudioManager::Instance()->MixerController().GetAudioMixerGroup(VovezurMixerGroup::Music));
    if (_musicFilter) {
        _musicFilter->SetEnabled(true);
        _musicFilter->SetCutoffFrequency(MusicPlayer::MaxFilterCutOff);
    }

    _sourcesAudioResetHandler.emplace();
    _sourcesAudioResetHandler->Watch(_musicAudioSource);
    _settingsWatcher = MakeShared<SettingsWatcher>(&SettingsModel::OnSelectedMusicChanged,
                                                   Listener<>(this, &MusicPlayer::PlaySelectedOrThemeMusic));
    ThemeSystem::Instance().OnSequenceStarted.Add(this, &MusicPlayer::OnThemeLoadingStarted);
    for (const auto& [event, on] : kFilterSwitches) {
        event->AddListener(this, [this, on] { SetMusicFilters(on); });
    }
    EventProvider::Audio_MuffleMusic.AddListener(this, &MusicPlayer::SetMusicFilters);
}

void MusicPlayer::OnDisabled() {
    _settingsWatcher.Reset();
    ThemeSystem::Instance().OnSequenceStarted.RemoveAll(this);
    for (const auto& [event, on] : kFilterSwitches) {
        event->RemoveListeners(this);
    }
    EventProvider::Audio_MuffleMusic.RemoveListeners(this);
    if (_sourcesAudioResetHandler) _sourcesAudioResetHandler->Cleanup();
}

void MusicPlayer::OnThemeLoadingStarted(const Shared<CityEntry>& city) {
    if (!city) return;
    _themeMusic = city->MusicKey;
    PlaySelectedOrThemeMusic();
}

void MusicPlayer::OnMusicLoadingFailed() {
    // If the default itself fails, _intendedId already names it and TryToLoad returns at once, so
    // failures do not loop.
    TryToLoad(DefaultMusic);
}

void MusicPlayer::PlayMusic() {
    if (!_musicAudioSource->IsPlaying()) _musicAudioSource->Play();
}

void MusicPlayer::PlaySelectedOrThemeMusic() {
    const Shared<SettingsModel> settings = CurrentSettings();
    // Both the settings and a city must be known. Whichever comes last leads here again, through
    // the watcher or OnThemeLoadingStarted.
    if (!settings || !_themeMusic) return;
    std::string id = settings->SelectedMusic.value_or("");
    if (id.empty()) id = *_themeMusic;
    TryToLoad(id.empty() ? DefaultMusic : id);
}

void MusicPlayer::TryToLoad(std::string id) {
    if (id == _intendedId) return;
    _intendedId = std::move(id);
    if (!_musicLoader.HasRequest()) {
        _volumeTween.Kill();
        _musicLoader.Request(_intendedId);
    } else if (_musicLoader.HasAssetId(_intendedId) && _musicLoader.GetAsset()) {
        // The loader ignores a request for the id it already holds, so requesting it again here would leave the music
        // stuck at whatever volume the killed fade-out had reached. It is faded back in instead.
        FadeTo(VolumeOf(_intendedId));
    } else {
        // A request whose asset has not come yet is dropped, so that music no longer wanted does
        // not start during the fade.
        if (!_musicLoader.GetAsset()) _musicLoader.ClearRequest();
        // The id is read when the fade ends, not when it begins, so the latest wish is the one
        // requested.
        FadeTo(0).OnComplete([this] { _musicLoader.Request(_intendedId); });
    }
}

void MusicPlayer::SelectMusic(const Shared<AudioClip>& clip) {
    // The volume is looked up by the clip's name here but by the requested id in TryToLoad; a
    // piece gets the same volume from both only if the two agree.
    FadeTo(VolumeOf(clip->Name()));
    _musicAudioSource->SetClip(clip);
    _musicAudioSource->SetTime(0);
    PlayMusic();
}

Tween MusicPlayer::FadeTo(float volume) {
    // Two fades at once would both write the volume, so the old one goes first. The new one runs
    // on unscaled time and does not stall when the game's time is slowed or stopped.
    _volumeTween.Kill();
    _volumeTween =
        Tweens::Property(_musicAudioSource, &AudioSource::Volume, &AudioSource::SetVolume, volume, kFadeSeconds);
    return _volumeTween.SetUnscaled().SetOwner(this);
}

void MusicPlayer::SetMusicFilters(bool on) {
    if (!_musicFilter) return;
    _passFilterTween.Kill();
    // The filter has to be on for a sweep in either direction. When switching off, it is disabled
    // only after the cutoff has come down from 1800 to 300 Hz, which avoids an audible jump.
    _musicFilter->SetEnabled(true);
    _passFilterTween =
        Tweens::Property(_musicFilter, &AudioHighPassFilter::CutoffFrequency, &AudioHighPassFilter::SetCutoffFrequency,
                         on ? MusicPlayer::MaxFilterCutOff : MusicPlayer::MinFilterCutOff, kFilterSweepSeconds);
    _passFilterTween.SetUnscaled().OnComplete([filter = _musicFilter, on] { filter->SetEnabled(on); });
}

}  // namespace Brantel::Vovezur
