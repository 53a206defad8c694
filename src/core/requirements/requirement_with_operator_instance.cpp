/*
 * Builds the single-value requirements from their records, converting the text once so that later
 * comparisons need no parsing, and compares texts for equality.
 */
#include "core/requirements/requirement_with_operator_instance.h"

#include <algorithm>

#include "core/requirements/requirement_kind.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

// An empty value counts as 0 and skips the parser; other text that is no number throws
// `FormatException`. With `Equal`, an empty value thus holds only for a source of 0.
RequirementWithOperatorIntInstance::RequirementWithOperatorIntInstance(const RequirementData& record)
    : RequirementWithOperatorInstance(record.Value.empty() ? 0 : RequirementsHelper::ParseInt(record.Value),
                                      record.Operation) {}

RequirementWithOperatorDoubleInstance::RequirementWithOperatorDoubleInstance(const RequirementData& record)
    : RequirementWithOperatorInstance(record.Value.empty() ? 0 : RequirementsHelper::ParseDouble(record.Value),
                                      record.Operation) {}

// The text is taken untrimmed, unlike the entries of a text list, so spaces around it count.
RequirementWithOperatorStringInstance::RequirementWithOperatorStringInstance(const RequirementData& record)
    : RequirementWithOperatorInstance(record.Value, record.Operation) {}

bool RequirementWithOperatorStringInstance::Compare(std::string_view source) const {
    // An empty source is compared like any other and equals an empty target.
    if (Operation() == RequirementOperation::Equal) return source == Target();
    return Operation() == RequirementOperation::NonEqual && source != Target();
}

}  // namespace Brantel::Vovezur
