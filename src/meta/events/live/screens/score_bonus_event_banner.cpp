/*
 * Fills a promotion's banner with the name, description and countdown of its linked live event,
 * and hides it when there is no linked event or that event isn't happening.
 */
#include "meta/events/live/screens/score_bonus_event_banner.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/shop/promotions/promotion_data.h"
#include "platform/base/describe.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(ScoreBonusEventBanner) {
    FIELD(_timeIndicator);
    FIELD(_eventNameLabel);
    FIELD(_eventDescriptionLabel);
    FIELD(_defaultNameKey);
    FIELD(_defaultDescriptionKey);
}

namespace {

LiveEventsManager& Events() {
    return AppManagers::LiveEvents();
}

}  // namespace

// The promotion banner.

void ScoreBonusEventBanner::SetData(const PromotionData& promotion) {
    // The base gets the promotion first, even when the banner then hides.
    PromotionPopupBanner::SetData(promotion);
    if (promotion.LinkedEventId.empty()) {
        Hide();
        return;
    }
    const TimeSlotStatus status = Events().GetTimeStatusForEvent(promotion.LinkedEventId);
    if (!status.Happening) {
        Hide();
        return;
    }
    _timeIndicator->SetUseLocalTime(true);
    _timeIndicator->Init(status.EndTime);
    const Shared<LiveEventData> event = Events().GetEventData(promotion.LinkedEventId);
    // Each key falls back by itself: an event with a name key but an empty description key shows
    // its own name above the default description. Missing event data gives both defaults.
    _eventName = event && !event->DisplayNameKey.empty() ? event->DisplayNameKey : _defaultNameKey;
    _eventDescription = event && !event->DescriptionKey.empty() ? event->DescriptionKey : _defaultDescriptionKey;
    _eventNameLabel->SetKey(_eventName);
    _eventDescriptionLabel->SetKey(_eventDescription);
}

}  // namespace Brantel::Vovezur
