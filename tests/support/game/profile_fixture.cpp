/*
 * Boots profile managers over plain folders, with model files or cloud text as a test's starting
 * point. Files laid down by WriteModel must be there before Start, since booting is what loads
 * them. StartAndMerge goes through the same boot and drains a second time after the merge, so its
 * caller also gets a manager with no save under way.
 */
#include "tests/support/game/profile_fixture.h"

#include "core/gamedata/game_data_manager.h"
#include "json/json_dom.h"
#include "platform/assets/files.h"
#include "tests/support/pump.h"

namespace Brantel::Testing {

using namespace Vovezur;

void ProfileFixture::Boot(ProfileManager& profiles) {
    Await(profiles.LoadProfile());
    // Takes the game data that the fixture's TestGameData member has installed.
    Await(profiles.FinishProfile(GameDataManager::Instance().DataObject()));
    profiles.ExecuteLocalSavePoint();
    profiles.NotifyProfileLoaded();
    Drain(profiles);
}

ProfileFixture::Profiles ProfileFixture::Start(std::string_view device, CloudAccount account) {
    auto profiles = MakeShared<ProfileManager>(DataFolder() / device);
    profiles->SetCloudAccount(std::move(account));
    Boot(*profiles);
    return profiles;
}

void ProfileFixture::Drain(ProfileManager& profiles) {
    // The condition itself calls Update, so checking it is what moves the saving along.
    PumpUntil([&] {
        profiles.Update();
        return !profiles.IsSaving();
    });
}

void ProfileFixture::WriteModel(std::string_view fileName, int version, std::string json) {
    // Both paths take the default device, so a manager started for another device does not find
    // these files.
    Files::WriteAtomically(PathOf(fileName), JsonDict{{"version", version}, {"data", std::move(json)}}.Serialize());
    Files::WriteAtomically(PathOf("profile_flag.json"), "");
}

ProfileFixture::Profiles ProfileFixture::StartAndMerge(std::string cloudText) {
    Profiles profiles = Start();
    // A refused merge fails the test without stopping it, so the profile is still drained and
    // returned.
    EXPECT_TRUE(Await(profiles->TryToMerge(Await(profiles->GenerateRemoteProfile(2, std::move(cloudText))))));
    Drain(*profiles);
    return profiles;
}

std::filesystem::path ProfileFixture::PathOf(std::string_view fileName, std::string_view device) const {
    return DataFolder() / device / fileName;
}

std::string CloudText(std::string_view identifier, int version, std::string_view json) {
    // The model's JSON is nested as text, not as an object: a model "m" at version 3 with {}
    // becomes {"m":{"version":3,"data":"{}"}}.
    return JsonDict{{std::string(identifier), JsonDict{{"version", version}, {"data", json}}}}.Serialize();
}

}  // namespace Brantel::Testing
