#pragma once

#include <optional>
#include <string>

#include "meta/events/calendars/calendar_model.h"
#include "ui/widgets/colors/color_schemas.h"

namespace Brantel {
class Camera;
class ParticleSystem;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class BaseRewardWidget;
class SimpleButton;
class SkinnedRewardWidgetColorReceiver;
struct CalendarWidgetColorSchema;

/// One day's tile: its reward, or a lock, its day, and a tap that claims today's gift, opens a missed day's claim or
/// explains.
class DailyRewardWidget final : public Component {
public:
    static constexpr auto CalendarRewardClaimedKey = "ui.common.claimed";
    static constexpr auto CalendarRewardTooltipLockedKey = "ui.calendar.tooltip_reward_locked_date";
    static constexpr auto CalendarRewardTooltipLockedSpecialKey = "ui.calendar.tooltip_special_reward_locked";
    static constexpr auto CalendarDayKey = "ui.calendar.format_day";
    static constexpr auto CalendarTodayKey = "ui.time.today";

    void SetData(Shared<CalendarRewardStateData> state, Shared<CalendarInstanceData> instance,
                 Shared<UIColorSchema> schema, bool leftmost, bool rightmost);
    void Refresh();
    CalendarRewardStatus Status() const { return _stateData ? _stateData->Status : CalendarRewardStatus::Locked; }
    void ShowClaimArrowOn(const Ref<Transform>& arrow);
    void SetRenderElements(Ref<Camera> camera) { _renderCamera = std::move(camera); }
    void SetTooltipContainer(Ref<SceneObject> container) { _tooltipContainer = std::move(container); }
    void ShowTooltip();
    void HideTooltips();
    void Dismiss();

private:
    DESCRIBED(DailyRewardWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnClicked();
    bool IsDailyGift() const;
    std::string DayLabel() const;
    void RefreshSkin();
    void RefreshPicture();
    void RefreshText();
    void RefreshEffect();

    Ref<SimpleButton> _button;
    Ref<Transform> _reminderAnchor;
    Ref<SceneObject> _tooltipAnchor;
    Ref<SceneObject> _leftTooltipAnchor;
    Ref<SceneObject> _rightTooltipAnchor;
    Ref<SceneObject> _specialLockedLoader;
    Ref<SceneObject> _lockedLoader;
    Ref<SceneObject> _multipleUnclaimedLoader;
    Ref<SceneObject> _multipleClaimedLoader;
    Ref<BaseRewardWidget> _rewardWidget;
    Ref<Transform> _itemRoot;
    Ref<BaseLocalized> _bottomDayText;
    Ref<BaseLocalized> _bottomClaimedDayText;
    Ref<TextLabel> _amountText;
    Ref<SceneObject> _defaultGroupRoot;
    Ref<SceneObject> _claimedGroupRoot;
    Ref<SceneObject> _lockedGroupRoot;
    Ref<SceneObject> _starsFx;
    Ref<ParticleSystem> _starsParticles;
    Ref<SkinnedRewardWidgetColorReceiver> _colorSchemaReceiver;

    Shared<CalendarRewardStateData> _stateData;
    Ref<Camera> _renderCamera;
    Shared<CalendarInstanceData> _calendarInstance;
    RewardList _validRewards;
    Shared<CalendarWidgetColorSchema> _colorSchema;
    Ref<SceneObject> _tooltipContainer;
    bool _leftmost = false;
    bool _rightmost = false;
    bool _subscribed = false;
    std::optional<int> _tooltipInstanceId;
};

}  // namespace Brantel::Vovezur
