/*
 * Runs the popup of one calendar from opening to hiding. OnPrepare takes the instance, subscribes
 * to both claim events and calls Refresh(true); each claim then calls Refresh(false), which brings
 * tiles, arrow, mega reward, completed state and colours up to date. The day tiles are made once
 * and kept in _regularRewards, which the arrow, the tooltips and the hiding walk through. OnUpdate
 * closes the popup after the deactivation time, and PrepareHide takes the subscriptions back.
 */
#include "meta/events/calendars/screens/calendar_popup_slice.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "core/time/vovezur_time.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/screens/calendar_widget_color_schema.h"
#include "meta/events/calendars/screens/daily_reward_widget.h"
#include "meta/events/calendars/screens/mega_reward_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/layout/grid_layout.h"
#include "platform/render/camera.h"
#include "ui/translate.h"
#include "ui/ui_log.h"
#include "ui/ui_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(CalendarPopupSlice) {
    FIELD(_renderCamera, OptionalReference());
    FIELD(_topImageLoader);
    FIELD(_claimArrowRoot);
    FIELD(_claimText);
    FIELD(_dayTileTemplate);
    FIELD(_megaRewardWidget);
    FIELD(_calendarGridRoot);
    FIELD(_completedStateRoot);
    FIELD(_colorSchemaReceiver, OptionalReference());
    FIELD(_gridLayout);
    FIELD(_tooltipContainer, OptionalReference());
}

namespace {

CalendarManager& Calendars() {
    return AppManagers::Calendars();
}

DateTime Now() {
    return AppCore::Time().UTCTime();
}

}  // namespace

Shared<CalendarStateInfo> CalendarStateInfo::FromCalendarId(std::string_view calendarId) {
    return MakeShared<CalendarStateInfo>(Calendars().GetCalendar(calendarId));
}

// The popup.

void CalendarPopupSlice::OnPrepare(CalendarStateInfo& info) {
    // Opened by a calendar id that the player holds no instance of, the popup would have no days to show and would
    // follow a null instance; it closes instead.
    if (!info.InstanceData) return CloseForLackOfStateInfo();
    _calendarInstance = info.InstanceData;
    if (const Shared<CalendarUI>& ui = _calendarInstance->UIData) {
        Popup().SetTitleTextKey(ui->HeaderTitleKey, ui->SubtitleKey);
    }
    // OnUpdate compares the clock with this stored time, so the date is worked out once for each
    // opening.
    _deactivationTime = _calendarInstance->DeactivationDate();
    _expirationCheck = 0;
    _completedShown = false;
    Calendars().OnMegaRewardClaimed.Add(this, [this] { Refresh(false); });
    Calendars().OnRegularRewardClaimed.Add(this, [this] { Refresh(false); });
    Refresh(true);
}

// `init` is true only for the call from OnPrepare. It matters just to the mega reward's tile;
// PopulateTiles tells a first call from a later one by whether tiles exist.
void CalendarPopupSlice::Refresh(bool init) {
    if (!_calendarInstance) return;
    if (_calendarInstance->UIData) _topImageLoader->Request(_calendarInstance->UIData->HeaderImage);
    PopulateTiles();
    // Must follow PopulateTiles, because the arrow picks its target among the tiles made there.
    PlaceClaimArrow();
    const bool hasMegaReward = _calendarInstance->MegaReward != nullptr;
    _megaRewardWidget->GetObject().SetActive(hasMegaReward);
    if (hasMegaReward) _megaRewardWidget->SetData(_calendarInstance, ResolveColorSchema(), init);
    if (_calendarInstance->IsCompleted()) {
        // Once an opening: each later refresh would start another wait, whose end hides a tooltip opened since.
        if (!std::exchange(_completedShown, true)) StartRoutine(ShowCompleted());
    } else {
        _completedStateRoot->SetActive(false);
    }
    if (const Shared<CalendarWidgetColorSchema> schema = ResolveColorSchema()) {
        if (_colorSchemaReceiver) {
            _colorSchemaReceiver->TryApplySchema(*schema);
        } else {
            UiLog().Warning(
                " Missing reference for the ColorSchemaReceiver. Please, check the widget and fix "
                "the null ref in case you want to apply color schemas!");
        }
    }
}

