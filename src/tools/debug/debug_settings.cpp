/*
 * Describes the debug settings types field by field and enumerator by enumerator, and holds one
 * piece of logic, the choice of a backend key. The three structs with a SettingsAttribute carry a
 * settings name of their own; the two input wrappers have none and are plain described values. The
 * lists repeat the header by hand, so a field or enumerator added there needs its own entry here
 * to be described too.
 */
#include "tools/debug/debug_settings.h"

#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur::Meta {

DESCRIBE_ENUM(MetaServer, External, Production, Staging, Dev);
DESCRIBE_ENUM(GameDataType, Remote, Local);
DESCRIBE_ENUM(TutorialDebugState, Skip, Default, ForcePlay);
DESCRIBE_ENUM(FeatureToggleOverride, AsIs, Enabled, Disabled);
DESCRIBE_ENUM(ToolbarShortcutPlacement, Disable, Left, Right);

DESCRIBE(DebugInGameSettings) {
    ATTRIBUTE(SettingsAttribute("debug_game_settings"));
    FIELD(MetaServer);
    FIELD(GameDataType);
    // The one field of this struct whose initial value is not zero, false or empty: Default is 1,
    // while 0 is Skip. The attribute repeats the header's initializer as text, so the two must
    // change together.
    FIELD(TutorialState, SettingsDefaultAttribute("Default"));
    FIELD(Experiment);
    FIELD(Variant);
    FIELD(PauseOnFocusLoss);
    FIELD(EnableRouteTestInEditor);
    FIELD(EnableContentTesting);
    FIELD(MakeTestContentPurchaseable);
    FIELD(EnableFallbackCharacters);
    FIELD(InjectedPromotionCharacters);
    FIELD(ShowOnlyInjectedCharacters);
    FIELD(InjectedPromotionBoards);
    FIELD(ShowOnlyInjectedBoards);
    FIELD(InjectAllCharsBundle);
    FIELD(InjectAllBoardsBundle);
    FIELD(FeatureToggleOverride);
    FIELD(EnableSimulatedArInEditor);
    FIELD(DebugRegion);
}

DESCRIBE(EditorCustomToolbarSettings) {
    ATTRIBUTE(SettingsAttribute("editor_custom_toolbar_settings"));
    ATTRIBUTE(SettingsPresentationAttribute("Custom Toolbar Customization", "Shortcuts"));
    FIELD(Profile, SettingsDefaultAttribute("Left"));
    FIELD(GameData, SettingsDefaultAttribute("Left"));
    FIELD(Time, SettingsDefaultAttribute("Left"));
    FIELD(TimeScale, SettingsDefaultAttribute("Left"));
    FIELD(Analytics, SettingsDefaultAttribute("Left"));
    FIELD(BendShader, SettingsDefaultAttribute("Left"));
    FIELD(Network, SettingsDefaultAttribute("Right"));
}

std::string DebugInGameSettings::GetMetaServerKeyOverride(std::string_view currentKey) const {
    switch (MetaServer) {
        case Meta::MetaServer::Production:
            return std::string(ProdService);
        case Meta::MetaServer::Staging:
            return std::string(StagingService);
        case Meta::MetaServer::Dev:
            return std::string(DevService);
        // External has no key of its own and leaves the switch, so the caller gets its currentKey
        // back unchanged; Staging gives "vovezur-staging" whatever was passed in.
        case Meta::MetaServer::External:
            break;
    }
    return std::string(currentKey);
}

}  // namespace Brantel::Vovezur::Meta

namespace Brantel::Vovezur {

DESCRIBE_ENUM(AudiencePlatforms, Default, EngineEditor, Android, iOS, Amazon, MacOS, TvOS);
DESCRIBE_ENUM(IsPayerValue, Default, Yes, No);

DESCRIBE(DebugAudienceManagerSettings) {
    ATTRIBUTE(SettingsAttribute("override_audience_settings"));
    ATTRIBUTE(SettingsPresentationAttribute("Audience Manager Settings", ""));
    FIELD(Platform);
    FIELD(Age);
    FIELD(Country);
    FIELD(Language);
    FIELD(GameVersion);
    FIELD(IsPayer);
}

DESCRIBE(InputEventWrapper) {
    FIELD(KeyCode);
    FIELD(EventId);
    FIELD(SpawnID);
}

DESCRIBE(InputEventMysteryWrapper) {
    FIELD(KeyCode);
    FIELD(Config);
}

}  // namespace Brantel::Vovezur
