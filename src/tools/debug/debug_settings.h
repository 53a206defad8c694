#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/described.h"

namespace Brantel::Vovezur::Meta {

enum class MetaServer { External = 0, Production = 1, Staging = 2, Dev = 3 };
enum class GameDataType { Remote = 0, Local = 1 };
enum class TutorialDebugState { Skip = 0, Default = 1, ForcePlay = 2 };
enum class FeatureToggleOverride { AsIs = 0, Enabled = 1, Disabled = 2 };

/// The debug switches of a developer build: which backend and game data to use, the tutorial's state, content that
/// the game data lacks, and test promotions. The file is an ordinary settings file, so only builds with the debug
/// tools have this class at all.
struct DebugInGameSettings {
    static constexpr std::string_view StagingService = "vovezur-staging";
    static constexpr std::string_view ProdService = "vovezur-prod";
    static constexpr std::string_view DevService = "vovezur-dev";

    /// The backend environment to use in place of `currentKey`.
    std::string GetMetaServerKeyOverride(std::string_view currentKey) const;

    Meta::MetaServer MetaServer = Meta::MetaServer::External;
    Meta::GameDataType GameDataType = Meta::GameDataType::Remote;
    TutorialDebugState TutorialState = TutorialDebugState::Default;
    std::string Experiment;
    std::string Variant;
    bool PauseOnFocusLoss = false;
    bool EnableRouteTestInEditor = false;
    bool EnableContentTesting = false;
    /// Characters and boards of the art folders become playable for one coin.
    bool MakeTestContentPurchaseable = false;
    bool EnableFallbackCharacters = false;
    /// The products of the injected test promotion.
    std::vector<std::string> InjectedPromotionCharacters;
    bool ShowOnlyInjectedCharacters = false;
    std::vector<std::string> InjectedPromotionBoards;
    bool ShowOnlyInjectedBoards = false;
    /// Every courier, or every board, in one bundle.
    bool InjectAllCharsBundle = false;
    bool InjectAllBoardsBundle = false;
    Meta::FeatureToggleOverride FeatureToggleOverride = Meta::FeatureToggleOverride::AsIs;
    bool EnableSimulatedArInEditor = false;
    std::string DebugRegion;
};

enum class ToolbarShortcutPlacement { Disable = 0, Left = 1, Right = 2 };

/// Where the shortcuts of the editor's toolbar go.
struct EditorCustomToolbarSettings {
    ToolbarShortcutPlacement Profile = ToolbarShortcutPlacement::Left;
    ToolbarShortcutPlacement GameData = ToolbarShortcutPlacement::Left;
    ToolbarShortcutPlacement Time = ToolbarShortcutPlacement::Left;
    ToolbarShortcutPlacement TimeScale = ToolbarShortcutPlacement::Left;
    ToolbarShortcutPlacement Analytics = ToolbarShortcutPlacement::Left;
    ToolbarShortcutPlacement BendShader = ToolbarShortcutPlacement::Left;
    ToolbarShortcutPlacement Network = ToolbarShortcutPlacement::Right;
};

}  // namespace Brantel::Vovezur::Meta

namespace Brantel::Vovezur {

enum class AudiencePlatforms { Default = 0, EngineEditor = 1, Android = 2, iOS = 3, Amazon = 4, MacOS = 5, TvOS = 6 };
enum class IsPayerValue { Default = 0, Yes = 1, No = 2 };

/// What the backend's clients are told of the player, in place of the truth.
struct DebugAudienceManagerSettings {
    AudiencePlatforms Platform = AudiencePlatforms::Default;
    int Age = 0;
    std::string Country;
    std::string Language;
    std::string GameVersion;
    IsPayerValue IsPayer = IsPayerValue::Default;
};

/// Binds a key of the keyboard to an event of the bus, or to a power, for debug play.
struct InputEventWrapper {
    std::string KeyCode;
    std::string EventId;
    std::string SpawnID;
};

struct InputEventMysteryWrapper {
    std::string KeyCode;
    std::string Config;
};

}  // namespace Brantel::Vovezur
