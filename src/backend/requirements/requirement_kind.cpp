/*
 * Turns the text value of a requirement record into a typed target and checks a given value
 * against it. Each constructor parses `record.Value` once and hands the target and the operation
 * to the base class, from which the `Compare` methods read them back through `Target()` and
 * `Operation()`. Text that is not a number throws out of the constructor, so a bad record fails
 * when its instance is made and not at a later comparison.
 */
#include "backend/requirements/requirement_kind.h"

#include <algorithm>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {
namespace {

// Takes the original text only to quote it in the message, which lets the bad record be found.
template <class T>
T NumberOrThrow(std::optional<T> number, std::string_view text) {
    if (!number) throw FormatException(fmt::format("The requirement value \"{}\" is not a number", text));
    return *number;
}

// Trims each piece before converting it, so "3, 5" gives {3, 5} with `ParseInt`. Empty text
// returns an empty list before `convert` can see it, and an exception from `convert` drops the
// whole list.
template <class T, class Convert>
std::vector<T> ConvertList(std::string_view text, Convert convert) {
    std::vector<T> items;
    if (text.empty()) return items;
    for (const std::string& piece : Strings::Split(text, ',')) {
        items.emplace_back(convert(Strings::Trim(piece)));
    }
    return items;
}

}  // namespace

bool RequirementsHelper::Compare(double source, double target, RequirementOperation operation) {
    switch (operation) {
        case RequirementOperation::Equal:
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
        default:
            return false;
    }
}

int RequirementsHelper::ParseInt(std::string_view text) {
    return NumberOrThrow(Strings::ParseInt(text), text);
}

double RequirementsHelper::ParseDouble(std::string_view text) {
    return NumberOrThrow(Strings::ParseDouble(text), text);
}

// An empty value means a target of 0 and never reaches `ParseInt`; other text must parse, or no
// instance is made.
RequirementWithOperatorIntInstance::RequirementWithOperatorIntInstance(const RequirementData& record)
    : RequirementWithOperatorInstance(record.Value.empty() ? 0 : RequirementsHelper::ParseInt(record.Value),
                                      record.Operation) {}

RequirementWithOperatorDoubleInstance::RequirementWithOperatorDoubleInstance(const RequirementData& record)
    : RequirementWithOperatorInstance(record.Value.empty() ? 0 : RequirementsHelper::ParseDouble(record.Value),
                                      record.Operation) {}

RequirementWithOperatorStringInstance::RequirementWithOperatorStringInstance(const RequirementData& record)
    : RequirementWithOperatorInstance(record.Value, record.Operation) {}

// Text has no order here: an operation other than `Equal` and `NonEqual` gives false, even for
// identical strings.
bool RequirementWithOperatorStringInstance::Compare(std::string_view source) const {
    if (Operation() == RequirementOperation::Equal) return source == Target();
    return Operation() == RequirementOperation::NonEqual && source != Target();
}

RequirementIntArrayInstance::RequirementIntArrayInstance(const RequirementData& record)
    : RequirementWithOperatorInstance(ConvertList<int>(record.Value, RequirementsHelper::ParseInt), record.Operation) {}

// An empty list gives false whatever the operation, as there is no target to match.
bool RequirementIntArrayInstance::Compare(int source) const {
    return std::ranges::any_of(Target(), [&](int target) { return CompareValue(target, source); });
}

RequirementStringArrayInstance::RequirementStringArrayInstance(const RequirementData& record)
    : RequirementWithOperatorInstance(ConvertList<std::string>(record.Value, std::identity()), record.Operation) {}

bool RequirementStringArrayInstance::Compare(std::string_view source) const {
    // Without this check an empty list would pass every `NonEqual` requirement, since nothing is
    // ever listed in it.
    if (source.empty() || Target().empty()) return false;
    const bool isListed = std::ranges::find(Target(), source) != Target().end();
    // With the targets {"a", "b"} and `NonEqual`, "c" is not listed, so false == false passes,
    // while "a" gives true == false and fails.
    return isListed == (Operation() == RequirementOperation::Equal);
}

}  // namespace Brantel::Vovezur
