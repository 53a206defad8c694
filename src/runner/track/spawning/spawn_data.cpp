/*
 * Ties the spawn structs to their JSON keys and to the limits checked on them, and sets up
 * SpawnData as a section of the game data. Groups hold the shared rules and sets hold the entries,
 * joined by the group id.
 */
#include "runner/track/spawning/spawn_data.h"

#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ActivationMode, Always, Never, SeasonToken, Chance);
DESCRIBE_ENUM(SpawnLogicKind, Normal, TimeLimitedRun, SeasonHunt, WordHunt, CharacterHunt);
DESCRIBE_ENUM(SpawnLocationGroup, None, Easy, Medium);

DESCRIBE(SpawnEntryData) {
    FIELD(SpawnID, "spawnId", kRequired);
    // Zero is allowed and keeps an entry in the data without letting it spawn, since
    // MainSpawnSystem wants at least 1.
    FIELD(Weight, "weight", MinimumValueAttribute(0));
    FIELD(MinDistanceToPrevious, "minDistanceToPrevious", MinimumValueAttribute(0));
    FIELD(Groups, "groups", kEnumAsString);
    FIELD(SpawnLogic, "spawnLogic", kEnumAsString);
}

DESCRIBE(SpawnGroupData) {
    FIELD(ID, "id", kRequired);
    FIELD(Priority, "priority");
    FIELD(AllowsOtherSpawnSets, "allowsOtherSpawnSets", kForceSerialize);
    // The struct starts at Never, so a group has to name another mode to change that.
    FIELD(ActivationMode, "activationMode", kEnumAsString, kForceSerialize);
    FIELD(ActivationChance, "activationChance", MinimumValueAttribute(0.0), MaximumValueAttribute(1.0));
    FIELD(MinDistanceToPrevious, "minDistanceToPrevious", MinimumValueAttribute(0));
}

DESCRIBE(SpawnSetData) {
    FIELD(ID, "id", kRequired);
    // Must match a key in spawnGroups; MainSpawnSystem skips a set whose group it cannot find.
    FIELD(GroupId, "groupId", kRequired);
    FIELD(SpawnEntries, "spawnEntries", kRequired);
}

DESCRIBE(PogostickSpawnGroup) {
    FIELD(Entries, "entries", kRequired, ArrayMinItemsAttribute(1));
}

DESCRIBE(SpawnData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(SpawnGroups, "spawnGroups", kRequired);
    FIELD(SpawnSets, "spawnSets", kRequired);
    FIELD(PogostickSpawnEntries, "pogostickSpawnEntries", kRequired);
}

const GameDataSection<SpawnData> kSpawnSection;

}  // namespace Brantel::Vovezur
