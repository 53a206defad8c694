#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/systems/scene_systems.h"
#include "meta/inventory/boards/hoverboard_power.h"
#include "platform/base/color.h"
#include "runner/powers/boards/hoverboard_system.h"

namespace Brantel {
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AvailableBoard;
class HoverboardAnimationData;
class HoverboardLoader;
class PlayerVisualInfo;
class PowerConfigDefaultBoard;
class PowerConfigMysteryRandomBoard;
class PowerEffect;
class PowerSystem;
struct BoardUpgradeIdentifier;

/// A board as the run knows it: its powers, and how its model moves.
struct Hoverboard {
    std::string BoardId;
    /// The character's animations on it, from its loaded upgrades; may be null.
    Shared<HoverboardAnimationData> AnimationData;
    std::vector<HoverboardPower> Powers;
};

struct HoverboardPowerMapping {
    HoverboardPowerType PowerType = HoverboardPowerType::None;
    Ref<Vovezur::PowerEffect> PowerEffect;
};

struct CustomHoverboardPowerMapping {
    std::string Id;
    Ref<Vovezur::PowerEffect> PowerEffect;
};

/// Kept for the content; nothing reads it.
struct CustomHoverboardPowerConfigMapping {
    HoverboardPowerType PowerType = HoverboardPowerType::None;
    std::string PauseGroupName;
    std::string PausedByGroupName;
};

/// How a board power looks on the board screens.
struct HoverboardPowerUIVisuals {
    HoverboardPowerType PowerType = HoverboardPowerType::None;
    Shared<Sprite> Icon;
    Color BackgroundIconColor = Color::White();
    Color ForegroundIconColor = Color::White();
};

class MainHoverboardSystemData : public Component {
public:
    /// Selected when the player does not own the selected board.
    std::string DefaultSet = "default";
    Shared<PowerConfigDefaultBoard> DefaultHoverboardPower;
    Shared<PowerConfigMysteryRandomBoard> AlternativeHoverboardPower;
    /// Every regular board starts with this one: the crash protection.
    Ref<PowerEffect> DefaultHoverboardPowerEffect;
    std::vector<HoverboardPowerMapping> PowerEffects;
    std::vector<CustomHoverboardPowerMapping> CustomPowerEffects;
    std::vector<CustomHoverboardPowerConfigMapping> CustomPowerConfigs;
    std::vector<HoverboardPowerUIVisuals> PowerVisuals;
    Ref<PowerEffect> RandomHoverboardPowerEffect;
};

class MainHoverboardSystem final : public DataThemeSystem<MainHoverboardSystemData, HoverboardSystem>,
                                   public HoverboardSystem {
public:
    static constexpr int NumberOfRandomBoardPreloads = 2;

    void Setup() override;
    void Destroy() override;

    Shared<PowerConfig> SelectedHoverboardPowerConfig() const override;
    const Shared<Hoverboard>& SelectedHoverboard() const override { return _selectedHoverboard; }
    BoardInfo GetBoardInfo() const override;
    bool HasActiveHoverboard() const override;
    const HoverboardPowerUIVisuals* GetDefaultVisualsForPower(HoverboardPowerType type) const override;

    void LoadSelectedRunBoard(Listener<bool> callback) override;
    void RefreshSelectedBoard() override;
    void TurnOnBoardUpgrade(std::string_view boardId, std::string_view upgradeId) override;
    void TurnOffBoardUpgrade(std::string_view boardId, std::string_view upgradeId) override;

    void SetupRandomBoards() override;
    void RequestRandomOwnedHoverboard() override;
    /// The board preloaded in that slot for the next mystery board.
    const Shared<HoverboardLoader>& RandomBoardLoader(size_t slot) const { return _randomBoardLoaders.at(slot); }

    /// Builds the board's power from the base config and effect, with an effect for each of its powers.
    template <class T>
    void AddHoverboardPower(const Hoverboard& board, const Shared<T>& baseConfig, const Ref<PowerEffect>& effect);

private:
    void LoadBoard(bool withFallback);
    void OnRunBoardLoaded();
    void OnRunBoardFailed();
    Ref<PowerEffect> FindMappedEffect(const HoverboardPower& power) const;
    void SetupRandomBoard(size_t slot);
    void OnSelectedBoardChanged(const Shared<AvailableBoard>& board);
    void OnPlayerVisualBoardChanged(const BoardUpgradeIdentifier& board, const std::vector<std::string>& upgrades);
    /// A board of that data, owned for the moment with every one of those upgrades on; null for an unknown board.
    static Shared<AvailableBoard> MakeShownBoard(std::string_view boardId, const std::vector<std::string>& upgrades);
    void OnBoardUpgradeStateChanged(const BoardUpgradeIdentifier& board);

    Ref<PowerSystem> _powerSystem;
    Listener<bool> _runHoverboardLoadComplete;
    std::array<std::string, NumberOfRandomBoardPreloads> _randomAvailableBoards;
    size_t _nextRandomBoardIndex = 0;
    Shared<PlayerVisualInfo> _playerInfo;
    std::vector<std::string> _activatedEffects;
    Shared<Hoverboard> _selectedHoverboard;
    /// The boards' models for the run: the selected one, and the random ones ahead of their power-ups.
    Shared<HoverboardLoader> _runHoverboardLoader;
    std::array<Shared<HoverboardLoader>, NumberOfRandomBoardPreloads> _randomBoardLoaders;
    /// The random boards handed out to the graphics, never released here: the graphics show their boards. They go
    /// with the system.
    std::vector<Shared<HoverboardLoader>> _handedOutRandomBoardLoaders;
};

}  // namespace Brantel::Vovezur
