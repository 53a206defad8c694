#pragma once

#include <optional>
#include <string>

#include "core/models/model_base.h"

namespace Brantel::Vovezur {

/// The player's own preferences.
class SettingsModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "settings";
    static constexpr std::string_view FilePath = "user_settings.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    void SetMusicEnabled(bool value);
    void SetSoundEnabled(bool value);
    void SetSelectedMusic(std::optional<std::string> value);
    void SetRemindersEnabled(bool value);
    void SetTopRunFriendsVisible(bool value);
    void SetArToggled(bool toggled);
    /// Has the listeners apply the current values again.
    void ReapplyAudioSettings() const { OnSoundSettingsChanged(); }

    Event<> OnSelectedMusicChanged;
    Event<> OnSoundSettingsChanged;

    bool MusicEnabled = true;
    /// From 0 to 1. Whoever sets a volume marks the model dirty.
    float MusicVolume = 1;
    /// The key of a `MusicEntry`; absent or empty for the default music.
    std::optional<std::string> SelectedMusic;
    /// The music release that the choice was last checked against; absent until the first check.
    std::optional<std::string> SelectedMusicVersion;
    bool SoundEnabled = true;
    float SoundVolume = 1;
    bool RemindersEnabled = true;
    bool TopRunFriendsVisible = true;
    bool ArToggleState = true;
};

}  // namespace Brantel::Vovezur
