#include "meta/events/live/screens/daily_event_name_widget.h"

#include "app/app_managers.h"
#include "meta/events/live/live_events_manager.h"
#include "platform/base/describe.h"
#include "privacy/localization/localized_texts.h"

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
    const size_t space = name.rfind(' ');
    // A name of one word, such as German compounds and names in scripts without spaces, would read twice in the two
    // lines; it goes whole into the large second line alone.
    if (space == std::string::npos) return {std::string(), name};
    return {name.substr(0, space), name.substr(space + 1)};
}

void DailyEventNameWidget::SetEventText(std::string eventId) {
    _eventId = std::move(eventId);
    _firstLabel->SetText([id = _eventId] { return SplitName(Events().GetEventDisplayName(id)).first; });
    // The second line runs with every language, so it also says whether the first has anything to show.
    _secondLabel->SetText([this] {
        auto [first, second] = SplitName(Events().GetEventDisplayName(_eventId));
        _firstLabel->GetObject().SetActive(!first.empty());
        return second;
    });
}

}  // namespace Brantel::Vovezur
