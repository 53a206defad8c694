#pragma once

#include <vector>

#include "core/systems/scene_systems.h"
#include "runner/powers/power.h"
#include "runner/powers/power_system.h"

namespace Brantel::Vovezur {

class MainPowerSystemData : public Component {
public:
    Ref<Power> PowerPrefab;
};

class MainPowerSystem final : public DataThemeSystem<MainPowerSystemData, PowerSystem>, public PowerSystem {
public:
    void Setup() override;
    void Destroy() override;

    void AddPower(const Shared<PowerConfig>& config, const PowerCallback& afterInitialize) override;
    void ActivateOrAddPower(const Shared<PowerConfig>& config, const PowerCallback& afterInitialize,
                            int tierIndex) override;
    Ref<Power> GetPower(std::string_view id) const override;
    /// The same search: whether a power of that id is in the run, whatever its status.
    bool TryGetActivePower(std::string_view id, Ref<Power>& power) const;
    std::span<const Ref<Power>> Powers() const override { return _activePowers; }

    bool IsRegularBoardActive() const override { return IsAnyActive(&Power::IsRegularBoardConfig); }
    bool IsRandomBoardActive() const { return IsAnyActive(&Power::IsRandomBoardConfig); }
    bool IsFlightPowerActive() const override { return IsAnyActive(&Power::IsFlightPower); }
    bool IsJetpackPowerActive() const override;
    bool IsUsingHeadStart() const override { return _isUsingHeadstart; }

    void SetDisabledDoubleTap(bool isDisabled) override { _isDisabledDoubleTap = isDisabled; }
    bool CanActivateDoubleTap() const override;
    void TriggerDoubleTap() override;
    void SetPowerOffCooldown(const Shared<PowerConfig>& config) override;

    void UpdatePowers() override;
    void DeactivateAndRemoveAllPowers() override;
    /// Expires every power, the permanent ones too, and drops them all; unlike the end of a run, nothing is kept.
    void RemoveAllPowers();

private:
    bool IsAnyActive(bool (Power::*isOfKind)() const) const;
    void CheckPowerPause(Power& power);
    void RefreshPowerUpPauses();
    void ExpireById(std::string_view id);
    void RemoveAllNonPermanentPowers();
    void ClearExpired();

    void HandleOnGameEndedRun();
    void HandleOnHeadstartStarted();
    void HandleOnHeadstartEnded();
    void HandlePowerUpStateChanged() { RefreshPowerUpPauses(); }
    void HandlePowerUpExpired() { RefreshPowerUpPauses(); }

    /// Also those that are paused, cooling down or waiting.
    std::vector<Ref<Power>> _activePowers;
    bool _isUsingHeadstart = false;
    bool _isDisabledDoubleTap = false;
};

}  // namespace Brantel::Vovezur
