/*
 * Declares the component that stands between the run's events and the power system. Its handlers
 * are private because they are reached through event subscriptions, not called by other classes.
 * Authored data and the systems found at start are kept apart below.
 */
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "runner/powers/power_config.h"

namespace Brantel {
class BrantelRandomContainer;
}

namespace Brantel::Vovezur {

class BoosterSystem;
class CharacterDistanceDespawner;
class HoverboardSystem;
class MainCharacterSystem;
class NotEnoughCurrencySystem;
class PogostickPickupConfig;
class PowerConfigSpeedBoost;
class PowerSystem;
class UpgradeSystem;
// Declared without its values, which is enough to pass it by value and spares this header the
// upgrade system's.
enum class PowerConfigType;

/// Turns the run's pickups and double taps into powers.
class PowerupEventController : public Component {
private:
    DESCRIBED(PowerupEventController);
    void OnStart() override;
    void OnDestroyed() override;

    void HandleDoubleTap() { TryToActivateHoverboard(); }
    void HandleActivateHoverboard();
    void HandleActivateSpeedBoost(int index);
    void HandleMysteryPowerupPickedUp();
    void HandleJetpackPickedUp();
    void HandleMagnetPickedUp();
    void HandleDoubleScorePickedUp();
    void HandleSuperSneakersPickedUp();
    void HandlePogostickPickedUp();
    void Cleanup();

    void TryToActivateHoverboard();
    void ActivateUpgraded(PowerConfigType type);

    Shared<PogostickPickupConfig> _config;
    // A template that is copied for each pogostick jump, not used itself.
    Ref<CharacterDistanceDespawner> _despawner;
    std::vector<WeightedPowerConfig> _mysteryPowerConfigs;
    std::vector<Shared<PowerConfigSpeedBoost>> _speedBoostConfigs;
    bool _debug = false;
    /// The shared one, whose stream makes the mystery pick.
    BrantelRandomContainer* _randomContainer = nullptr;

    Ref<UpgradeSystem> _upgradeSystem;
    Ref<MainCharacterSystem> _characterSystem;
    Ref<HoverboardSystem> _hoverboardSystem;
    // Not null whenever a handler runs, as `OnStart` subscribes only if it exists. The handlers
    // check the other systems before using them.
    Ref<PowerSystem> _powerSystem;
    Ref<BoosterSystem> _boosterSystem;
    Ref<NotEnoughCurrencySystem> _notEnoughCurrencySystem;
};

}  // namespace Brantel::Vovezur
