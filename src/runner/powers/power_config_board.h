#pragma once

#include "runner/powers/power_config.h"

namespace Brantel::Vovezur {

enum class HoverboardPowerType;

namespace RuntimePausePowerFlagsConverter {

/// Only the super jump and the double jump hold other powers.
RuntimePowerPauseFlags ConvertFrom(HoverboardPowerType type);

}  // namespace RuntimePausePowerFlagsConverter

/// A board's config. The hoverboard system rewrites its effects and flags for each board that it builds.
class PowerConfigBoard : public PowerConfig {
public:
    RuntimePowerPauseFlags RuntimePausing() const override { return _runtimePausing; }
    void ClearRuntimePausing() { _runtimePausing = RuntimePowerPauseFlags::None; }
    void AddRuntimePausing(HoverboardPowerType type);
    void DispatchOnExpired() const override {}

protected:
    using PowerConfig::PowerConfig;

private:
    RuntimePowerPauseFlags _runtimePausing = RuntimePowerPauseFlags::None;
};

/// The player's own board, which waits for a double tap.
class PowerConfigDefaultBoard : public PowerConfigBoard {
public:
    PowerConfigDefaultBoard()
        : PowerConfigBoard({.Type = PowerType::DefaultBoard,
                            .Id = PowerConstants::PowerIdDefaultBoard,
                            .Duration = Power::DurationType::Permanent,
                            .Activation = Power::ActivationType::DoubleTap,
                            .PausedByHeadstart = true}) {}

    Shared<PowerConfig> RandomBoardConfig;

private:
    std::vector<Shared<PowerConfig>> BuildPausedBy() const override;
};

class PowerConfigMysteryRandomBoard : public PowerConfigBoard {
public:
    PowerConfigMysteryRandomBoard()
        : PowerConfigBoard(
              {PowerType::RandomBoard, PowerConstants::PowerIdRandomBoard, Power::DurationType::Permanent}) {}
};

}  // namespace Brantel::Vovezur
