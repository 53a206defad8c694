/*
 * Binds the objectives of the game data to their JSON keys and chooses between a fixed slot's
 * objective and its fallback.
 */
#include "meta/progress/quests/quest_objective_data.h"

#include <stdexcept>

#include "core/requirements/requirements_collection.h"
#include "core/requirements/requirements_factory.h"
#include "json/field_flag_attributes.h"
#include "json/validation/required_attribute.h"
#include "platform/base/describe.h"
#include "ui/navigation/game_shortcut.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(QuestObjectiveDifficulty, None, Easy, Medium, Hard);

DESCRIBE(QuestObjectiveData) {
    FIELD(SeasonPoints, "seasonPoints", kRequired, kForceSerialize);
    FIELD(Shortcut, "shortcut", kEnumAsString);
    // Written by name here but stored as a number in the player's QuestObjectiveEntry, so neither
    // may change.
    FIELD(Difficulty, "difficulty", kEnumAsString);
    FIELD(CompletionKey, "completionKey");
}

DESCRIBE(QuestObjectiveWithFallback) {
    FIELD(PoolId, "poolId");
    FIELD(FallbackPoolId, "fallbackPoolId");
    FIELD(Objective, "objective");
    FIELD(Fallback, "fallback");
    FIELD(Requirements, "requirements");
}

Shared<QuestObjectiveData> QuestObjectiveWithFallback::ResolveFixedObjective() const {
    // Nothing is remembered between calls: the same slot may give its fallback first and its
    // objective once the requirements hold.
    return RequirementsFactory::Validate(Requirements) ? Objective : Fallback;
}

}  // namespace Brantel::Vovezur
