/*
 * Keeps the state behind revive offers during a run and carries out their effects. `Setup` loads
 * the mode's values, which `Reset` needs for the starting price. An offer reads the price, picks a
 * hint and may draw a bonus that stays pending. The two `OnRevived` methods then record the answer
 * and raise the price, and only the one for an ad leaves the pending bonus for
 * `ActivateReviveBonus`. Price and ad count live in global variables, so a change to them is seen
 * outside this system too.
 */
#include "runner/session/revive/revive_system.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "app/services/app_time.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/physics/layers.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/modes/game_mode_info.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/milestones/milestone_provider.h"
#include "runner/session/revive/active_revive_bonus.h"
#include "runner/session/run_configuration_data.h"
#include "runner/track/entities/entity_type.h"
#include "runner/track/entities/vovezur_entity.h"
#include "runner/track/entities/vovezur_entity_helper.h"

namespace Brantel::Vovezur {
namespace {

/// How far down from the runner a gate is looked for.
constexpr float kGateProbeDistance = 50;

/// The bus events that start each kind of bonus, as picking it up on the track would.
struct BonusEvent {
    std::string_view id;
    VovezurEvent* event;
};

// Ids must match exactly; an item whose id is not listed here starts nothing.
const BonusEvent kBonusEvents[] = {
    {"magnet", &EventProvider::Pickups_Magnet},
    {"superSneakers", &EventProvider::Pickups_SuperSneakers},
    {"hoverboard", &EventProvider::Powerup_ActivateHoverboard},
    {"scoreBooster", &EventProvider::Powerup_ScoreBoosterActivated},
    {"super_mystery_box", &EventProvider::Pickups_SuperMysteryBox},
    {"mystery_box", &EventProvider::Pickups_MysteryBox},
    {"doubleScore", &EventProvider::Pickups_DoubleScore},
    {"jetpack", &EventProvider::Pickups_Jetpack},
    {"headstart", &EventProvider::Powerup_HeadstartActivated},
};

Ref<CharacterInfo> MainCharacter() {
    const Ref<MainCharacterSystem> system = GetSystem<MainCharacterSystem>();
    return system ? system->MainCharacter() : nullptr;
}

// Compares by name, so two separate objects of the same name count as one type. A null matches
// nothing, not even another null.
bool SameEntityType(const Shared<EntityType>& a, const Shared<EntityType>& b) {
    return a && b && a->Name() == b->Name();
}

}  // namespace

DESCRIBE(MainReviveSystemData) {
    FIELD(CleanupDistance);
    FIELD(GateEntityType);
}

// Without a current game mode the fields keep the values they had.
void MainReviveSystem::Setup() {
    if (const Shared<GameModeInfo> mode = GameModeInfo::Current()) {
        _gameModeId = mode->Entry->Id;
        _reviveData = mode->Entry->ReviveData;
        _uiData = mode->Entry->UIData;
    }
}

// More than a read: the short-run price is stored, so `ReviveCost` returns it afterwards too. With
// a limit of 30 seconds, a first death at 20 sets it and one at exactly 30 does not. After a
// revive the grown price stands, however short the run.
int MainReviveSystem::GetReviveCost(float runTime) {
    if (!_hasRevived && runTime < static_cast<float>(_reviveData.ShortRunTimeSec)) {
        _currentReviveCost.SetValue(_reviveData.ShortRunBaseKeyCost);
    }
    return _currentReviveCost.Value();
}

bool MainReviveSystem::DidJustKeyRevive() {
    if (!_hasRevived) return false;
    // Reading clears the flag, so one caller per key revive gets true and the next gets false.
    return std::exchange(_didJustKeyRevive, false);
}

// Scales the distance by the runner's speed modifier: 250 at 1.4 gives 350. Without a character
// the factor is 1, and without scene data the component's default distance is used.
float MainReviveSystem::CurrentClearDistance() const {
    const Ref<CharacterInfo> character = MainCharacter();
    const float speed = character ? character->Motor()->SpeedModifier() : 1;
    const int distance = _data ? _data->CleanupDistance : MainReviveSystemData().CleanupDistance;
    return static_cast<float>(distance) * speed;
}

void MainReviveSystem::Reset() {
    _currentReviveCost.SetValue(_reviveData.BaseKeyCost);
    _reviveWithAdsCount.SetValue(0);
    _hasRevived = false;
    _activeBonus.Reset();
    _didJustKeyRevive = false;
}

// Paying with keys gives up the bonus, which belongs to the ad offer.
void MainReviveSystem::OnRevivedWithCurrency() {
    _didJustKeyRevive = true;
    _activeBonus.Reset();
    IncreaseCost(true);
    _hasRevived = true;
}

// The pending bonus is left in place here for `ActivateReviveBonus` to grant.
void MainReviveSystem::OnRevivedWithAd() {
    _reviveWithAdsCount.SetValue(_reviveWithAdsCount.Value() + 1);
    // An earlier key revive that nobody asked about must not be reported for this one.
    _didJustKeyRevive = false;
    IncreaseCost(false);
    AppManagers::Profiles().Current()->Stats->SetLastReviveWithAdsDateTime(_gameModeId, AppCore::Time().UTCTime());
    _hasRevived = true;
}

// A key revive always raises the price, an ad revive only if the mode says so. From a price of 2,
// a step of 3 gives 5 then 8 when additive, otherwise 6 then 18.
void MainReviveSystem::IncreaseCost(bool keyRevive) {
    if (!keyRevive && !_reviveData.IncreaseKeyCostWhenAdReviving) return;
    const int cost = _currentReviveCost.Value();
    const int step = _reviveData.KeyCostChange;
    _currentReviveCost.SetValue(_reviveData.KeyCostChangeMode == KeyCostChangeMode::Additive ? cost + step
                                                                                             : cost * step);
}

// Without a main character nothing is cleared and no event is sent.
void MainReviveSystem::ClearArea() {
    if (const Ref<CharacterInfo> character = MainCharacter()) ClearArea(character->Motor()->WorldPlacerPosition());
}

// Disables the entities in the stretch from `position.z` whose type is marked for clearing. Types
// without the mark, and entities without a type, stay.
void MainReviveSystem::ClearArea(Vector3 position) {
    const Shared<EntityType> gate = _data ? _data->GateEntityType : nullptr;
    const Ref<CharacterInfo> character = MainCharacter();
    // A runner that died at the edge of the track while on a gate would fall through it otherwise.
    const bool keepGates = character && character->Stumble()->IsLastDeathBoundary() && IsAboveGate(position);
    for (const Ref<VovezurEntity>& entity :
         VovezurEntityHelper::FindEntitiesWithinBox(position.z, CurrentClearDistance())) {
        if (!entity) continue;
        const Shared<EntityType> type = entity->GetEntityType();
        if (!type || !type->ShouldClearOnRevive) continue;
        if (keepGates && SameEntityType(type, gate)) continue;
        entity->Disable();
    }
    // Sent even when nothing had to be disabled, so listeners can rely on it after each clearing.
    EventProvider::Game_ReviveAreaCleared.DispatchEvent();
}

// Looks through all the entities found below, not just the first, so something lying over the gate
// does not hide it. With no gate type set the answer is false and gates are cleared like the rest.
bool MainReviveSystem::IsAboveGate(Vector3 position) const {
    const Shared<EntityType> gate = _data ? _data->GateEntityType : nullptr;
    if (!gate) return false;
    const LayerMask layers = Layers::Environment.Mask() | Layers::UpperFloor.Mask();
    for (const Ref<VovezurEntity>& entity :
         VovezurEntityHelper::FindEntitiesInDirection(position, Math::kDown, kGateProbeDistance, layers)) {
        if (entity && SameEntityType(entity->GetEntityType(), gate)) return true;
    }
    return false;
}

void MainReviveSystem::ActivateReviveBonus() {
    // Taken out before any event goes out, so a second call, even from a listener, finds nothing
    // to grant.
    const Shared<ActiveReviveBonus> bonus = std::exchange(_activeBonus, nullptr);
    if (!bonus || !bonus->HasBonus()) return;
    for (const Shared<RewardItemData>& item : bonus->BonusData) {
        if (!item) continue;
        for (const BonusEvent& known : kBonusEvents) {
            // One event per item: two items with the id "magnet" send the magnet event twice.
            if (known.id == item->ID) known.event->DispatchEvent();
        }
    }
}

// Drops the old hint first, so outside the runner scene there is none.
void MainReviveSystem::SelectReviveHint() {
    _currentMilestoneProvider = nullptr;
    auto* scene = dynamic_cast<MainRunnerSceneContext*>(AppManagers::Scenes().Current().Get());
    if (scene == nullptr) return;
    // The challenge's own next goal comes first, with a provider of its own over the run's numbers.
    if (const Shared<ChallengeInstanceData> challenge = ChallengeManager::RunChallenge()) {
        const Shared<ChallengeDataCollection>& data = GameDataManager::Instance().Challenges();
        const Shared<ChallengeData> challengeData = data ? data->GetById(challenge->ChallengeID) : nullptr;
        if (challengeData) {
            // A challenge without display data asks the default group.
            const Shared<MilestoneDisplayData>& display = challengeData->MilestoneDisplayData;
            const Shared<MilestoneProvider> next = scene->GetMilestoneProvider(display ? display->GroupId : "");
            if (next && next->Data()) {
                _currentMilestoneProvider =
                    MilestoneProviderFactory::GetProvider(next->Data(), AppManagers::CoreRunner().RunSessionData());
                return;
            }
        }
    }
    // Reached when no challenge runs, its data is not found, or its group has no next goal.
    _currentMilestoneProvider = scene->GetMilestoneProvider();
}

// Draws with the number of ad revives already made, so the first offer passes 0. A new offer
// replaces one still pending. The caller gets the same object that is kept, so changes to its
// items also change what is granted.
Shared<ActiveReviveBonus> MainReviveSystem::CreateActiveBonus() {
    RewardsManager::Bonus bonus =
        AppManagers::Rewards().GetBonusRewards(_gameModeId, _reviveData, _reviveWithAdsCount.Value());
    const Shared<RunConfigurationData>& configuration = GameDataManager::Instance().RunConfiguration();
    auto active = MakeShared<ActiveReviveBonus>(configuration ? configuration->ReviveTimeData : ReviveData{},
                                                std::move(bonus.Rewards));
    if (bonus.Table) active->Text = bonus.Table->BonusDescriptionKey;
    _activeBonus = active;
    return active;
}

}  // namespace Brantel::Vovezur
