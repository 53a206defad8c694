#include "backend/daraver/daraver_settings.h"

#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel::Daraver {

namespace DefaultDaraverSettingsPlatform {

DESCRIBE_ENUM(Kind, Default, Android, IOS, Standalone, Amazon);

std::string_view ToString(Kind kind) {
    switch (kind) {
        case Kind::Android:
            return "android";
        case Kind::IOS:
            return "ios";
        case Kind::Amazon:
            return "amazon";
        default:
            return "standalone";
    }
}

}  // namespace DefaultDaraverSettingsPlatform

DESCRIBE(DefaultDaraverSettings) {
    ATTRIBUTE(SettingsAttribute("brantel.daraver.default"));
    FIELD(Game);
    FIELD(Secret);
    FIELD(Version);
    FIELD(Platform);
    FIELD(ForcedGamedataReference);
    FIELD(PersistantPath);
    FIELD(BuiltinPath);
    FIELD(UseEncryption);
    FIELD(EncryptStreamingAssets);
    FIELD(HostnameManifests);
    FIELD(HostnameGamedata);
    FIELD(HostnameGamedataReferences);
}

void DefaultDaraverSettings::MergeSettings(const DefaultDaraverSettings& other) {
    using Self = DefaultDaraverSettings;
    for (const auto text :
         {&Self::Game, &Self::Secret, &Self::Version, &Self::ForcedGamedataReference, &Self::PersistantPath,
          &Self::BuiltinPath, &Self::HostnameManifests, &Self::HostnameGamedata, &Self::HostnameGamedataReferences}) {
        if (!Strings::IsBlank(other.*text)) this->*text = other.*text;
    }
    UseEncryption = other.UseEncryption;
    EncryptStreamingAssets = other.EncryptStreamingAssets;
}

ClientIdentifier DefaultDaraverSettings::MakeClientIdentifier() const {
    return {Game, Version, std::string(DefaultDaraverSettingsPlatform::ToString(Platform)), Secret};
}

GamedataIdentifier DefaultDaraverSettings::MakeForcedGamedataIdentifier() const {
    if (Strings::IsBlank(ForcedGamedataReference)) return {};
    return {Game, ForcedGamedataReference};
}

}  // namespace Brantel::Daraver
