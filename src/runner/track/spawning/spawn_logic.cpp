/*
 * Decides whether an item may appear, from the state of the season, word and character hunts. Each
 * `CanSpawn` here first checks that the app managers exist, so without them hunt items are
 * refused. `SpawnModeHelper` judges activation modes instead: `ShouldActivate` settles the matter
 * now, `CanActivate` looks at the settings alone.
 */
#include "runner/track/spawning/spawn_logic.h"

#include "app/app_managers.h"
#include "core/random/brantel_random.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {
namespace {

// Stricter than `SeasonTokenSpawnLogic`: a current season hunt must also exist and be incomplete.
bool ShouldSpawnSeasonTokens() {
    if (!AppManagers::HasInstance()) return false;
    const SeasonHuntManager& seasons = AppManagers::SeasonHunt();
    const Shared<SeasonHunt>& season = seasons.CurrentSeasonHunt();
    return seasons.ShouldSpawnTokens() && season && !season->IsComplete();
}

}  // namespace

bool SeasonTokenSpawnLogic::CanSpawn(const SpawnEntryData& /*entry*/) const {
    return AppManagers::HasInstance() && AppManagers::SeasonHunt().ShouldSpawnTokens();
}

bool WordHuntSpawnLogic::CanSpawn(const SpawnEntryData& /*entry*/) const {
    return AppManagers::HasInstance() && AppManagers::WordHunt().WordHuntInstance.GetCurrentLetter().has_value();
}

bool CharacterHuntSpawnLogic::CanSpawn(const SpawnEntryData& /*entry*/) const {
    if (!AppManagers::HasInstance()) return false;
    const CharacterHuntInstanceData& hunt = AppManagers::CharacterHunt().CharacterHuntInstance;
    // The selected character must match the hunt's current word, whatever the case, and a letter
    // must be current.
    return Strings::EqualsIgnoreCase(AppManagers::Characters().SelectedCharacter().Character, hunt.CurrentWord) &&
           hunt.GetCurrentLetter().has_value();
}

bool SpawnModeHelper::ShouldActivate(ActivationMode mode, float chance) {
    const bool byChance =
        mode == ActivationMode::Chance || (mode == ActivationMode::SeasonToken && ShouldSpawnSeasonTokens());
    // The draw happens only when chance decides, so other modes leave the shared random stream
    // where it was. A chance of 0.3 passes on a draw of 0.25 and fails on 0.6. `SeasonToken`
    // without tokens to spawn ends at the comparison with `Always` and gives false.
    return byChance ? chance >= BrantelRandomContainer::Instance().Random.Value() : mode == ActivationMode::Always;
}

bool SpawnModeHelper::CanActivate(ActivationMode mode, float chance) {
    return mode == ActivationMode::Always || mode == ActivationMode::SeasonToken ||
           (mode == ActivationMode::Chance && chance > 0);
}

}  // namespace Brantel::Vovezur
