#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "core/requirements/requirements_factory.h"

namespace Brantel::Vovezur {

template <class T>
using RequirementArrayInstance = RequirementWithOperatorInstance<std::vector<T>>;

/// The value is a list of numbers, separated by commas.
class RequirementIntArrayInstance : public RequirementArrayInstance<int> {
public:
    explicit RequirementIntArrayInstance(const RequirementData& record);
    /// True if it holds for any of them, so `NonEqual` with two different numbers is always true.
    bool Compare(int source) const;
    bool CompareValue(int target, int source) const { return RequirementsHelper::Compare(source, target, Operation()); }
};

/// The value is a list of texts, separated by commas.
class RequirementStringArrayInstance : public RequirementArrayInstance<std::string> {
public:
    explicit RequirementStringArrayInstance(const RequirementData& record);
    /// `Equal` asks whether the source is listed, any other operation whether it is not. An empty source is false.
    bool Compare(std::string_view source) const;
    bool Contains(std::string_view source) const { return Compare(source); }
};

}  // namespace Brantel::Vovezur
