/*
 * Decides which item, if any, goes to each waiting spawn location. A reset builds the list of
 * active groups from the game mode and the extra sets. UpdateSpawns then works through the queued
 * locations: a forced item comes first, otherwise the groups try in order of priority, and what is
 * left is filled with null before the queue is emptied. The last z of each group and item is the
 * state that ties the passes together, as the distance checks read it and each fill by a group
 * moves it on.
 */
#include "runner/track/spawning/main_spawn_system.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "core/collections/list_extensions.h"
#include "core/gamedata/game_data_manager.h"
#include "core/random/brantel_random.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/format.h"
#include "platform/base/sort.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/modes/game_mode_info.h"
#include "runner/track/spawning/spawner.h"

namespace Brantel::Vovezur {
namespace {

// Joins the lines into one message. Callers test ShowDebugLogs first, so the strings are not built
// in a normal run.
template <class List, class LineOf>
void LogList(std::string heading, const List& list, LineOf lineOf) {
    for (const auto& element : list) {
        heading += lineOf(element) + "\n";
    }
    Diagnostics::Info("[SpawnController] " + heading);
}

}  // namespace

DESCRIBE(MainSpawnSystemData) {
    FIELD(ShowDebugLogs);
    FIELD(SpawnIds, RequiredInContent());
    FIELD(SpawnVisuals);
}

void MainSpawnSystem::InitializeData(Ref<SystemDataContainer> data) {
    DataThemeSystem::InitializeData(data);
    _data->SpawnVisuals.Process();
}

// TimeLimitedRun gets no logic of its own here, so its entries use Normal until one is added.
// Normal has to be present, since LogicOf falls back on it without a check.
void MainSpawnSystem::Setup() {
    AddSpawnLogic(SpawnLogicKind::Normal, MakeShared<SpawnLogic>());
    AddSpawnLogic(SpawnLogicKind::SeasonHunt, MakeShared<SeasonTokenSpawnLogic>());
    AddSpawnLogic(SpawnLogicKind::WordHunt, MakeShared<WordHuntSpawnLogic>());
    AddSpawnLogic(SpawnLogicKind::CharacterHunt, MakeShared<CharacterHuntSpawnLogic>());
}

// Extra sets and spawn logics survive a reset; the distances, the queue and a forced item do not.
// The active groups are built here alone, so a change to the extra sets shows only after the next
// reset.
void MainSpawnSystem::ResetSpawnController() {
    _lastSpawnZ.Clear();
    _pendingLocations.clear();
    _forcedSpawn.Reset();
    UpdateActiveSpawnSets();
}

void MainSpawnSystem::WorldReposition(float amount) {
    for (auto& [id, z] : _lastSpawnZ) {
        // Stored positions must shift with the track, or the distance checks would compare two
        // different origins. With a last z of 950 and a shift of 900, the record becomes 50, and a
        // location now at 70 is still 20 away.
        z -= amount;
    }
}

void MainSpawnSystem::NotifySpawnIDUsed(const SpawnID& id, float z) {
    // Keeps the furthest z, so a late notice from further back cannot shorten the distance: with
    // 120 on record, a notice for 100 changes nothing.
    _lastSpawnZ.Set(id.Name(), std::max(z, LastSpawnZ(id.Name())));
}

void MainSpawnSystem::ForceNextSpawn(Shared<SpawnID> id) {
    // A null id or one outside the collection is ignored, and an item forced earlier stays in
    // place.
    if (id && SpawnIDs()->GetAsset(id->Name())) _forcedSpawn = std::move(id);
}

void MainSpawnSystem::RemoveCustomSpawnSet(std::string_view id) {
    Lists::Remove(_extraSpawnSets, id);
}

// Gives null both when nothing is drawn and when the drawn id has no asset, so callers need a
// single check.
Shared<SpawnID> MainSpawnSystem::PickSpawnIDFromEntries(const SpawnEntryList& entries) const {
    const Shared<SpawnEntryData> entry = BrantelRandomContainer::Instance().Random.WeightedElement(entries);
    return entry ? SpawnIDs()->GetAsset(entry->SpawnID) : nullptr;
}

void MainSpawnSystem::UpdateActiveSpawnSets() {
    _activeSpawnSets.clear();
    if (const Shared<GameModeInfo> mode = GameModeInfo::Current()) {
        for (const std::string& id : mode->Entry->SpawnSets) {
            ActivateSet(id);
        }
    }
    for (const std::string& id : _extraSpawnSets) {
        ActivateSet(id);
    }
    PurgeInvalidBlockingSets();
    // FillAllSpawnLocations walks this list from the front, so priority takes effect only through
    // this sort; ActivateSet appends groups in the order it meets them.
    SafeSort(_activeSpawnSets, [](const auto& a, const auto& b) { return a.CompareTo(b); });
    if (!_data->ShowDebugLogs) return;
    LogList("Active Spawn Sets:\n", _activeSpawnSets, [](const GeneratedSpawnSet& set) {
        return fmt::format("ID: {0}. Priority: {1}. ActivationMode: {2}. AllowOther: {3}", set.ID, set.Priority,
                           EnumName(set.ActivationMode), FormatValue(set.AllowsOtherSpawnSets));
    });
}

// Sets of one group are merged: two sets with 2 and 3 entries become one group of 5, whose weights
// compete in a single draw. A set listed twice adds its entries twice and so doubles their share.
// An unknown set or group is skipped.
void MainSpawnSystem::ActivateSet(std::string_view setId) {
    const SpawnData& data = *GameDataManager::Instance().SpawnData();
    const SpawnSetData* set = data.SpawnSets.Find(setId);
    const SpawnGroupData* group = set != nullptr ? data.SpawnGroups.Find(set->GroupId) : nullptr;
    if (group == nullptr) return;

    auto active = std::ranges::find(_activeSpawnSets, group->ID, &GeneratedSpawnSet::ID);
    // The insert may move the vector's storage, so the iterator is taken anew from its result.
    if (active == _activeSpawnSets.end()) active = _activeSpawnSets.insert(active, {*group, {}});
    active->SpawnEntries.insert(active->SpawnEntries.end(), set->SpawnEntries.begin(), set->SpawnEntries.end());
}

// Drops groups that would block others but have no entry able to spawn. With no location given,
// only weight, asset and the entry's logic count, so a group that is merely too close to its last
// spawn stays. A dropped group is gone until the next reset.
void MainSpawnSystem::PurgeInvalidBlockingSets() {
    std::erase_if(_activeSpawnSets, [this](const GeneratedSpawnSet& set) {
        if (set.AllowsOtherSpawnSets || !GetValidEntries(set, nullptr).empty()) return false;
        if (_data->ShowDebugLogs)
            Diagnostics::Info("[SpawnController] Removing invalid, blocking spawn set '" + set.ID + "'");
        return true;
    });
}

void MainSpawnSystem::UpdateSpawns() {
    // Locations that a randomizer or their pool has switched off again must not use up an item.
    std::erase_if(_pendingLocations,
                  [](const Ref<SpawnLocation>& location) { return !location || !location->IsActiveAndEnabled(); });
    if (_pendingLocations.empty()) return;
    if (_data->ShowDebugLogs) {
        LogList("Trying to fill SpawnLocations:\n", _pendingLocations, [](const Ref<SpawnLocation>& location) {
            return fmt::format("LocationZ: {0}. Group: {1}.", location->WorldZ(), EnumName(location->SpawnGroup()));
        });
    }

    const Ref<CharacterMotor> motor = MainCharacterMotor();
    // In flight no group is tried and a forced item is kept for later, yet the locations are still
    // closed with null below. A missing motor counts as not flying.
    if (!motor || !motor->IsFlying()) FillAllSpawnLocations();
    for (const Ref<SpawnLocation>& location : _pendingLocations) {
        if (!location->HasBeenFilled()) location->FillSpawnLocation(nullptr);
    }
    _pendingLocations.clear();
}

void MainSpawnSystem::FillAllSpawnLocations() {
    // The order matters twice: the first free location takes the forced item, and each fill moves
    // the last z that the following locations are measured against.
    SafeSort(_pendingLocations,
             [](const Ref<SpawnLocation>& a, const Ref<SpawnLocation>& b) { return a->CompareTo(*b); });
    // A forced item ends the pass, so the other locations of this pass get nothing from the
    // groups.
    if (TryForceSpawn()) return;
    PurgeInvalidBlockingSets();
    for (const GeneratedSpawnSet& set : _activeSpawnSets) {
        // A blocking group stops the lower ones only if it filled something. If it fills one of
        // three locations, the other two stay empty; if it fills none, the next group gets its
        // turn.
        if (TryActivateSpawnSet(set) && !set.AllowsOtherSpawnSets) return;
    }
}

bool MainSpawnSystem::TryForceSpawn() {
    if (!_forcedSpawn) return false;
    const Ref<SpawnLocation> free =
        Lists::FirstOrDefault(_pendingLocations, [](const auto& location) { return !location->HasBeenFilled(); });
    if (!free) return false;
    if (_data->ShowDebugLogs) Diagnostics::Info("[SpawnController] Forcing SpawnID: " + _forcedSpawn->Name());
    // The exchange clears the forced item so that it is used once, while the temporary it returns
    // holds the id until the call is done. Without a free location the item keeps waiting.
    free->FillSpawnLocation(std::exchange(_forcedSpawn, nullptr)->Spawner());
    return true;
}

bool MainSpawnSystem::TryActivateSpawnSet(const GeneratedSpawnSet& set) {
    // Asked once per pass, so the answer holds for all waiting locations together and not for each
    // one.
    if (!SpawnModeHelper::ShouldActivate(set.ActivationMode, set.ActivationChance)) return false;
    bool filledAny = false;
    for (const Ref<SpawnLocation>& location : _pendingLocations) {
        if (!location->HasBeenFilled() && TryFillSpawnLocation(set, *location)) filledAny = true;
    }
    return filledAny;
}

bool MainSpawnSystem::TryFillSpawnLocation(const GeneratedSpawnSet& set, SpawnLocation& location) {
    const float z = location.WorldZ();
    if (_data->ShowDebugLogs) {
        Diagnostics::Info(fmt::format(
            "[SpawnController] Activating Spawn Set '{0}'. Last Spawn: {1} (+{2})\nLocationZ: {3}. Group: {4}", set.ID,
            LastSpawnZ(set.ID), set.MinDistanceToPrevious, z, EnumName(location.SpawnGroup())));
    }
    // With a last z of 100 and a distance of 30, a location at 129 is refused and one at 130 is
    // allowed.
    if (z < LastSpawnZ(set.ID) + static_cast<float>(set.MinDistanceToPrevious)) return false;
    const SpawnEntryList& entries = GetValidEntries(set, &location);
    const Shared<SpawnID> picked = PickSpawnIDFromEntries(entries);
    // The location stays free here, so a lower group may still fill it.
    if (!picked) return false;
    if (_data->ShowDebugLogs) {
        SpawnEntryList judged;  // Those whose own logic judged them; the rest fell to the normal one.
        std::ranges::copy_if(entries, std::back_inserter(judged),
                             [this](const auto& entry) { return _spawnLogics.Contains(entry->SpawnLogic); });
        LogList(fmt::format("Picked SpawnID '{0}' for location {1} from:\n", picked->Name(), z), judged,
                [this](const auto& entry) {
                    return fmt::format("ID: {0}. Weight: {1}. LastSpawn: {2} (+{3})", entry->SpawnID,
                                       LogicOf(*entry).Weight(*entry), LastSpawnZ(entry->SpawnID),
                                       LogicOf(*entry).MinDistanceToPrevious(*entry));
                });
    }

    location.FillSpawnLocation(picked->Spawner());
    // Two records are kept: the group's spaces out its fills whatever the item, and the item's
    // spaces out that item across groups.
    _lastSpawnZ.Set(set.ID, z);
    _lastSpawnZ.Set(picked->Name(), z);
    return true;
}

const SpawnEntryList& MainSpawnSystem::GetValidEntries(const GeneratedSpawnSet& set, const SpawnLocation* location) {
    _spawnEntryDatasHelper.clear();
    for (const Shared<SpawnEntryData>& entry : set.SpawnEntries) {
        if (ValidateEntry(*entry, location)) _spawnEntryDatasHelper.push_back(entry);
    }
    if (_data->ShowDebugLogs) {
        LogList("Validated entries:\n", set.SpawnEntries, [this](const auto& entry) {
            return fmt::format("ID: {0}. Valid: {1}", entry->SpawnID,
                               FormatValue(Lists::Contains(_spawnEntryDatasHelper, entry)));
        });
    }
    return _spawnEntryDatasHelper;
}

bool MainSpawnSystem::ValidateEntry(const SpawnEntryData& entry, const SpawnLocation* location) const {
    // A weight of 0 is valid data and switches the entry off. An id without an asset is refused
    // here so that it never enters the draw.
    if (entry.Weight < 1 || !SpawnIDs()->GetAsset(entry.SpawnID)) return false;
    const SpawnLogic& logic = LogicOf(entry);
    if (location != nullptr) {
        const float earliestZ = LastSpawnZ(entry.SpawnID) + static_cast<float>(logic.MinDistanceToPrevious(entry));
        // An entry with an empty group list fits no location, though it still passes when no
        // location is given.
        if (location->WorldZ() < earliestZ || !Lists::Contains(entry.Groups, location->SpawnGroup())) return false;
    }
    return logic.CanSpawn(entry);
}

const SpawnLogic& MainSpawnSystem::LogicOf(const SpawnEntryData& entry) const {
    const Shared<SpawnLogic>* logic = _spawnLogics.Find(entry.SpawnLogic);
    return logic != nullptr ? **logic : *_spawnLogics.At(SpawnLogicKind::Normal);
}

float MainSpawnSystem::LastSpawnZ(std::string_view id) const {
    // The lowest float stands for "not yet spawned": adding a distance leaves it far below any
    // track position, so a first spawn passes.
    return _lastSpawnZ.GetOrDefault(id, std::numeric_limits<float>::lowest());
}

}  // namespace Brantel::Vovezur
