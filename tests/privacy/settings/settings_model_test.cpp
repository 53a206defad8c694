/*
 * Checks that a player's settings survive saving, merging with the cloud and a change of the
 * offered music. The first test takes a model through JSON alone; the others write a stored file,
 * start the profile from it and read the resulting settings.
 */
#include "privacy/settings/settings_model.h"

#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "json/json_api.h"
#include "tests/support/game/profile_fixture.h"

namespace Brantel::Vovezur {
namespace {

using SettingsInProfile = Testing::ProfileFixture;

TEST(SettingsModel, OffAndSilentSurviveASave) {
    SettingsModel off;
    // If saving left out false and zero as if they were unset, a setting that is on by default
    // would come back on.
    off.MusicEnabled = off.SoundEnabled = off.RemindersEnabled = off.TopRunFriendsVisible = off.ArToggleState = false;
    off.MusicVolume = off.SoundVolume = 0;
    const auto read = JsonApi::Deserialize<Shared<SettingsModel>>(JsonApi::Serialize(off));
    EXPECT_FALSE(read->MusicEnabled || read->SoundEnabled || read->RemindersEnabled || read->TopRunFriendsVisible ||
                 read->ArToggleState);
    EXPECT_EQ(read->MusicVolume + read->SoundVolume, 0);
}

TEST_F(SettingsInProfile, AMergeKeepsWhatIsOffAndTheHigherVolume) {
    // The two sides switch off different things, and both stay off. Reminders are in neither text
    // and keep their default, on. Of the volumes 0.3 and 0.8 the higher wins.
    WriteModel("user_settings.json", 1, R"({"musicEnabled":false,"musicVolume":0.3})");
    const Shared<SettingsModel> merged =
        StartAndMerge(Testing::CloudText("settings", 1, R"({"soundEnabled":false,"musicVolume":0.8})"))
            ->Current()
            ->Settings;
    EXPECT_FALSE(merged->MusicEnabled || merged->SoundEnabled);
    EXPECT_TRUE(merged->RemindersEnabled);
    EXPECT_EQ(merged->MusicVolume, 0.8f);
}

TEST_F(SettingsInProfile, TheChosenMusicLastsOnlyWhileItsReleaseListsIt) {
    GeneralData& general = *GameDataManager::Instance().General();
    general.AvailableMusic = {{.Key = "waltz"}};
    general.AvailableMusicRelease = "2";
    // The key is matched without regard to case, but the release must be equal and the key must be
    // listed.
    for (const auto& [music, release, stays] :
         {std::tuple{"WALTZ", "2", true}, {"waltz", "1", false}, {"jig", "2", false}}) {
        WriteModel("user_settings.json", 1,
                   fmt::format(R"({{"selectedMusic":"{}","selectedMusicVersion":"{}"}})", music, release));
        EXPECT_EQ(Start()->Current()->Settings->SelectedMusic.has_value(), stays) << music << release;
    }
    // A choice never checked against a release is cleared by the first check, even against an empty release.
    general.AvailableMusicRelease = "";
    // A missing version differs from an empty one: only the stored "" equals the empty release and
    // keeps the choice.
    for (const auto& [stored, stays] : {std::pair{R"({"selectedMusic":"waltz"})", false},
                                        {R"({"selectedMusic":"waltz","selectedMusicVersion":""})", true}}) {
        WriteModel("user_settings.json", 1, stored);
        EXPECT_EQ(Start()->Current()->Settings->SelectedMusic.has_value(), stays) << stored;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
