/*
 * Enters a component's object into the assigned set on enabling and takes it out on disabling;
 * without a set, both do nothing.
 */
#include "core/collections/runtime_set.h"

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(SceneObjectRuntimeSet) {}

DESCRIBE(SceneObjectRuntimeSetElement) {
    FIELD(_runtimeSet);
}

void SceneObjectRuntimeSetElement::OnEnabled() {
    if (_runtimeSet) _runtimeSet->Add(&GetObject());
}

void SceneObjectRuntimeSetElement::OnDisabled() {
    if (_runtimeSet) _runtimeSet->Remove(&GetObject());
}

}  // namespace Brantel
