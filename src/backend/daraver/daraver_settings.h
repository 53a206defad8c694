#pragma once

#include <string>
#include <string_view>

#include "backend/daraver/client_records.h"
#include "backend/daraver/gamedata_manifest.h"
#include "libs/core/settings/settings.h"

namespace Brantel::Daraver {

namespace DefaultDaraverSettingsPlatform {

enum class Kind { Default, Android, IOS, Standalone, Amazon };

/// The service publishes this game's manifests for Android.
constexpr Kind Current() {
    return Kind::Android;
}

std::string_view ToString(Kind kind);

}  // namespace DefaultDaraverSettingsPlatform

/// "brantel.daraver.default.json". The packaged file must give `Game` and `Secret`.
struct DefaultDaraverSettings final : ISettingsMergable<DefaultDaraverSettings> {
    /// Takes the texts that are not blank and both flags, and never the platform.
    void MergeSettings(const DefaultDaraverSettings& other) override;

    ClientIdentifier MakeClientIdentifier() const;
    /// Empty unless a set is forced.
    GamedataIdentifier MakeForcedGamedataIdentifier() const;

    std::string Game;
    std::string Secret;
    /// The game puts its own version here if no file gives one.
    std::string Version;
    DefaultDaraverSettingsPlatform::Kind Platform = DefaultDaraverSettingsPlatform::Current();
    /// A hash or a reference name that overrides every other choice of game data.
    std::string ForcedGamedataReference;
    std::string PersistantPath = "daraver";
    std::string BuiltinPath = "daraver";
    bool UseEncryption = false;
    bool EncryptStreamingAssets = false;
    std::string HostnameManifests = "manifests.brantel.localhost";
    std::string HostnameGamedata = "gamedata.brantel.localhost";
    std::string HostnameGamedataReferences = "references.brantel.localhost";
};

}  // namespace Brantel::Daraver
