/*
 * Declares the tile of an ordinary calendar day, which shares its day and calendar data with
 * others and derives its look from them. SetRenderElements and SetTooltipContainer only store what
 * they are given, so the camera should be set before SetData, whose redraw hands it to the reward
 * widget. A status changed elsewhere shows once Refresh runs.
 */
#pragma once

#include <string>

#include "meta/events/calendars/screens/calendar_reward_tile.h"

namespace Brantel::Vovezur {

/// One day's tile: its reward, or a lock, its day, and a tap that claims today's gift, opens a missed day's claim or
/// explains.
class DailyRewardWidget final : public CalendarRewardTile {
public:
    static constexpr auto CalendarRewardClaimedKey = "ui.common.claimed";
    static constexpr auto CalendarRewardTooltipLockedKey = "ui.calendar.tooltip_reward_locked_date";
    static constexpr auto CalendarRewardTooltipLockedSpecialKey = "ui.calendar.tooltip_special_reward_locked";
    static constexpr auto CalendarDayKey = "ui.calendar.format_day";
    static constexpr auto CalendarTodayKey = "ui.time.today";

    void SetData(Shared<CalendarRewardStateData> state, Shared<CalendarInstanceData> instance,
                 Shared<UIColorSchema> schema, bool leftmost, bool rightmost);
    void Refresh();
    // Falls back to Locked without a state, so an empty tile is not taken for claimable.
    CalendarRewardStatus Status() const { return _stateData ? _stateData->Status : CalendarRewardStatus::Locked; }
    void ShowClaimArrowOn(const Ref<Transform>& arrow);
    void SetRenderElements(Ref<Camera> camera) { _renderCamera = std::move(camera); }
    void SetTooltipContainer(Ref<SceneObject> container) { _tooltipContainer = std::move(container); }
    void ShowTooltip();

private:
    DESCRIBED(DailyRewardWidget);

    void OnCreated() override;
    void OnClicked() override;
    // The tile holds no copy of the status, so a redraw is all that a claim asks of it.
    void OnRegularRewardClaimed() override { Refresh(); }
    bool IsDailyGift() const;
    std::string DayLabel() const;
    void RefreshSkin();
    void RefreshPicture();
    void RefreshText();

    Ref<Transform> _reminderAnchor;
    Ref<SceneObject> _leftTooltipAnchor;
    Ref<SceneObject> _rightTooltipAnchor;
    Ref<SceneObject> _specialLockedLoader;
    Ref<SceneObject> _lockedLoader;
    Ref<SceneObject> _multipleUnclaimedLoader;
    Ref<SceneObject> _multipleClaimedLoader;
    Ref<BaseLocalized> _bottomDayText;
    Ref<BaseLocalized> _bottomClaimedDayText;
    Ref<TextLabel> _amountText;
    Ref<SceneObject> _lockedGroupRoot;
    Ref<SkinnedRewardWidgetColorReceiver> _colorSchemaReceiver;

    Shared<CalendarRewardStateData> _stateData;
    Shared<CalendarInstanceData> _calendarInstance;
    RewardList _validRewards;
    // These choose the tooltip's side; with both false it opens at _tooltipAnchor.
    bool _leftmost = false;
    bool _rightmost = false;
};

}  // namespace Brantel::Vovezur
