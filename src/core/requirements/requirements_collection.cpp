/*
 * Describes the fields of condition records for serialization and evaluates a populated
 * collection. The records in `Data` are the stored form; the instances are built from them once by
 * `RequirementsFactory::Populate`, so a later change to `Data` does not reach `Validate`.
 */
#include "core/requirements/requirements_collection.h"

#include <algorithm>

#include "json/field_flag_attributes.h"
#include "json/json_dom.h"
#include "json/validation/required_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(RequirementData) {
    FIELD(Type, kEnumAsString, kForceSerialize, kRequired);
    FIELD(Operation, kEnumAsString);
    FIELD(Value);
    FIELD(Meta);
}

// `RequirementsInstances` is left out because it is derived from `Data`.
DESCRIBE(RequirementsCollection) {
    FIELD(Data);
    FIELD(Operator, kEnumAsString, kForceSerialize);
}

bool RequirementsCollection::Validate() const {
    if (!RequirementsInstances) return true;
    const auto holds = [](const Shared<AbstractRequirementInstance>& instance) { return instance->Validate(); };
    // Stops at the first false instance, so later ones are not asked. An empty list is true.
    if (Operator == RequirementOperation::And) return std::ranges::all_of(*RequirementsInstances, holds);
    if (Operator == RequirementOperation::Or) return std::ranges::any_of(*RequirementsInstances, holds);
    return false;
}

Shared<RequirementData> RequirementsCollection::GetByType(RequirementType type) const {
    for (const Shared<RequirementData>& record : Data) {
        // Searches the records, so it works before population too. Null entries are skipped and
        // the first match wins.
        if (record && record->Type == type) return record;
    }
    return nullptr;
}

}  // namespace Brantel::Vovezur
