/*
 * Describes a model's saved fields and keeps its revisions.
 */
#include "core/models/model_base.h"

#include <algorithm>

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(ModelBase) {
    FIELD(LastSaved, "lastSaved");
    FIELD(Patch, "patchVersion");
}

void ModelBase::NotifyChanges() {
    // Before the event, so that listeners already find the model dirty.
    MarkAsDirty();
    OnChanged(this);
}

void ModelBase::MarkSaved(uint64_t revision) {
    // Marking 3 after 5 leaves 5.
    _savedRevision = std::max(_savedRevision, revision);
}

}  // namespace Brantel::Vovezur
