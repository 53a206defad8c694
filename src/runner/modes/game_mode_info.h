#pragma once

#include "app/scenes/scene_data.h"
#include "runner/modes/game_mode_data.h"

namespace Brantel::Vovezur {

/// Tells a scene which game mode it plays.
class GameModeInfo final : public DefaultSceneInfo {
public:
    static constexpr std::string_view SeasonHuntSpawnSet = "spawnSet_TokenHunt";

    explicit GameModeInfo(Shared<GameModeEntry> entry);

    /// Throws `KeyNotFoundException` if the game data has no such mode.
    static Shared<GameModeInfo> FromName(std::string_view name);
    static Shared<GameModeInfo> FromEntry(Shared<GameModeEntry> entry) { return MakeShared<GameModeInfo>(entry); }
    /// The current scene's record; null in a scene that plays no mode.
    static Shared<GameModeInfo> Current();

    bool TopRunEnabled() const { return Entry->TopRunEnabled; }
    bool LeaderboardsEnabled() const { return Entry->LeaderboardsEnabled; }
    bool DailyEventsEnabled() const { return Entry->DailyEventsEnabled; }
    bool AllowKeyRevives() const { return Entry->ReviveData.AllowKeyRevive; }
    bool AllowAdRevives() const { return Entry->ReviveData.AllowAdRevive; }
    bool HighScoreEnabled() const { return Entry->HighScoreEnabled(); }

    const Shared<GameModeEntry> Entry;
    const bool SeasonHuntEnabled;
};

}  // namespace Brantel::Vovezur
