#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "backend/requirements/requirements_factory.h"

namespace Brantel::Vovezur {

/// Enters the class of a kind into the factory, from any .cpp:
///
///     class RequirementBaseMultiplier final : public RequirementWithOperatorIntInstance {
///     public:
///         using RequirementWithOperatorIntInstance::RequirementWithOperatorIntInstance;
///         bool Validate() const override { return Compare(...); }
///     };
///     const RequirementKind<RequirementBaseMultiplier> kBaseMultiplier(RequirementType::BaseMultiplier);
///
/// A class with a constructor that takes the `RequirementData` is made for each record; any other is shared.
template <class T>
class RequirementKind {
public:
    explicit RequirementKind(RequirementType type) { RequirementsFactory::Register(type, &Make); }

private:
    static Shared<AbstractRequirementInstance> Make([[maybe_unused]] const RequirementData& record) {
        if constexpr (std::constructible_from<T, const RequirementData&>) {
            return MakeShared<T>(record);
        } else {
            return RequirementsFactory::GetCached<T>();
        }
    }
};

namespace RequirementsHelper {

/// `source` is what the player has and `target` what the record asks. False for an operation that compares nothing.
bool Compare(double source, double target, RequirementOperation operation);
bool Compare(int source, int target, RequirementOperation operation);

/// These throw `FormatException`.
int ParseInt(std::string_view text);
double ParseDouble(std::string_view text);

}  // namespace RequirementsHelper

}  // namespace Brantel::Vovezur
