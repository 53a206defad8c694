#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace Brantel {
class Animator;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Checks on the animation controller of a control; `control` is its class name, for the log.
namespace ControlParameters {

/// Logs an error for each of the parameters that the controller lacks.
bool HasAll(const Animator& animator, std::string_view control, std::initializer_list<std::string_view> parameters);
/// The same, naming each missing parameter (the first of a pair) by the second in the log.
bool HasAll(const Animator& animator, std::string_view control,
            std::initializer_list<std::pair<std::string_view, std::string_view>> parameters);
void ReportUnmapped(std::string_view control);

}  // namespace ControlParameters

}  // namespace Brantel::Vovezur
