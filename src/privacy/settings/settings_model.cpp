/*
 * Declares how the player's settings are stored, merged and checked against the game data, and
 * changes them. The merger and the sanitizer write the fields directly and raise no events,
 * whereas a setter writes its field first and then notifies, so that listeners read the new value.
 */
#include "privacy/settings/settings_model.h"

#include "backend/gamedata/general_data.h"
#include "core/gamedata/vovezur_game_data.h"
#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {
namespace {

bool HasChosenMusic(const SettingsModel& settings) {
    return settings.SelectedMusic && !settings.SelectedMusic->empty();
}

/// What is switched off on either side stays off.
class SettingsModelMerger final : public ModelMerger<SettingsModel> {
    void MergeInner(SettingsModel& source, const SettingsModel& other, const MergeGameSnapshot&) override {
        source.RemindersEnabled &= other.RemindersEnabled;
        source.TopRunFriendsVisible &= other.TopRunFriendsVisible;
        source.MusicEnabled &= other.MusicEnabled;
        source.SoundEnabled &= other.SoundEnabled;
        source.ArToggleState &= other.ArToggleState;
        source.SoundVolume = GetHighest(source.SoundVolume, other.SoundVolume);
        source.MusicVolume = GetHighest(source.MusicVolume, other.MusicVolume);
        // The other side's choice wins when it has one; an absent or empty one leaves the source's
        // alone. SelectedMusicVersion is not merged, so the source's stays.
        if (HasChosenMusic(other)) source.SelectedMusic = other.SelectedMusic;
    }
};

/// A new music release, or the loss of the chosen piece, brings back the default music.
class SettingsSanitizer final : public ModelSanitizer<SettingsModel> {
    // Needs `General` to be set, since it is dereferenced at once.
    void Sanitize(SettingsModel& model, const VovezurGameData& gameData) override {
        const GeneralData& general = *gameData.General;
        // A version never checked differs from every release, an empty one included.
        if (model.SelectedMusicVersion != general.AvailableMusicRelease) {
            // The choice is dropped and the release recorded together. With "1" stored and "2"
            // released, the first pass clears the choice and stores "2"; later passes leave a new
            // choice alone until the release changes again.
            model.SelectedMusic.reset();
            model.SelectedMusicVersion = general.AvailableMusicRelease;
        }
        // Catches a piece that has left the list although the release is the same.
        if (HasChosenMusic(model) && !general.HasMusicEntry(*model.SelectedMusic)) model.SelectedMusic.reset();
    }
};

const ModelDeclaration kSettings(&ProfileModel::Settings, 1, [](ModelRules& rules) {
    rules.Merger<SettingsModelMerger>();
    rules.Sanitizer<SettingsSanitizer>();
});

}  // namespace

DESCRIBE(SettingsModel) {
    FIELD(MusicEnabled, "musicEnabled", kForceSerialize);
    FIELD(MusicVolume, "musicVolume", kForceSerialize);
    // The two optional fields go without the flag: for them, being absent has a meaning of its
    // own.
    FIELD(SelectedMusic, "selectedMusic");
    FIELD(SelectedMusicVersion, "selectedMusicVersion");
    FIELD(SoundEnabled, "soundEnabled", kForceSerialize);
    FIELD(SoundVolume, "soundVolume", kForceSerialize);
    FIELD(RemindersEnabled, "remindersEnabled", kForceSerialize);
    FIELD(TopRunFriendsVisible, "topRunFriendsVisible", kForceSerialize);
    FIELD(ArToggleState, "arToggleState", kForceSerialize);
}

void SettingsModel::SetMusicEnabled(bool value) {
    MusicEnabled = value;
    // Music and sound share this event, so a listener has to read both switches to learn what
    // changed.
    OnSoundSettingsChanged();
    NotifyChanges();
}

void SettingsModel::SetSoundEnabled(bool value) {
    SoundEnabled = value;
    OnSoundSettingsChanged();
    NotifyChanges();
}

// An absent or empty value selects the default music. The old value is not compared, so setting
// the same piece again still raises the event.
void SettingsModel::SetSelectedMusic(std::optional<std::string> value) {
    SelectedMusic = std::move(value);
    OnSelectedMusicChanged();
    NotifyChanges();
}

// This setter and the two below have no event of their own; NotifyChanges is their only signal.
void SettingsModel::SetRemindersEnabled(bool value) {
    RemindersEnabled = value;
    NotifyChanges();
}

void SettingsModel::SetTopRunFriendsVisible(bool value) {
    TopRunFriendsVisible = value;
    NotifyChanges();
}

void SettingsModel::SetArToggled(bool toggled) {
    ArToggleState = toggled;
    NotifyChanges();
}

}  // namespace Brantel::Vovezur
