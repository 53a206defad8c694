/*
 * Looks up the parameters a control needs in its animation controller and logs what is missing.
 * Callers check once and keep the answer, then use ReportUnmapped when they must skip an update
 * because of it.
 */
#include "ui/widgets/buttons/control_parameters.h"

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/animator.h"

namespace Brantel::Vovezur {

bool ControlParameters::HasAll(const Animator& animator, std::string_view control,
                               std::initializer_list<std::pair<std::string_view, std::string_view>> parameters) {
    bool hasAll = true;
    for (const auto& [parameter, name] : parameters) {
        // The loop goes on after a miss, so one call logs every missing parameter.
        if (animator.FindParameter(parameter) != nullptr) continue;
        hasAll = false;
        AppLegacyLoggers::Instance().UI.ErrorFormat(
            "{0} failed to find the {1} parameter in the attached animation controller - this must be addressed for "
            "animations to work properly.",
            control, name);
    }
    return hasAll;
}

bool ControlParameters::HasAll(const Animator& animator, std::string_view control,
                               std::initializer_list<std::string_view> parameters) {
    bool hasAll = true;
    for (const std::string_view parameter : parameters) {
        // The call stands before the && on purpose: the other way round, the first miss would skip
        // the remaining checks and their log entries.
        hasAll = HasAll(animator, control, {{parameter, parameter}}) && hasAll;
    }
    return hasAll;
}

void ControlParameters::ReportUnmapped(std::string_view control) {
    AppLegacyLoggers::Instance().UI.ErrorFormat(
        "{0} failed to match string to parameters in attached animation controller, unable to update bool conditions",
        control);
}

}  // namespace Brantel::Vovezur
