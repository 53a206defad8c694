/*
 * Listens to the run's input and pickup events and turns each into a call on the power system.
 * `OnStart` finds the systems and subscribes, `OnDestroyed` unsubscribes, and the handlers in
 * between choose a config: from the upgrade system by the player's level, from the authored
 * tables, or from the selected hoverboard. The pogostick is the exception, as it drives the
 * character's motor directly and starts no power. When the run ends, `Cleanup` clears what the
 * handlers started.
 */
#include "runner/powers/powerup_event_controller.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/random/brantel_random.h"
#include "core/systems/system_provider.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/modes/game_mode_info.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "runner/powers/boosters/booster_system.h"
#include "runner/powers/pickups/despawners.h"
#include "runner/powers/pickups/pogostick.h"
#include "runner/powers/power_configs.h"
#include "runner/powers/power_system.h"
#include "runner/powers/upgrade_system.h"

namespace Brantel::Vovezur {

// Only the authored fields are listed. The systems and the random container are looked up in
// `OnStart`, so a new system reference belongs there and not here.
DESCRIBE(PowerupEventController) {
    FIELD(_config);
    FIELD(_despawner);
    FIELD(_mysteryPowerConfigs);
    FIELD(_speedBoostConfigs);
    FIELD(_debug);
}

void PowerupEventController::OnStart() {
    _upgradeSystem = GetSystem<UpgradeSystem>();
    _characterSystem = GetSystem<MainCharacterSystem>();
    _hoverboardSystem = GetSystem<HoverboardSystem>();
    _powerSystem = GetSystem<PowerSystem>();
    _boosterSystem = GetSystem<BoosterSystem>();
    _notEnoughCurrencySystem = GetSystem<NotEnoughCurrencySystem>();
    // Taken when the run starts, not when the controller is read from its scene: the shared stream is seeded from the
    // clock when first asked for, and asked for at the scene's reading it took another seed, so that a run played by
    // the same taps under the same clock no longer played the same.
    _randomContainer = &BrantelRandomContainer::Instance();
    // The handlers use `_powerSystem` without a null check. That holds only because nothing is
    // subscribed when it is missing, so keep this return ahead of the first `AddListener`.
    if (!_powerSystem) {
        Diagnostics::Warning("No power system found! Not listening to any powerup event channels");
        return;
    }
    EventProvider::Powerup_InputDoubleTab.AddListener(this, &PowerupEventController::HandleDoubleTap);
    EventProvider::Powerup_ActivateHoverboard.AddListener(this, &PowerupEventController::HandleActivateHoverboard);
    EventProvider::Powerup_ActivateSpeedBoost.AddListener(this, &PowerupEventController::HandleActivateSpeedBoost);
    EventProvider::Pickups_MysteryPowerup.AddListener(this, &PowerupEventController::HandleMysteryPowerupPickedUp);
    EventProvider::Pickups_Jetpack.AddListener(this, &PowerupEventController::HandleJetpackPickedUp);
    EventProvider::Pickups_Magnet.AddListener(this, &PowerupEventController::HandleMagnetPickedUp);
    EventProvider::Pickups_DoubleScore.AddListener(this, &PowerupEventController::HandleDoubleScorePickedUp);
    EventProvider::Pickups_SuperSneakers.AddListener(this, &PowerupEventController::HandleSuperSneakersPickedUp);
    EventProvider::Pickups_PogoStick.AddListener(this, &PowerupEventController::HandlePogostickPickedUp);
    EventProvider::State_GameEndedRun.AddListener(this, &PowerupEventController::Cleanup);
}

// Mirrors the list in `OnStart`: a listener added there needs its line here, or the event would
// keep a handler bound to a destroyed component.
void PowerupEventController::OnDestroyed() {
    EventProvider::Powerup_InputDoubleTab.RemoveListeners(this);
    EventProvider::Powerup_ActivateHoverboard.RemoveListeners(this);
    EventProvider::Powerup_ActivateSpeedBoost.RemoveListeners(this);
    EventProvider::Pickups_MysteryPowerup.RemoveListeners(this);
    EventProvider::Pickups_Jetpack.RemoveListeners(this);
    EventProvider::Pickups_Magnet.RemoveListeners(this);
    EventProvider::Pickups_DoubleScore.RemoveListeners(this);
    EventProvider::Pickups_SuperSneakers.RemoveListeners(this);
    EventProvider::Pickups_PogoStick.RemoveListeners(this);
    EventProvider::State_GameEndedRun.RemoveListeners(this);
}

// Every condition is tested before the wallet is touched, so a refused double tap costs nothing.
// The test for a board already in use comes first, which also keeps the not-enough-currency screen
// from appearing during a ride.
void PowerupEventController::TryToActivateHoverboard() {
    if (_hoverboardSystem && _hoverboardSystem->HasActiveHoverboard()) return;
    if (!_powerSystem->CanActivateDoubleTap()) return;
    const Shared<GameModeInfo> mode = GameModeInfo::Current();
    // Without a current mode, boards are allowed; only a mode that forbids them stops the tap.
    if (mode && !mode->Entry->AllowHoverboards) return;
    const Shared<WalletModel> wallet = AppManagers::Profiles().Current()->Wallet;
    if (wallet->HasCurrency(CurrencyType::Hoverboards)) {
        // One board is paid for each activation: a player with 3 has 2 left once the power system
        // gets the tap.
        wallet->RemoveCurrency(CurrencyType::Hoverboards, 1, RewardOrigin::Run);
        _powerSystem->TriggerDoubleTap();
    } else if (_notEnoughCurrencySystem) {
        _notEnoughCurrencySystem->Show(CurrencyType::Hoverboards, nullptr, true);
    }
}

// Starts the selected board without charge: unlike a double tap by the player, this path neither
// looks at the wallet nor asks the game mode whether boards are allowed.
void PowerupEventController::HandleActivateHoverboard() {
    if (!_hoverboardSystem) return;
    // A revive grants its board right after the last one crashed; left on that board's cooldown, the double tap
    // below would start nothing, and the revived runner would ride on unprotected with the grant lost.
    const Shared<PowerConfig> board = _hoverboardSystem->SelectedHoverboardPowerConfig();
    _powerSystem->SetPowerOffCooldown(board);
    _powerSystem->ActivateOrAddPower(board);
    // A power that waits for a double tap does not start when it is added, so the tap is made
    // here, after the board is in place.
    _powerSystem->TriggerDoubleTap();
}

void PowerupEventController::HandleActivateSpeedBoost(int index) {
    // An empty table has no entry to clamp to: the index would read before its start.
    if (_speedBoostConfigs.empty()) return;
    // An index outside the table takes the nearest entry. With 3 configs `last` is 2, so index 5
    // picks the third and index -1 the first.
    const int last = static_cast<int>(_speedBoostConfigs.size()) - 1;
    _powerSystem->ActivateOrAddPower(_speedBoostConfigs[std::clamp(index, 0, last)]);
}

// Draws one entry from the weighted table, announces its type and then starts it. The announcement
// comes before the start, so listeners cannot count on the power being active yet.
void PowerupEventController::HandleMysteryPowerupPickedUp() {
    const int index = _randomContainer->Random.WeightedIndex(_mysteryPowerConfigs);
    // A negative index means that nothing was drawn. It is turned into a null config here, so that
    // it ends in the same warning as an entry whose config is not set, and nothing is announced.
    const Shared<PowerConfig> config = index < 0 ? nullptr : _mysteryPowerConfigs[index].PowerConfig;
    if (!config) return Diagnostics::Warning("Mystery Powerup - power config is null");
    if (_debug) Diagnostics::Info("Triggering power for mystery pickup: " + config->Name());
    EventProvider::Gained_MysteryPowerup.DispatchEvent(config->PowerType());
    // `RandomBoard` stands for a choice still to be made, so it goes to the hoverboard system
    // instead of being started as a power. Listeners of the event above have been told
    // `RandomBoard`, not which board it became.
    if (config->PowerType() == PowerType::RandomBoard) {
        if (_hoverboardSystem) _hoverboardSystem->RequestRandomOwnedHoverboard();
    } else {
        _powerSystem->ActivateOrAddPower(config);
    }
}

// Shared by the four pickups whose strength depends on the player's upgrades. The level is read at
// each pickup, and a type without a config starts nothing.
void PowerupEventController::ActivateUpgraded(PowerConfigType type) {
    if (!_upgradeSystem) return;
    if (const Shared<PowerConfig> config = _upgradeSystem->GetPower(type)) {
        _powerSystem->ActivateOrAddPower(config);
    }
}

void PowerupEventController::HandleJetpackPickedUp() {
    ActivateUpgraded(PowerConfigType::Jetpack);
}

void PowerupEventController::HandleMagnetPickedUp() {
    ActivateUpgraded(PowerConfigType::Magnet);
}

void PowerupEventController::HandleDoubleScorePickedUp() {
    ActivateUpgraded(PowerConfigType::DoubleScore);
}

void PowerupEventController::HandleSuperSneakersPickedUp() {
    ActivateUpgraded(PowerConfigType::SuperSneakers);
}

void PowerupEventController::HandlePogostickPickedUp() {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    if (!motor || !_config) return;
    const Vector3 placer = motor->WorldPlacerPosition();
    // The coins must be spawned before the despawner is filled below, since it is given the
    // spawner's `SpawnedTransforms`.
    _config->CoinSpawner()->Spawn(placer, nullptr, motor);
    const float startZ = motor->WorldBodyCenterPosition().z;
    // Each pickup makes its own despawner from the authored one, so a second jump does not move
    // the limit set for the coins of the first.
    const Ref<CharacterDistanceDespawner> despawner = Instantiate(_despawner);
    // The limit lies past the landing point by the coin offset: from a start at z 100, with a jump
    // of 80 and an offset of 10, it is 190.
    despawner->Init(motor, startZ + _config->JumpDistance() + _config->CoinDespawnOffset());
    despawner->Add(_config->CoinSpawner()->SpawnedTransforms);
    // The height is counted from the runner's current level, so the configured top stays the same
    // wherever the jump begins: with `JumpHeight` 20 and a placer at y 5 the rise is 15, and 5 +
    // 15 is 20 again.
    motor->ForceCustomJump(startZ, placer.y,
                           {.HeightCurve = _config->JumpHeightCurve(),
                            .Speed = motor->ForwardSpeedTarget(),
                            .Height = _config->JumpHeight() - placer.y,
                            .Distance = _config->JumpDistance(),
                            .ApexTime = _config->JumpApexTime(),
                            .DisableDoubleTapDuringJump = true,
                            .EnableFastDive = true,
                            .DisallowJump = true,
                            .IsUserTriggeredJump = false},
                           /*incrementJumpCounter=*/true);
}

// Bound to the end of the run. The booster system is asked separately to finish a flight, after
// the powers are gone.
void PowerupEventController::Cleanup() {
    _powerSystem->DeactivateAndRemoveAllPowers();
    if (_boosterSystem) _boosterSystem->FinishFlightIfNeeded();
}

}  // namespace Brantel::Vovezur
