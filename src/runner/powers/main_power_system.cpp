/*
 * Holds the run's powers in one list and lets them pause one another as they start. A power is
 * added and started at once, or waits in the list for a double tap. Removal takes two steps:
 * powers are expired while the list is walked, and `ClearExpired` then destroys and erases them,
 * so those walks do not erase from the list they iterate. Run and head start events enter through
 * the handlers registered in `Setup`.
 */
#include "runner/powers/main_power_system.h"

#include <ranges>

#include "core/collections/list_extensions.h"
#include "core/events/event_provider.h"
#include "platform/base/describe.h"
#include "runner/powers/power_config.h"

namespace Brantel::Vovezur {

namespace {

using Status = Power::StatusType;

// A double tap power that is running, paused or on cooldown does not count as waiting.
bool WaitsForDoubleTap(const Ref<Power>& power) {
    return power->Config()->ActivationType() == Power::ActivationType::DoubleTap && power->Status() == Status::Inactive;
}

bool IsPermanent(const Power& power) {
    return power.Config()->DurationType() == Power::DurationType::Permanent;
}

}  // namespace

DESCRIBE(MainPowerSystemData) {
    FIELD(PowerPrefab);
}

void MainPowerSystem::Setup() {
    EventProvider::State_GameEndedRun.AddListener(this, &MainPowerSystem::HandleOnGameEndedRun);
    EventProvider::Powerup_HeadstartEngaged.AddListener(this, &MainPowerSystem::HandleOnHeadstartStarted);
    EventProvider::Powerup_HeadstartEnded.AddListener(this, &MainPowerSystem::HandleOnHeadstartEnded);
    EventProvider::Powerup_StateChanged.AddListener(this, &MainPowerSystem::HandlePowerUpStateChanged);
    EventProvider::Powerup_GenericExpired.AddListener(this, &MainPowerSystem::HandlePowerUpExpired);
}

void MainPowerSystem::Destroy() {
    if (!_data) return;
    EventProvider::State_GameEndedRun.RemoveListeners(this);
    EventProvider::Powerup_HeadstartEngaged.RemoveListeners(this);
    EventProvider::Powerup_HeadstartEnded.RemoveListeners(this);
    EventProvider::Powerup_StateChanged.RemoveListeners(this);
    EventProvider::Powerup_GenericExpired.RemoveListeners(this);
}

void MainPowerSystem::AddPower(const Shared<PowerConfig>& config, const PowerCallback& afterInitialize) {
    // Clears out an earlier power with this id, since `GetPower` returns the first match and would
    // otherwise find the old one.
    ExpireById(config->PowerId());
    const Ref<Power> power = Instantiate(_data->PowerPrefab, _data);
    power->GetObject().SetName(config->Name());
    power->Initialize(config);
    _activePowers.push_back(power);
    // Runs before any activation, and also for a power that will wait for its double tap.
    if (afterInitialize) afterInitialize(*power);
    // A waiting power pauses nothing yet; `TriggerDoubleTap` asks the others when it starts.
    if (config->ActivationType() == Power::ActivationType::DoubleTap) return;

    for (const Ref<Power>& other : _activePowers) {
        if (other->IsActive() || other->Status() == Status::Paused) other->PauseIfNeeded(*power);
    }
    if (power->Activate()) OnPowerActivated(power);
    // The opposite direction to the loop above: with A running and B added, A is first asked to
    // pause for B, then B is asked to pause for A if A is still active.
    CheckPowerPause(*power);
}

void MainPowerSystem::ActivateOrAddPower(const Shared<PowerConfig>& config, const PowerCallback& afterInitialize,
                                         int /*tierIndex*/) {
    Ref<Power> power;
    // A power already in the list is activated in place, not replaced, and `afterInitialize` is
    // not called for it.
    if (!TryGetActivePower(config->PowerId(), power)) return AddPower(config, afterInitialize);
    // Announced and checked for pauses even when a power on cooldown or expired refuses to start: the indicators
    // follow the power they are shown, whatever it answered.
    power->Activate();
    OnPowerActivated(power);
    CheckPowerPause(*power);
}

Ref<Power> MainPowerSystem::GetPower(std::string_view id) const {
    return Lists::FirstOrDefault(_activePowers, [id](const Ref<Power>& power) { return power->PowerId() == id; });
}

// Finds a power in any status, including one that is paused, on cooldown or still waiting, and
// sets `power` to null when there is none.
bool MainPowerSystem::TryGetActivePower(std::string_view id, Ref<Power>& power) const {
    power = GetPower(id);
    return static_cast<bool>(power);
}

bool MainPowerSystem::IsAnyActive(bool (Power::*isOfKind)() const) const {
    return std::ranges::any_of(_activePowers,
                               [&](const Ref<Power>& power) { return power->IsActive() && ((*power).*isOfKind)(); });
}

bool MainPowerSystem::IsJetpackPowerActive() const {
    return std::ranges::any_of(_activePowers, [](const Ref<Power>& power) { return power->IsFlightPower(); });
}

bool MainPowerSystem::CanActivateDoubleTap() const {
    return !_isDisabledDoubleTap && !IsRandomBoardActive() && std::ranges::any_of(_activePowers, WaitsForDoubleTap);
}

void MainPowerSystem::TriggerDoubleTap() {
    std::vector<Ref<Power>> waiting;
    // Gathered before the first start, because starting a power changes the status that the filter
    // reads. With A and B waiting, A starts first and is then asked to pause for B before B
    // starts.
    std::ranges::copy_if(_activePowers, std::back_inserter(waiting), WaitsForDoubleTap);
    for (const Ref<Power>& power : waiting) {
        for (const Ref<Power>& other : _activePowers) {
            other->PauseIfNeeded(*power);
        }
        if (power->Activate()) OnPowerActivated(power);
    }
}

void MainPowerSystem::SetPowerOffCooldown(const Shared<PowerConfig>& config) {
    const Ref<Power> power = Lists::FirstOrDefault(_activePowers, [&](const auto& p) { return p->Config() == config; });
    if (power) power->SetOffCooldown();
}

void MainPowerSystem::UpdatePowers() {
    for (const Ref<Power>& power : std::views::reverse(_activePowers)) {
        power->UpdatePower();
    }
    // Left until the walk is done, as erasing inside it would invalidate its iterators.
    ClearExpired();
}

void MainPowerSystem::DeactivateAndRemoveAllPowers() {
    for (const Ref<Power>& power : std::views::reverse(_activePowers)) {
        if (IsPermanent(*power)) {
            // Permanent powers are reset and not expired here, so they can stay in the list for
            // later use.
            power->Reset();
        } else {
            power->Expire();
        }
    }
    ClearExpired();
}

// Takes permanent powers too, and skips those already expired so that they are not expired a
// second time.
void MainPowerSystem::RemoveAllPowers() {
    for (const Ref<Power>& power : std::views::reverse(_activePowers)) {
        if (power->Status() != Status::Expired) power->Expire();
    }
    ClearExpired();
}

void MainPowerSystem::CheckPowerPause(Power& power) {
    if (!power.CanBePaused()) return;
    for (const Ref<Power>& other : _activePowers) {
        if (other->IsActive()) power.PauseIfNeeded(*other);
    }
}

// Tries the pairs in both directions. The status is read afresh for each pair, so a power paused
// by one pauser is not asked again for the next, yet can still act as a pauser itself.
void MainPowerSystem::RefreshPowerUpPauses() {
    for (const Ref<Power>& pauser : _activePowers) {
        for (const Ref<Power>& power : _activePowers) {
            if (power != pauser && power->IsActive()) power->PauseIfNeeded(*pauser);
        }
    }
}

void MainPowerSystem::ExpireById(std::string_view id) {
    for (const Ref<Power>& power : _activePowers) {
        if (power->PowerId() == id) power->Expire();
    }
    ClearExpired();
}

void MainPowerSystem::RemoveAllNonPermanentPowers() {
    for (const Ref<Power>& power : std::views::reverse(_activePowers)) {
        if (!IsPermanent(*power)) power->Expire();
    }
    ClearExpired();
}

void MainPowerSystem::ClearExpired() {
    // Walks backwards so that an erase shifts only entries already visited: of expired, active,
    // expired, index 2 goes, 1 stays, 0 goes. The test comes before the decrement, so an empty
    // list ends the loop at once.
    for (std::size_t i = _activePowers.size(); i-- > 0;) {
        if (_activePowers[i]->Status() != Status::Expired) continue;
        _activePowers[i]->GetObject().Destroy();
        _activePowers.erase(_activePowers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void MainPowerSystem::HandleOnGameEndedRun() {
    RemoveAllNonPermanentPowers();
    // Cleared here as well, so a run that ends during a head start does not leave the flag set.
    _isUsingHeadstart = false;
}

void MainPowerSystem::HandleOnHeadstartStarted() {
    _isUsingHeadstart = true;
    for (const Ref<Power>& power : _activePowers) {
        power->PauseByHeadstartIfNeeded();
    }
}

void MainPowerSystem::HandleOnHeadstartEnded() {
    _isUsingHeadstart = false;
    for (const Ref<Power>& power : _activePowers) {
        power->RestartedOnHeadstartEnd();
    }
    // Must follow the restarts, since it asks only active powers: those that came back together
    // may have to pause for one another again.
    RefreshPowerUpPauses();
}

}  // namespace Brantel::Vovezur
