/*
 * Puts a daily event's name on two labels, each with a text getter that looks the name up by its
 * own copy of the id and splits it when called.
 */
#include "meta/events/live/screens/daily_event_name_widget.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/events/live/live_events_manager.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(DailyEventNameWidget) {
    FIELD(_firstLabel);
    FIELD(_secondLabel);
}

namespace {

LiveEventsManager& Events() {
    return AppManagers::LiveEvents();
}

}  // namespace

// The name.

std::pair<std::string, std::string> DailyEventNameWidget::SplitName(const std::string& name) {
    // Searching from the end keeps the earlier words together: "Super Bonus Tuesday" gives "Super
    // Bonus" and "Tuesday".
    const size_t space = name.rfind(' ');
    if (space == std::string::npos) return {name, name};
    return {name.substr(0, space), name.substr(space + 1)};
}

void DailyEventNameWidget::SetEventText(std::string eventId) {
    _eventId = std::move(eventId);
    _firstLabel->SetText([id = _eventId] { return SplitName(Events().GetEventDisplayName(id)).first; });
    _secondLabel->SetText([id = _eventId] { return SplitName(Events().GetEventDisplayName(id)).second; });
}

}  // namespace Brantel::Vovezur
