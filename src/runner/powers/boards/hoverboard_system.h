#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/listener.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

enum class HoverboardPowerType;
class PowerConfig;
class HoverboardPowerEffect;
struct Hoverboard;
struct HoverboardPowerUIVisuals;

/// What `UniqueHoverboardStateChanged` carries.
struct HoverboardStateChangedEvent {
    /// Tells one board's ride from another's; it may be gone after the event.
    const HoverboardPowerEffect* Board = nullptr;
    bool IsActive = false;
};

struct BoardInfo {
    std::string BoardId;
    std::vector<std::string> Upgrades;
};

/// Turns the board chosen for the run, with its powers, into a power that waits for a double tap.
class HoverboardSystem {
public:
    virtual ~HoverboardSystem() = default;

    /// The same for every board.
    virtual Shared<PowerConfig> SelectedHoverboardPowerConfig() const = 0;
    /// Null until the run's board has loaded.
    virtual const Shared<Hoverboard>& SelectedHoverboard() const = 0;
    /// The scene's board, or else the player's.
    virtual BoardInfo GetBoardInfo() const = 0;
    virtual bool HasActiveHoverboard() const = 0;
    /// Null for a power that has none.
    virtual const HoverboardPowerUIVisuals* GetDefaultVisualsForPower(HoverboardPowerType type) const = 0;

    /// The callback hears whether the board, or its fallback, is ready.
    virtual void LoadSelectedRunBoard(Listener<bool> callback) = 0;
    /// Selects the default board if the player does not own the selected one.
    virtual void RefreshSelectedBoard() = 0;
    virtual void TurnOnBoardUpgrade(std::string_view boardId, std::string_view upgradeId) = 0;
    virtual void TurnOffBoardUpgrade(std::string_view boardId, std::string_view upgradeId) = 0;

    /// Loads some of the player's boards ahead of the mystery power-ups that give them.
    virtual void SetupRandomBoards() = 0;
    virtual void RequestRandomOwnedHoverboard() = 0;
};

}  // namespace Brantel::Vovezur
