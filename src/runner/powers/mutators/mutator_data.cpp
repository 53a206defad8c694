/*
 * Describes the mutator records to the JSON reader, numbers each use of a template and finds the
 * template behind it by its id.
 */
#include "runner/powers/mutators/mutator_data.h"

#include <atomic>

#include "backend/gamedata/key_reference.h"
#include "core/requirements/requirements_collection.h"
#include "json/field_flag_attributes.h"
#include "json/json_dom.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

namespace {

// Game data is read on a worker.
std::atomic<int> instanceCounter = 0;

}  // namespace

DESCRIBE_ENUM(MutatorKind, None, Speed, SpawnSet, RandomCity, Gravity, ForcedContent, AssetOverride, TimeLimited,
              AddPrefab, SpawnVisualsOverride, Tutorial, MysteryHurdle, FloorIsLava);

DESCRIBE(MutatorTemplate) {
    FIELD(ID, "id", kRequired);
    // Written in the data by name, such as "Gravity", not by number.
    FIELD(MutatorKind, "mutatorKind", kEnumAsString);
    FIELD(MutatorSettings, "mutatorSettings");
}

DESCRIBE(MutatorData) {
    FIELD(TemplateId, "templateId", TypedKeyReferenceAttribute(TypeOf<MutatorTemplate>()));
    FIELD(Overrides, "overrides");
    FIELD(Requirements, "requirements");
}

// The increment is atomic and yields the old value, so records made on two threads at once still
// get different ids, such as 7 and 8. The first gets 0, which is thus a real id.
MutatorData::MutatorData() : InstanceId(instanceCounter++) {}

Shared<MutatorTemplate> MutatorData::Template() const {
    return KeyReference<MutatorTemplate>::Get(TemplateId);
}

}  // namespace Brantel::Vovezur
