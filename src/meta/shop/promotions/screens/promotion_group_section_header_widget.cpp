/*
 * Switches a promotion group's header between a countdown to the earliest end among the group's
 * time slots and an expired state. A refresh expires the header at once when the group id is empty
 * or the ownership rule applies; otherwise the slots' ends decide. The countdown renews itself:
 * when it runs out, a routine waits one frame and computes the next end. Both states are applied
 * in one method, so the timer, title and expired objects change together.
 */
#include "meta/shop/promotions/screens/promotion_group_section_header_widget.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/time/vovezur_time.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/routine.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

namespace {

const Log& UI() {
    return AppLegacyLoggers::Instance().UI;
}

}  // namespace

DESCRIBE(PromotionGroupSectionHeaderWidget) {
    FIELD(_timeIndicator);
    FIELD(_timerContainer, OptionalReference());
    FIELD(_expiredOffersRoot, OptionalReference());
    FIELD(_titleGroup, OptionalReference());
    FIELD(_showExpiredWhenAllOwned);
}

// The header of a group.
void PromotionGroupSectionHeaderWidget::RefreshWidget() {
    SectionHeaderWidget::RefreshWidget();
    if (!_shopWidgetData) return;
    if (_shopWidgetData->PromotionGroupId.empty()) {
        UI().Error(
            "[PromotionGroupSectionHeaderWidget] Attempt to use a groupHeaderWidget without a 'promotionGroupId' "
            "set in ShopWidgetData! Check game data!");
        return RefreshExpirationVisuals(true);
    }
    // Ownership is asked before the time, so with the flag set a fully owned group shows as
    // expired even while its slots still run.
    if (_showExpiredWhenAllOwned && AppManagers::Shop().AllPromotionsInGroupOwned(_shopWidgetData->PromotionGroupId)) {
        return RefreshExpirationVisuals(true);
    }
    UpdateExpirationTime();
}

DateTime PromotionGroupSectionHeaderWidget::GetCurrentEndTime(const ScheduledPromotionData& entry) {
    return SchedulerManager::GetTimeSlotStatus(entry.TimeSlot()).EndTime;
}

DateTime PromotionGroupSectionHeaderWidget::GetOffersExpiration() const {
    // MinValueUTC stands for "no end found yet" and is also the result for a group without
    // promotions. With ends at 18:00, 12:00 and 15:00 the value goes to 18:00, then to 12:00, and
    // stays there.
    DateTime earliest = VovezurTime::MinValueUTC;
    for (const Shared<ScheduledPromotionData>& entry :
         AppManagers::Shop().FindPromotionsByGroupId(_shopWidgetData->PromotionGroupId)) {
        const DateTime end = GetCurrentEndTime(*entry);
        if (earliest == VovezurTime::MinValueUTC || end < earliest) earliest = end;
    }
    return earliest;
}

void PromotionGroupSectionHeaderWidget::UpdateExpirationTime() {
    _currentExpirationTime = GetOffersExpiration();
    // This method runs again after an expiry; without the removal, listeners would pile up and one
    // expiry would start several recounts.
    _timeIndicator->OnTimeExpired.RemoveAll(this);
    // An end equal to the current time still counts as running.
    const bool running =
        _currentExpirationTime != VovezurTime::MinValueUTC && _currentExpirationTime >= AppCore::Time().UTCTime();
    RefreshExpirationVisuals(!running);
    if (!running) return;
    _timeIndicator->EnableBackground(false);
    _timeIndicator->SetTextKey(CountDownTextKey);
    _timeIndicator->Init(_currentExpirationTime);
    // When the first offer ends, the header counts on to the next.
    _timeIndicator->OnTimeExpired.Add(this, [this] { StartRoutine(RecountNextFrame()); });
}

Routine PromotionGroupSectionHeaderWidget::RecountNextFrame() {
    co_await Wait::Frame();  // A processing of the game data runs at a slot's end; look again once it has.
    UpdateExpirationTime();
}

// The data's two flags gate different states: ShowTimer matters only before expiry and
// ShowDescription only after it, while the title ignores both.
void PromotionGroupSectionHeaderWidget::RefreshExpirationVisuals(bool expired) {
    const bool showDescription = _shopWidgetData && _shopWidgetData->ShowDescription;
    const bool showTimer = _shopWidgetData && _shopWidgetData->ShowTimer;
    if (_timerContainer) _timerContainer->SetActive(!expired && showTimer);
    if (_expiredOffersRoot) _expiredOffersRoot->SetActive(expired && showDescription);
    if (_titleGroup) _titleGroup->SetActive(!expired);
    _timeIndicator->EnableAutomaticUpdate(!expired);
}

}  // namespace Brantel::Vovezur
