#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "core/requirements/requirements_factory.h"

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
///
/// A kind that the enum does not hold is declared by the name that the game data's records write, beside the feature's
/// class, so that no shared file learns of it:
///
///     const RequirementKind<RequirementQuizSolved> kQuizSolved("QuizSolved");
///
/// `Type()` then gives it to the feature's code. Its number comes from the name (`TypeInfo::DeclareMember`), so that it
/// stays the same from build to build; a name of the enum's own gives that member.
template <class T>
class RequirementKind {
public:
    explicit RequirementKind(std::string_view name) : RequirementKind(RequirementsFactory::Declare(name)) {}
    explicit RequirementKind(RequirementType type) : _type(type) { RequirementsFactory::Register(type, &Make); }

    RequirementType Type() const { return _type; }

private:
    static Shared<AbstractRequirementInstance> Make([[maybe_unused]] const RequirementData& record) {
        if constexpr (std::constructible_from<T, const RequirementData&>) {
            return MakeShared<T>(record);
        } else {
            return RequirementsFactory::GetCached<T>();
        }
    }

    RequirementType _type;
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
