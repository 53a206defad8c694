#pragma once

#include <string>
#include <string_view>

#include "profile/profile_manager.h"
#include "tests/support/game/test_game_data.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {

/// Starts profiles from folders, with the packaged game data and without the rest of the game. Each folder below the
/// test's data folder stands for one device.
class ProfileFixture : public SceneFixture {
protected:
    using Profiles = Shared<Vovezur::ProfileManager>;

    static constexpr const char* kDevice = "device";

    /// Takes a manager through the steps of the boot, and lets it save.
    static void Boot(Vovezur::ProfileManager& profiles);
    /// A new manager, booted.
    Profiles Start(std::string_view device = kDevice, Vovezur::CloudAccount account = {});
    /// Runs its queue until it is empty.
    static void Drain(Vovezur::ProfileManager& profiles);

    /// Lays a model's file down, with plain data, in a profile that exists from then on.
    void WriteModel(std::string_view fileName, int version, std::string json);
    /// Starts a profile, and merges another into it, given as the cloud's text.
    Profiles StartAndMerge(std::string cloudText);
    std::filesystem::path PathOf(std::string_view fileName, std::string_view device = kDevice) const;

private:
    TestGameData _gameData;
};

/// The cloud's text of a profile with one model.
std::string CloudText(std::string_view identifier, int version, std::string_view json);

}  // namespace Brantel::Testing
