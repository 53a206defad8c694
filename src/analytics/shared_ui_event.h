/*
 * Declares the analytics events for clicks, shown screens and shown tooltips. The first two share
 * the screen's type, name and previous name through `SharedUiEvent`, and their public `Configure`
 * methods call its protected `ConfigureShared`. `Configure` has to run before an event is posted,
 * as the constructors set nothing but the event's name.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_data_event_validator.h"
#include "core/events/ui_click_button_type.h"

namespace Brantel::Vovezur {

// The order matters: `GetTypeValue` uses the value as an index, so a new type needs its text at
// the same position in that table.
enum class SharedUiType { FullScreen, AutomaticPopup, ManualPopup };

/// "close", "accept", ... for a button type; "default" for `None` and unknown values.
std::string UiClickButtonText(UiClickButtonType type);

/// The base of the UI events: type, name and previous name.
class SharedUiEvent : public AnalyticsDataEvent {
public:
    using AnalyticsDataEvent::AnalyticsDataEvent;

    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
    /// "scn", "a-pop" or "m-pop"; "default" for any other value.
    static std::string GetTypeValue(SharedUiType type);

protected:
    // Does not clear the event; the derived `Configure` does so before calling it.
    void ConfigureShared(SharedUiType type, const std::string& screenName, const std::string& screenData,
                         const std::optional<std::string>& previousScreenName);
};

class UiClickEvent final : public SharedUiEvent {
public:
    UiClickEvent() : SharedUiEvent("ui_click") {}
    void Configure(SharedUiType type, const std::string& screenName, const std::string& screenData,
                   const std::optional<std::string>& previousScreenName, UiClickButtonType button);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

class UiShownEvent final : public SharedUiEvent {
public:
    UiShownEvent() : SharedUiEvent("ui_shown") {}
    void Configure(SharedUiType type, const std::string& screenName, const std::string& screenData,
                   const std::optional<std::string>& previousScreenName, int32_t previousScreenMs);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

// Derives from the plain event because it has no screen type or previous screen, which the shared
// validator would demand.
class UiTooltipShownEvent final : public AnalyticsDataEvent {
public:
    UiTooltipShownEvent() : AnalyticsDataEvent("ui_tooltip_shown") {}
    void Configure(const std::string& tooltipName);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

}  // namespace Brantel::Vovezur
