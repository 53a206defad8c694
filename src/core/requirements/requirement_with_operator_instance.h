/*
 * Provides the bases for requirements that carry a value from their record. Construction fixes the
 * target and the operation, and neither can change afterwards. `Validate` stays abstract here: a
 * concrete kind implements it by reading the player's present value and passing that to `Compare`,
 * which can be repeated without touching the record again.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirements_factory.h"

namespace Brantel::Vovezur {

/// The base of a kind whose value is an id.
class RequirementWithValueInstance : public AbstractRequirementInstance {
public:
    // Copies the text, so the instance does not depend on the record staying alive.
    explicit RequirementWithValueInstance(const RequirementData& record) : _value(record.Value) {}

    const std::string& Value() const { return _value; }

private:
    std::string _value;
};

/// The base of the kinds that compare something about the player with the record's value.
template <class T>
class RequirementWithOperatorInstance : public AbstractRequirementInstance {
public:
    // Refers into the instance, so the reference must not outlive it.
    const T& Target() const { return _target; }
    RequirementOperation Operation() const { return _operation; }

protected:
    // Takes a target that is already converted, which leaves parsing and its exceptions to the
    // derived constructors.
    RequirementWithOperatorInstance(T target, RequirementOperation operation)
        : _operation(operation), _target(std::move(target)) {}

private:
    RequirementOperation _operation;
    T _target;
};

// The inherited constructor stays protected, so a subclass can pass a fixed number and operation
// to it instead of a record.
class RequirementWithOperatorIntInstance : public RequirementWithOperatorInstance<int> {
public:
    explicit RequirementWithOperatorIntInstance(const RequirementData& record);
    // The player's value goes first: with `LowerEqual`, source 7 and target 5 ask whether 7 <= 5,
    // which is false.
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

}  // namespace Brantel::Vovezur
