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
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class ButtonBase;
class DetectClickWidget;
class UITimeUpdater;
class UIElementSpawner;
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
    /// Hides the tip at a touch elsewhere; it looks through the top bar's camera, which draws the tip.
    Ref<DetectClickWidget> _clickDetector;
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
    /// The item whose multipliers the list was read for, when `SetItemMultipliers` gave it.
    std::optional<std::pair<std::string, TemporaryMultiplierType>> _item;
};

/// What the score multipliers add for `item` on `widget`, where content gave one; an item without an id hides it.
void ShowItemMultipliers(const Ref<AddedMultiplierWidget>& widget, const IItemSkinIdentifier& item,
                         TemporaryMultiplierType type);

/// One row of a stacked multiplier list: the value of one multiplier.
class ScoreMultiplierInfoWidget : public Component {
public:
    virtual void SetData(const Shared<AddedScoreMultiplier>& multiplier);

private:
    DESCRIBED(ScoreMultiplierInfoWidget);

    Ref<AddedMultiplierWidget> _multiplier;
};

/// A row of a live event's multiplier: also the event's name and how long it has left.
class EventScoreMultiplierWidget final : public ScoreMultiplierInfoWidget {
public:
    void SetData(const Shared<AddedScoreMultiplier>& multiplier) override;

private:
    DESCRIBED(EventScoreMultiplierWidget);

    Ref<BaseLocalized> _eventNameLabel;
    Ref<UITimeUpdater> _timeIndicator;
};

/// The tooltip of an item's added multipliers: a row for each, from the template of its kind.
class StackedMultiplierListWidget final : public Component {
public:
    void SetData(const std::vector<Shared<AddedScoreMultiplier>>& multipliers);
    void Cleanup();

private:
    DESCRIBED(StackedMultiplierListWidget);

    Ref<UIElementSpawner> _spawner;
    Ref<ScoreMultiplierInfoWidget> _basePrefab;
    Ref<EventScoreMultiplierWidget> _eventMultiplierPrefab;
    bool _deactivateOnEmpty = false;
    std::vector<Ref<ScoreMultiplierInfoWidget>> _instantiatedMultipliers;
};

}  // namespace Brantel::Vovezur
