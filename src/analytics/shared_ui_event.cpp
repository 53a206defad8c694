/*
 * Fills the UI events and states what their validators expect. A click or shown event first clears
 * itself, then takes the common parameters from `ConfigureShared` and adds its own; its validator
 * builds on the base rules in the same way. The tooltip event uses neither and carries just a
 * name. Enum values become texts through tables indexed by the value.
 */
#include "analytics/shared_ui_event.h"

#include <typeinfo>

namespace Brantel::Vovezur {
namespace {

using V = AnalyticsDataEventValidator::Validators;

}  // namespace

std::string UiClickButtonText(UiClickButtonType type) {
    // The position in the table is the enum's value, so both have to keep the same order: value 2
    // gives "accept". A negative value turns into a huge index in the cast and ends at "default"
    // as well.
    static constexpr const char* kTexts[] = {"default", "close", "accept",      "purchase",      "settings",
                                             "reject",  "place", "inspect",     "rescan",        "character_swap",
                                             "open",    "claim", "backgrounds", "AR_toggled_on", "AR_toggled_off"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kTexts) ? kTexts[index] : "default";
}

std::string SharedUiEvent::GetTypeValue(SharedUiType type) {
    static constexpr const char* kTypes[] = {"scn", "a-pop", "m-pop"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kTypes) ? kTypes[index] : "default";
}

// Joins the screen's data to its name with a dot: "shop" with "coins" becomes "shop.coins", and
// without data it stays "shop". An absent previous name is passed on as absent, which the
// validator allows.
void SharedUiEvent::ConfigureShared(SharedUiType type, const std::string& screenName, const std::string& screenData,
                                    const std::optional<std::string>& previousScreenName) {
    AddParameter("type", GetTypeValue(type));
    AddParameter("name", screenData.empty() ? screenName : screenName + "." + screenData);
    AddParameter("prev_name", previousScreenName);
}

void SharedUiEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull("type", PropertyKind::Text)
        .AddMandatoryNonNull("name", PropertyKind::Text)
        .Add("prev_name", PropertyKind::Text, true, true);
}

void UiClickEvent::Configure(SharedUiType type, const std::string& screenName, const std::string& screenData,
                             const std::optional<std::string>& previousScreenName, UiClickButtonType button) {
    // Has to come before `ConfigureShared`, which only adds parameters and would otherwise have
    // its values wiped.
    ClearAndPrepare();
    ConfigureShared(type, screenName, screenData, previousScreenName);
    AddParameter("btn_name", UiClickButtonText(button));
}

void UiClickEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    SharedUiEvent::ConfigureValidator(validator);
    validator.AddMandatoryNonNull("btn_name", PropertyKind::Text);
}

void UiShownEvent::Configure(SharedUiType type, const std::string& screenName, const std::string& screenData,
                             const std::optional<std::string>& previousScreenName, int32_t previousScreenMs) {
    ClearAndPrepare();
    ConfigureShared(type, screenName, screenData, previousScreenName);
    AddParameter("prev_ms", previousScreenMs);
}

void UiShownEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    SharedUiEvent::ConfigureValidator(validator);
    validator.AddMandatoryNonNull("prev_ms", PropertyKind::Int, V{std::make_shared<PropertyValidatorGreaterThan>(0)});
}

void UiTooltipShownEvent::Configure(const std::string& tooltipName) {
    ClearAndPrepare();
    AddParameter("name", tooltipName);
}

void UiTooltipShownEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull("name", PropertyKind::Text);
}

}  // namespace Brantel::Vovezur
