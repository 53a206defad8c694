#pragma once

#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

enum class TutorialSteps;

/// Small pieces that the photo mode views have in common.
namespace PhotoModeViews {

/// Shows or hides an object that content may leave out.
inline void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Shows or hides a component's object, where content gave the component.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->GetObject().SetActive(shown);
}

/// Whether photo mode's tutorial is done, or has done `step`.
bool HasCompletedStep(TutorialSteps step);

/// Hides the tooltip `instanceId` names, if any, and forgets it.
void HideTooltip(int& instanceId);

}  // namespace PhotoModeViews

}  // namespace Brantel::Vovezur
