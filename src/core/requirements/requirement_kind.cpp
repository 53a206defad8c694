/*
 * Holds the number parsing and comparison that the requirement classes share. Parsing turns text
 * that is no number into an exception, and the integer comparison goes through the one for
 * doubles, so a single switch decides both.
 */
#include "core/requirements/requirement_kind.h"

#include <algorithm>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {
namespace {

template <class T>
T NumberOrThrow(std::optional<T> number, std::string_view text) {
    // Tests whether a number is present, not its value, so a parsed 0 passes. The text serves only
    // the message.
    if (!number) throw FormatException(fmt::format("The requirement value \"{}\" is not a number", text));
    return *number;
}

}  // namespace

bool RequirementsHelper::Compare(double source, double target, RequirementOperation operation) {
    switch (operation) {
        case RequirementOperation::Equal:
            // Exact, with no tolerance: a computed 0.1 + 0.2 does not equal a parsed 0.3.
            return source == target;
        case RequirementOperation::NonEqual:
            return source != target;
        case RequirementOperation::Greater:
        case RequirementOperation::GreaterEqual:
            return source >= target;
        case RequirementOperation::Lower:
            return source < target;
        case RequirementOperation::LowerEqual:
            return source <= target;
        // Reached by `Not`, `And` and `Or`, which compare no numbers.
        default:
            return false;
    }
}

bool RequirementsHelper::Compare(int source, int target, RequirementOperation operation) {
    // The casts also select the overload for doubles; without them this would call itself without
    // end.
    return Compare(static_cast<double>(source), static_cast<double>(target), operation);  // Every int is exact there.
}

int RequirementsHelper::ParseInt(std::string_view text) {
    return NumberOrThrow(Strings::ParseInt(text), text);
}

double RequirementsHelper::ParseDouble(std::string_view text) {
    return NumberOrThrow(Strings::ParseDouble(text), text);
}

}  // namespace Brantel::Vovezur
