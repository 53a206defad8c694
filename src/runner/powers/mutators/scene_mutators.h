#pragma once

#include <optional>

#include "meta/inventory/item_identifiers.h"
#include "platform/base/ref.h"
#include "runner/powers/mutators/mutator.h"

namespace Brantel {
class JsonList;
class SceneObject;
}  // namespace Brantel

namespace Brantel::Vovezur {

struct CityEntry;

/// Puts one more spawn set's items on the track.
class SpawnSetMutator final : public Mutator {
public:
    static constexpr std::string_view DataKey = "setToAdd";

    SpawnSetMutator() : Mutator(MutatorKind::SpawnSet) {}

    void Enable() override;
    void Disable() override;

private:
    void OnInitialize(const JsonDict& settings) override;

    std::string _spawnSetData;
};

/// Moves the run to one of the listed cities, or to any city if none is listed.
class RandomCityMutator final : public Mutator {
public:
    static constexpr std::string_view DataKey = "availableCities";

    RandomCityMutator() : Mutator(MutatorKind::RandomCity) {}

    void Prepare(SceneContext& scene) override;

private:
    void OnInitialize(const JsonDict& settings) override;
    Shared<CityEntry> GetRandomCity() const;

    Shared<JsonList> _availableCities;
};

/// Puts a character or a board in the place of the player's.
class ForcedContentMutator final : public Mutator {
public:
    static constexpr std::string_view CharacterKey = "character";
    static constexpr std::string_view BoardKey = "board";

    ForcedContentMutator() : Mutator(MutatorKind::ForcedContent) {}

    void Prepare(SceneContext& scene) override;

private:
    void OnInitialize(const JsonDict& settings) override;

    std::optional<CharacterOutfitIdentifier> _character;
    std::optional<BoardUpgradeIdentifier> _board;
};

/// Adds an object to the scene.
class AddPrefabMutator final : public Mutator {
public:
    static constexpr std::string_view AddressableIdKey = "addressableId";

    AddPrefabMutator() : Mutator(MutatorKind::AddPrefab) {}

    void Prepare(SceneContext& scene) override;
    void Enable() override;
    void Disable() override;

private:
    void OnInitialize(const JsonDict& settings) override;

    std::string _addressableId;
    Ref<SceneObject> _instance;
};

}  // namespace Brantel::Vovezur
