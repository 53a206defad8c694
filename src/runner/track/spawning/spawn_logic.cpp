#include "runner/track/spawning/spawn_logic.h"

#include "core/random/brantel_random.h"

namespace Brantel::Vovezur {
namespace {

bool ShouldSpawnSeasonTokens() {
    // TODO(SeasonHuntManager): its ShouldSpawnTokens.
    return false;
}

}  // namespace

bool SeasonTokenSpawnLogic::CanSpawn(const SpawnEntryData& /*entry*/) const {
    return ShouldSpawnSeasonTokens();
}

bool WordHuntSpawnLogic::CanSpawn(const SpawnEntryData& /*entry*/) const {
    // TODO(WordHuntManager): whether the current hunt has a current letter.
    return false;
}

bool CharacterHuntSpawnLogic::CanSpawn(const SpawnEntryData& /*entry*/) const {
    // TODO(CharacterHuntManager): whether its word is the selected character's id, and it has a current letter.
    return false;
}

bool SpawnModeHelper::ShouldActivate(ActivationMode mode, float chance) {
    // TODO(SeasonHuntManager): no tokens either once the current hunt is complete.
    const bool byChance =
        mode == ActivationMode::Chance || (mode == ActivationMode::SeasonToken && ShouldSpawnSeasonTokens());
    return byChance ? chance >= BrantelRandomContainer::Instance().Random.Value() : mode == ActivationMode::Always;
}

bool SpawnModeHelper::CanActivate(ActivationMode mode, float chance) {
    return mode == ActivationMode::Always || mode == ActivationMode::SeasonToken ||
           (mode == ActivationMode::Chance && chance > 0);
}

}  // namespace Brantel::Vovezur
