#pragma once

#include <vector>

#include "platform/base/shared.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

/// How the randomizers switch a chunk's objects on and off; an object that is gone is skipped.
namespace SceneObjectActivation {

using ObjectList = std::vector<Ref<SceneObject>>;

inline void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetAllActive(const ObjectList& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        SetActive(object, active);
    }
}

}  // namespace SceneObjectActivation

}  // namespace Brantel::Vovezur
