/*
 * Makes the mutators that act on the scene itself: its spawn sets, its city, the player's looks
 * and an added object. What has to be known or loaded as the scene boots is done in `Prepare`, by
 * writing to the scene's infos or asking for an asset. What needs the running scene waits for
 * `Enable`, and `Disable` takes it back.
 */
#include "runner/powers/mutators/scene_mutators.h"

#include "app/app_managers.h"
#include "app/assets/asset_manager.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_infos.h"
#include "app/scenes/scene_manager.h"
#include "core/gamedata/game_data_manager.h"
#include "core/systems/system_provider.h"
#include "json/json_dom.h"
#include "platform/base/random.h"
#include "platform/scene/scene_template.h"
#include "runner/powers/mutators/mutator_factory.h"
#include "runner/track/cities/city_data.h"
#include "runner/track/spawning/spawn_system.h"

namespace Brantel::Vovezur {

const MutatorClass<SpawnSetMutator> kSpawnSetMutator(MutatorKind::SpawnSet);
const MutatorClass<RandomCityMutator> kRandomCityMutator(MutatorKind::RandomCity);
const MutatorClass<ForcedContentMutator> kForcedContentMutator(MutatorKind::ForcedContent);
const MutatorClass<AddPrefabMutator> kAddPrefabMutator(MutatorKind::AddPrefab);

void SpawnSetMutator::OnInitialize(const JsonDict& settings) {
    // Kept because `Disable` must name the same set that `Enable` added.
    _spawnSetData = settings.GetString(DataKey);
}

void SpawnSetMutator::Enable() {
    GetSystem<ISpawnSystem>()->AddCustomSpawnSet(_spawnSetData);
}

void SpawnSetMutator::Disable() {
    // The spawn system may already be gone when the mutator is disabled, so here, unlike in
    // `Enable`, it is checked.
    if (const Ref<ISpawnSystem> spawns = GetSystem<ISpawnSystem>()) spawns->RemoveCustomSpawnSet(_spawnSetData);
}

void RandomCityMutator::OnInitialize(const JsonDict& settings) {
    _availableCities = settings.GetList(DataKey);
}

void RandomCityMutator::Prepare(SceneContext& scene) {
    // Replaces any city set earlier, with null if the game data has no cities.
    BaseRunnerSceneInfo::GetOrCreateFromScene(scene)->City = GetRandomCity();
}

Shared<CityEntry> RandomCityMutator::GetRandomCity() const {
    const CityDataCollection& data = *GameDataManager::Instance().Cities();
    if (!_availableCities->empty()) {
        return data.GetCity(_availableCities->GetString(GlobalRandom().Range(0, _availableCities->Count())));
    }
    // With no city to draw, the line below would read past the end of the map.
    if (data.Cities.Count() == 0) return nullptr;
    return std::next(data.Cities.begin(), GlobalRandom().Range(0, data.Cities.Count()))->second;
}

void ForcedContentMutator::OnInitialize(const JsonDict& settings) {
    const std::string character = settings.GetString(CharacterKey);
    // An empty id leaves the optional unset, and `Prepare` then leaves that part of the player's
    // looks alone.
    if (!character.empty()) _character = CharacterOutfitIdentifier::FromID(character);
    const std::string board = settings.GetString(BoardKey);
    if (!board.empty()) _board = BoardUpgradeIdentifier::FromID(board);
}

void ForcedContentMutator::Prepare(SceneContext& scene) {
    // An info that is already there is reused, so what others put in it stays.
    if (!scene.GetInfo<PlayerVisualInfo>()) scene.AddInfo(MakeShared<PlayerVisualInfo>());
    PlayerVisualInfo& visuals = *scene.GetInfo<PlayerVisualInfo>();
    if (_character) visuals.AddCharacter(*_character);
    if (_board) visuals.AddBoard(*_board);
}

void AddPrefabMutator::OnInitialize(const JsonDict& settings) {
    _addressableId = settings.GetString(AddressableIdKey);
}

void AddPrefabMutator::Prepare(SceneContext& scene) {
    // Asked for now so that the load belongs to the scene's boot, ahead of `Enable`.
    scene.AddPreloadedAsset<SceneTemplate>(_addressableId, /*required=*/true);
}

void AddPrefabMutator::Enable() {
    // A second call while the object exists adds no second one.
    if (!_instance)
        _instance = AssetManager::Instance().TryToInstantiate(_addressableId, AppManagers::Scenes().Current());
}

void AddPrefabMutator::Disable() {
    // The member is cleared as it is read, so a repeated call, or one without `Enable`, destroys
    // nothing.
    if (const Ref<SceneObject> instance = std::exchange(_instance, nullptr)) instance->Destroy();
}

}  // namespace Brantel::Vovezur
