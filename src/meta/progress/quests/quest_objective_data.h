#pragma once

#include <string>

#include "meta/progress/missions/missions_data.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

enum class ShortcutLocation;
struct RequirementsCollection;

/// The numbers are stored.
enum class QuestObjectiveDifficulty { None = 0, Easy = 1, Medium = 2, Hard = 3 };

/// One objective as the game data writes it: a mission's target, condition and goal, and the season points that its
/// claim gives.
struct QuestObjectiveData : MissionData {
    int SeasonPoints = 0;
    ShortcutLocation Shortcut{};
    QuestObjectiveDifficulty Difficulty = QuestObjectiveDifficulty::None;
    /// Unused: an objective takes its section's key.
    std::string CompletionKey;
};

/// One objective slot: a fixed objective (with a fallback for when its requirements fail), or a pool to draw from.
struct QuestObjectiveWithFallback {
    /// The objective when its requirements hold, else the fallback, which may be null.
    Shared<QuestObjectiveData> ResolveFixedObjective() const;
    bool IsRotating() const { return !PoolId.empty() && !Objective; }

    std::string PoolId;
    std::string FallbackPoolId;
    Shared<QuestObjectiveData> Objective;
    Shared<QuestObjectiveData> Fallback;
    /// None counts as met.
    Shared<RequirementsCollection> Requirements;
};

}  // namespace Brantel::Vovezur
