#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/run/run_stats.h"

namespace Brantel::Vovezur {
enum class ReviveChoiceType;
}  // namespace Brantel::Vovezur

namespace Brantel::Vovezur::Analytics {

/// Gathers the statistics of the current game for the run events: what was used and collected, stumbles, revives,
/// points, speed, frame rate, and where the run ended. One for the process; `AnalyticsEventController` feeds it from
/// the bus and resets it when a game starts.
class AnalyticsHelper {
public:
    static AnalyticsHelper& Instance();

    // Each adds to the current run and to the game.
    void HandleHoverboardUsed();
    void HandleHoverboardHit();
    void HandleHeadstartUsed();
    void HandleScoreBoosterUsed();
    void HandleTokenCollected(int amount);
    void HandleKeyCollected(int amount);
    void HandleCoinsCollected(int coins);
    void HandleBoxCollected();
    void HandleLetterCollected();
    void HandleTimeBoosterCollected();
    void HandleStumble();
    /// Both groups follow the session's points: the game takes the total, the run what was scored since the last
    /// change.
    void HandlePointsChanged();
    /// A revive starts a new run within the game.
    void HandleRevive(ReviveChoiceType choice);
    void AddRunTime(float seconds);

    /// A new game.
    void Reset();
    void StartNewGame() { Reset(); }
    /// Reads the end of the run into both groups, stopping at the first piece that is missing.
    void UpdateRunEndStats();

    /// Whether the game data's collectibles list the id.
    static bool IsInCollectiblesData(std::string_view id);
    /// "1" or "0" for each collectible, by group; empty when the game data lists none.
    static std::optional<std::vector<std::vector<std::string>>> GetOwnershipData();

    RunStats Stats;
    bool HasSentRunFinishedEvent = false;

private:
    template <class Field>
    void AddToBoth(Field RunStatsGroup::* field, Field amount) {
        Stats.CurrentRunStats.*field += amount;
        Stats.TotalRunStats.*field += amount;
    }
};

}  // namespace Brantel::Vovezur::Analytics
