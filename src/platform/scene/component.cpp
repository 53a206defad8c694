/*
 * Carries out a component's own requests by passing them to the `Lifecycle` and the
 * `RoutineRunner`, after checking the state that would make them needless or impossible.
 */
#include "platform/scene/component.h"

#include <fmt/core.h>

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/transform.h"

namespace Brantel {

DESCRIBE(Component) {
    FIELD(_enabled);
    METHOD(SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    // Before an object owns the component, only the flag is stored; setting the value it already
    // has does nothing.
    if (std::exchange(_enabled, enabled) == enabled || !_object) return;
    _object->NoteStructureChange();
    Lifecycle::Instance().Refresh(*this);
}

void Component::DestroyComponent() {
    if (this == &GetTransform()) throw InvalidOperationException("An object cannot lose its transform.");
    if (!_object->IsTemplate()) Lifecycle::Instance().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_ending || !_object->IsActiveInHierarchy()) {
        Diagnostics::Warning(fmt::format("No routine can start on '{}', which is inactive.", _object->Path()));
        return {};
    }
    return RoutineRunner::Instance().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (_routineCount > 0) RoutineRunner::Instance().StopAllOf(*this);
}

void Component::WatchTransform() {
    _watchesTransform = true;
    GetTransform()._watched = true;
}

// Reached when a class does not override the hook: the first call takes the component off the
// list, so later frames skip it. An override that calls this body also ends its own updates.
void Component::OnUpdate() {
    _hasUpdate = false;
    Lifecycle::Instance().Updates().Remove(*this);
}

void Component::OnLateUpdate() {
    _hasLateUpdate = false;
    Lifecycle::Instance().LateUpdates().Remove(*this);
}

}  // namespace Brantel
