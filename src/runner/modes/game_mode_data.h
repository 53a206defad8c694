#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "runner/modes/game_mode_revive_data.h"
#include "runner/session/tutorial/tutorial_ids.h"

namespace Brantel {
class JsonContext;
class JsonDict;
}  // namespace Brantel

namespace Brantel::Vovezur {

struct MutatorData;
struct MutatorTemplate;

/// Chooses the runner's pose in the menu, and how a run begins.
enum class GameModeIntroType { Default, PlantInvasion };
enum class GameModeDifficultyLevel { None = -1, Start, Easy, Medium, Hard, Impossible };
enum class HurdleType { None, Easy, Medium, Hard, Malfunctioning };

struct GameModeUIData {
    bool ShowInRunCoins = false;
    /// An HTML colour.
    std::string EventScoreMultiplierColor;
};

/// A kind of run: its route, items, rule changes and what it allows.
struct GameModeEntry {
    const std::string& JsonKey() const { return Id; }
    bool HighScoreEnabled() const { return !HighScoreCategory.empty(); }

    std::string Id;
    GameModeIntroType IntroType = GameModeIntroType::Default;
    /// The group from which the prize at the end of a pogo jump is drawn.
    std::string PogoSpawnId;
    std::string RouteConfig = "default_route_config";
    /// A view that is shown before the run until `IntroductionTutorialID` is completed; may be empty.
    std::string IntroductionSlice;
    TutorialID IntroductionTutorialID = TutorialID::None;
    std::vector<std::string> SpawnSets;
    std::vector<Shared<MutatorData>> Mutators;
    /// May be null.
    Shared<GameModeUIData> UIData;
    GameModeReviveData ReviveData;
    bool TopRunEnabled = false;
    bool LeaderboardsEnabled = false;
    /// Whether the live events' mutators apply.
    bool DailyEventsEnabled = false;
    bool AllowHeadstarts = false;
    bool AllowScoreBoosters = false;
    bool AllowHoverboards = false;
    /// In seconds.
    float ScoreCountupTime = 0;
    std::string HighScoreCategory;
};

struct HurdleData {
    GameModeDifficultyLevel DifficultyLevel = GameModeDifficultyLevel::Start;
    int Points = 0;
    float RevealDistanceMin = 0;
    float RevealDistanceMax = 0;
};

/// The speeds of one difficulty level of a hurdle run.
struct TransitionModifierData {
    float RampUpTime = 0;
    float MinTargetSpeed = 0;
    float MaxTargetSpeed = 0;
};

/// The section "gamemodes" of the game data.
struct GameModeDataCollection {
    static constexpr std::string_view DefaultGameMode = "default";
    static constexpr std::string_view HurdleTypeKey = "type";
    static constexpr std::string_view HurdlePointsKey = "points";
    static constexpr std::string_view HurdleRevealDistanceMinKey = "revealDistanceMin";
    static constexpr std::string_view HurdleRevealDistanceMaxKey = "revealDistanceMax";

    /// `None`, with an error, if the hurdle names no type.
    static HurdleType ParseHurdleType(const Shared<JsonDict>& hurdle);
    /// Zeros for a type that the hurdle mode's template does not list.
    HurdleData ParseHurdleData(HurdleType type) const;

    /// Reads the section, and logs an error for each mutator template of a kind that no mutator registers.
    static Shared<GameModeDataCollection> ReadSection(std::string_view json, JsonContext* context);
    void RegisterReferences();
    const OrderedMap<std::string, Shared<MutatorTemplate>>& GetMutatorTemplates() const { return MutatorTemplates; }
    const OrderedMap<std::string, Shared<GameModeEntry>>& GetGameModeEntries() const { return GameModeEntries; }

    OrderedMap<std::string, Shared<GameModeEntry>> GameModeEntries;
    OrderedMap<std::string, Shared<MutatorTemplate>> MutatorTemplates;
};

}  // namespace Brantel::Vovezur
