#pragma once

#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

enum class ActivationMode { Always, Never, SeasonToken, Chance };
enum class SpawnLogicKind { Normal, TimeLimitedRun, SeasonHunt, WordHunt, CharacterHunt };
enum class SpawnLocationGroup { None, Easy, Medium };

/// One item that a spawn set may put on the track.
struct SpawnEntryData {
    std::string SpawnID;
    int Weight = 0;
    /// From the last item of the same id.
    int MinDistanceToPrevious = 0;
    /// The locations that it may fill.
    std::vector<SpawnLocationGroup> Groups;
    SpawnLogicKind SpawnLogic = SpawnLogicKind::Normal;
};

using SpawnEntryList = std::vector<Shared<SpawnEntryData>>;

/// The rules that all sets of one group share.
struct SpawnGroupData {
    std::string ID;
    /// Higher is tried first.
    int Priority = 0;
    /// When false, filling a location keeps the lower groups from that frame's other locations.
    bool AllowsOtherSpawnSets = true;
    Vovezur::ActivationMode ActivationMode = Vovezur::ActivationMode::Never;
    float ActivationChance = 0;
    /// From the last location that the group filled.
    int MinDistanceToPrevious = 0;

    /// Below 0 when this group is tried before `other`: the higher priority first.
    int CompareTo(const SpawnGroupData& other) const {
        return other.Priority < Priority ? -1 : (Priority < other.Priority ? 1 : 0);
    }
};

struct SpawnSetData {
    std::string ID;
    std::string GroupId;
    SpawnEntryList SpawnEntries;
};

struct PogostickSpawnGroup {
    SpawnEntryList Entries;
};

/// The section "spawnChances" of the game data.
struct SpawnData {
    OrderedMap<std::string, SpawnGroupData> SpawnGroups;
    OrderedMap<std::string, SpawnSetData> SpawnSets;
    OrderedMap<std::string, PogostickSpawnGroup> PogostickSpawnEntries;
};

}  // namespace Brantel::Vovezur
