/*
 * Turns a record's comma-separated value into a typed list once, at construction, and tests a
 * player's value against that list. The number list applies the record's operation to one entry
 * after another, while the text list reduces it to listed or not listed.
 */
#include "core/requirements/requirement_array_instance.h"

#include <algorithm>

#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {
namespace {

// Pieces are trimmed before conversion, so "3, 5" gives 3 and 5. An exception from `convert`
// passes through, and no instance is made.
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

RequirementIntArrayInstance::RequirementIntArrayInstance(const RequirementData& record)
    : RequirementWithOperatorInstance(ConvertList<int>(record.Value, RequirementsHelper::ParseInt), record.Operation) {}

bool RequirementIntArrayInstance::Compare(int source) const {
    // With `GreaterEqual` and the list 5,10, a source of 7 holds because of the 5. An empty list
    // never holds.
    return std::ranges::any_of(Target(), [&](int target) { return CompareValue(target, source); });
}

RequirementStringArrayInstance::RequirementStringArrayInstance(const RequirementData& record)
    : RequirementWithOperatorInstance(ConvertList<std::string>(record.Value, std::identity()), record.Operation) {}

bool RequirementStringArrayInstance::Compare(std::string_view source) const {
    // An empty list is false for every operation, even `NonEqual`.
    if (source.empty() || Target().empty()) return false;
    const bool isListed = std::ranges::find(Target(), source) != Target().end();
    // For the list a,b and `NonEqual`, the source c gives false == false, which is true.
    return isListed == (Operation() == RequirementOperation::Equal);
}

}  // namespace Brantel::Vovezur