void CalendarPopupSlice::PopulateTiles() {
    // The grid is filled once. Later calls refresh the tiles in place, since filling again would
    // show each day twice.
    if (!_regularRewards.empty()) {
        for (const Ref<DailyRewardWidget>& tile : _regularRewards) {
            if (tile) tile->Refresh();
        }
        return;
    }
    const int columns = _gridLayout->ColumnCount();
    const auto& states = _calendarInstance->DailyRewardStates;
    for (size_t i = 0; i < states.size(); ++i) {
        const Ref<DailyRewardWidget> tile = Instantiate(_dayTileTemplate, &_calendarGridRoot->GetObject());
        tile->GetObject().SetName(fmt::format("day{}", i + 1));
        tile->GetObject().SetActive(true);
        tile->SetTooltipContainer(_tooltipContainer);
        tile->SetRenderElements(_renderCamera);
        _regularRewards.push_back(tile);
        // Tiles run row by row. With 4 columns, index 4 gives column 0, the left edge, and index 7
        // gives column 3, the right edge.
        const int column = static_cast<int>(i) % columns;
        tile->SetData(states[i], _calendarInstance, ResolveColorSchema(), column == 0, column == columns - 1);
    }
}

void CalendarPopupSlice::PlaceClaimArrow() {
    // Say days 1 and 2 were missed and day 3 is today. Before today's gift is taken the loop runs
    // on and ends with day 3; afterwards it stops at day 1.
    const bool collected = CalendarManager::IsDailyGiftCollected(_calendarInstance);
    Ref<DailyRewardWidget> target;
    for (const Ref<DailyRewardWidget>& tile : _regularRewards) {
        if (!tile || tile->Status() != CalendarRewardStatus::Unclaimed) continue;
        target = tile;
        // The oldest missed day once today's gift is taken; else today's, which comes after every missed day.
        if (collected) break;
    }
    _claimArrowRoot->GetObject().SetActive(target != nullptr);
    if (target) target->ShowClaimArrowOn(_claimArrowRoot);
    _claimText->SetText(
        [collected] { return Translate(collected ? "ui.common.catch_up" : "ui.common.claimUpperCase"); });
}

Shared<CalendarWidgetColorSchema> CalendarPopupSlice::ResolveColorSchema() {
    // The flag is set before the lookup, so a calendar that names no schema keeps the null result
    // and is not looked up again at each refresh.
    if (std::exchange(_colorSchemaResolved, true)) return _colorSchema;
    const Shared<CalendarUI>& ui = _calendarInstance ? _calendarInstance->UIData : nullptr;
    const Ref<UIManager> manager = UIManager::Instance();
    if (ui && !ui->ColorSchemaId.empty() && manager) {
        _colorSchema = manager->Schemas().Get<CalendarWidgetColorSchema>(ui->ColorSchemaId);
    }
    return _colorSchema;
}

Routine CalendarPopupSlice::ShowCompleted() {
    // The overlay comes 2.5 seconds after the refresh that found the calendar completed. Open
    // tooltips are closed first, so that none is left beside it.
    co_await Wait::RealSeconds(2.5f);
    _megaRewardWidget->HideTooltips();
    for (const Ref<DailyRewardWidget>& tile : _regularRewards) {
        if (tile) tile->HideTooltips();
    }
    _completedStateRoot->SetActive(true);
}

void CalendarPopupSlice::OnUpdate() {
    // Frame times add up until a second has passed, and only then is the clock read: at 0.25
    // seconds a frame, on every fourth frame.
    _expirationCheck += VovezurTime::unscaledDeltaTime;
    if (_expirationCheck < 1) return;
    _expirationCheck = 0;
    if (_calendarInstance && Now() >= _deactivationTime) GoBack();
}

void CalendarPopupSlice::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    if (AppManagers::HasInstance()) {
        Calendars().OnMegaRewardClaimed.RemoveAll(this);
        Calendars().OnRegularRewardClaimed.RemoveAll(this);
    }
    // The tiles stop listening now and not at their destruction, so a claim made after the popup
    // hides no longer reaches them.
    for (const Ref<DailyRewardWidget>& tile : _regularRewards) {
        if (tile) tile->Dismiss();
    }
}

}  // namespace Brantel::Vovezur
