#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/progress/score_multiplier_data.h"
#include "platform/base/color.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"
#include "ui/tooltips/tooltip_view.h"

namespace Brantel {
class ClipPlayer;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class ButtonBase;
class UITimeUpdater;
class IItemSkinIdentifier;

/// One row of the multiplier tooltip: "+3", and how long it lasts when it does not last for good.
class MultiplierTooltipEntry : public Component {
public:
    /// Hidden for nothing; without a time left, no countdown.
    void Initialize(int multiplier, std::optional<TimeSpan> timeLeft);

private:
    DESCRIBED(MultiplierTooltipEntry);

    Ref<UITimeUpdater> _timeIndicator;
    Ref<TextLabel> _multiplierAmount;
};

/// The top bar's tooltip over its multiplier: the base that every run starts from and what the upgrades, the crew, the
/// character and the board add to it.
class TopBarMultiplierTip : public SimpleTooltip<TooltipData> {
public:
    static constexpr auto kHeaderTextId = "ui.crewBonus.tooltip_level";
    static constexpr auto kBaseTextId = "ui.multiplierTip.base";

    void Show();
    void ShowAt(const Transform& reference);
    void Hide();

protected:
    void OnInitialize(TooltipData& /*data*/) override { Show(); }

private:
    DESCRIBED(TopBarMultiplierTip);

    Color _missionTargetColor{0, 0, 1, 1};
    Ref<BaseLocalized> _missionMultiplierText;
    Ref<MultiplierTooltipEntry> _permanentEntry;
    Ref<MultiplierTooltipEntry> _crewEntry;
    Ref<MultiplierTooltipEntry> _characterEntry;
    Ref<MultiplierTooltipEntry> _boardEntry;
    Ref<ClipPlayer> _spawnAnimation;
};

/// A plus sign and the sum of an item's added multipliers; a press shows them one by one.
class AddedMultiplierWidget : public Component {
public:
    void SetItemMultipliers(const IItemSkinIdentifier& identifier, TemporaryMultiplierType type);
    void SetMultipliers(const ItemScoreMultiplierMap::List& multipliers);
    /// Below the minimum the widget hides.
    void SetMultiplier(int value);
    void Hide();
    void ShowToolTip();
    void HideToolTip();

private:
    DESCRIBED(AddedMultiplierWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnDisabled() override { HideToolTip(); }

    Ref<TextLabel> _multiplierText;
    std::string _multiplierFormat = "+{0}";
    int _minValueForDisplay = 1;
    Ref<ButtonBase> _button;
    Ref<SceneObject> _tooltipObject;
    Ref<Transform> _tooltipParent;
    ItemScoreMultiplierMap::List _multipliers;
};

}  // namespace Brantel::Vovezur
