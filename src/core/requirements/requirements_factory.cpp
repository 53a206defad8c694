#include "core/requirements/requirements_factory.h"

#include <unordered_map>

#include "core/random/brantel_random.h"
#include "platform/base/diagnostics.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {
namespace {

class EmptyRequirementInstance final : public AbstractRequirementInstance {
public:
    bool Validate() const override { return true; }
};

// Stands in for a kind of the table that no class has registered, as in a build that leaves its feature out: taken as
// an unknown number, it would be true and offer whatever it guards to every player.
class UnbuiltRequirementInstance final : public AbstractRequirementInstance {
public:
    bool Validate() const override { return false; }
};

std::unordered_map<RequirementType, RequirementsFactory::Maker>& Makers() {
    static std::unordered_map<RequirementType, RequirementsFactory::Maker> makers;
    return makers;
}

}  // namespace

bool RequirementsFactory::Validate(const Shared<RequirementsCollection>& collection, bool defaultValue) {
    if (!collection) return defaultValue;
    Populate(*collection);
    return collection->Validate();
}

void RequirementsFactory::Populate(RequirementsCollection& collection) {
    if (collection.RequirementsInstances) return;
    std::vector<Shared<AbstractRequirementInstance>> instances;
    for (const Shared<RequirementData>& record : collection.Data) {
        instances.push_back(Generate(record));
    }
    collection.RequirementsInstances = std::move(instances);
}

Shared<AbstractRequirementInstance> RequirementsFactory::EmptyRequirement() {
    return GetCached<EmptyRequirementInstance>();
}

Shared<AbstractRequirementInstance> RequirementsFactory::Generate(const Shared<RequirementData>& record) {
    if (!record) return EmptyRequirement();
    if (IsUnbuilt(record->Type)) {
        Diagnostics::Error(fmt::format("The requirement kind {} is not available", EnumName(record->Type)));
        return GetCached<UnbuiltRequirementInstance>();
    }
    const auto maker = Makers().find(record->Type);
    if (maker == Makers().end()) return EmptyRequirement();
    return maker->second(*record);
}

BrantelRandom& RequirementsFactory::Random() {
    static BrantelRandom random;
    return random;
}

RequirementType RequirementsFactory::Declare(std::string_view name) {
    return static_cast<RequirementType>(TypeOf<RequirementType>().DeclareMember(name));
}

void RequirementsFactory::Register(RequirementType type, Maker maker) {
    // Kinds register from static objects across the modules, whose order of construction is not fixed: a second maker
    // of one kind would win or lose by link order, so the first stays and the second is kept for the tests to name.
    if (!Makers().emplace(type, maker).second) DuplicateKinds().push_back(type);
}

std::vector<RequirementType>& RequirementsFactory::DuplicateKinds() {
    static std::vector<RequirementType> duplicates;
    return duplicates;
}

bool RequirementsFactory::IsUnbuilt(RequirementType type) {
    const bool isKind = type > RequirementType::None && type <= RequirementType::HasThemedChallengeNewInstance;
    return isKind && !Makers().contains(type);
}

}  // namespace Brantel::Vovezur
