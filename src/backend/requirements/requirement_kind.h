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

/// These throw `FormatException`.
int ParseInt(std::string_view text);
double ParseDouble(std::string_view text);

}  // namespace RequirementsHelper

/// The base of a kind whose value is an id.
class RequirementWithValueInstance : public AbstractRequirementInstance {
public:
    explicit RequirementWithValueInstance(const RequirementData& record) : _value(record.Value) {}

    const std::string& Value() const { return _value; }

private:
    std::string _value;
};

/// The base of the kinds that compare something about the player with the record's value.
template <class T>
class RequirementWithOperatorInstance : public AbstractRequirementInstance {
public:
    const T& Target() const { return _target; }
    RequirementOperation Operation() const { return _operation; }

protected:
    RequirementWithOperatorInstance(T target, RequirementOperation operation)
        : _operation(operation), _target(std::move(target)) {}

private:
    RequirementOperation _operation;
    T _target;
};

template <class T>
using RequirementArrayInstance = RequirementWithOperatorInstance<std::vector<T>>;

class RequirementWithOperatorIntInstance : public RequirementWithOperatorInstance<int> {
public:
    explicit RequirementWithOperatorIntInstance(const RequirementData& record);
    bool Compare(int source) const { return RequirementsHelper::Compare(source, Target(), Operation()); }

protected:
    using RequirementWithOperatorInstance::RequirementWithOperatorInstance;
};

class RequirementWithOperatorDoubleInstance : public RequirementWithOperatorInstance<double> {
public:
    explicit RequirementWithOperatorDoubleInstance(const RequirementData& record);
    bool Compare(double source) const { return RequirementsHelper::Compare(source, Target(), Operation()); }
};

class RequirementWithOperatorStringInstance : public RequirementWithOperatorInstance<std::string> {
public:
    explicit RequirementWithOperatorStringInstance(const RequirementData& record);
    /// Knows only `Equal` and `NonEqual`.
    bool Compare(std::string_view source) const;
};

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
