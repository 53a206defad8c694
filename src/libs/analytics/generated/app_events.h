/*
 * Pairs each event name with a typed parameter set and a function that posts it. The caller fills
 * a set, then hands it to the matching function; as the sets are unrelated final classes, passing
 * one to another event's function does not compile.
 */
#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

/// The app and its interface: start-up steps, screens shown, taps, tooltips and warnings. A parameter that is not set
/// is absent from the event.
namespace Brantel::Analytics::Generated {

namespace AnalyticsGeneratedConstants {

inline constexpr auto AppStep = "app_step";
inline constexpr auto UiClick = "ui_click";
inline constexpr auto UiShow = "ui_show";
inline constexpr auto UiTooltip = "ui_tooltip";
inline constexpr auto Warning = "warning";

}  // namespace AnalyticsGeneratedConstants

class AppStepParameters final : public EventParameters {
public:
    // Keys keep the order of the first set, not of this list: storing "steps", then "type", then
    // "steps" again leaves "steps" first, with its newer value.
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_TEXT_PARAMETER(SubType, "sub_type")
    BRANTEL_INT_PARAMETER(StepNo, "step_no")
    BRANTEL_INT_PARAMETER(Steps, "steps")
    BRANTEL_INT_PARAMETER(TotalMs, "total_ms")
};

class UiClickParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_TEXT_PARAMETER(Name, "name")
    BRANTEL_TEXT_PARAMETER(PrevName, "prev_name")
    BRANTEL_TEXT_PARAMETER(BtnName, "btn_name")
};

class UiShowParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_TEXT_PARAMETER(Name, "name")
    BRANTEL_TEXT_PARAMETER(PrevName, "prev_name")
    BRANTEL_INT_PARAMETER(PrevMs, "prev_ms")
};

class UiTooltipParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Name, "name")
};

class WarningParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_TEXT_PARAMETER(SubType, "sub_type")
    BRANTEL_FLOAT_PARAMETER(Value, "value")
};

namespace AnalyticsPostEventHelper {

// The const reference does not freeze the values, since a posted event shares the set's map. Fill
// a newly constructed set for each post; a copy of an old one still points to the same map.
void PostAppStepEvent(const AppStepParameters& parameters);
void PostUiClickEvent(const UiClickParameters& parameters);
void PostUiShowEvent(const UiShowParameters& parameters);
void PostUiTooltipEvent(const UiTooltipParameters& parameters);
void PostWarningEvent(const WarningParameters& parameters);

}  // namespace AnalyticsPostEventHelper

}  // namespace Brantel::Analytics::Generated
