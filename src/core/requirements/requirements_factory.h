#pragma once

#include <string_view>
#include <vector>

#include "core/requirements/requirements_collection.h"

namespace Brantel {
class BrantelRandom;
}

namespace Brantel::Vovezur {

/// Turns condition records into instances of their kinds. Main thread only.
namespace RequirementsFactory {

using Maker = Shared<AbstractRequirementInstance> (*)(const RequirementData&);

/// Populates and evaluates a collection; a null one gives `defaultValue`.
bool Validate(const Shared<RequirementsCollection>& collection, bool defaultValue = true);

/// Makes the instances, once. A value that does not parse throws `FormatException` and leaves it unpopulated.
void Populate(RequirementsCollection& collection);

/// A null record and a number that is no kind give an instance that is always true.
Shared<AbstractRequirementInstance> Generate(const Shared<RequirementData>& record);

/// The one instance of a kind without parameters.
template <class T>
Shared<T> GetCached() {
    static const Shared<T> instance = MakeShared<T>();
    return instance;
}

/// The one instance that stands for a null record and for a number that is no kind: always true.
Shared<AbstractRequirementInstance> EmptyRequirement();

/// The stream from which every random-chance condition draws.
BrantelRandom& Random();

/// The kind of that name: a member of the enum, or one that a feature declares past them, whose number comes from the
/// name. For statics, as `RequirementKind` calls it.
RequirementType Declare(std::string_view name);
/// For `RequirementKind`. A kind registers once; a later maker of the same kind is ignored.
void Register(RequirementType type, Maker maker);
/// The kinds that were registered more than once, which is a fault of the build.
std::vector<RequirementType>& DuplicateKinds();
/// Whether the type is a kind for which nothing has registered. Such a condition is false, and an error.
bool IsUnbuilt(RequirementType type);

}  // namespace RequirementsFactory
}  // namespace Brantel::Vovezur
