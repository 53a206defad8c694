/*
 * Implements small components that act on their own object from engine callbacks, and two
 * stateless debug helpers for hierarchies and curves.
 */
#include "core/components/component_utilities.h"

#include <ranges>
#include <vector>

#include "platform/base/describe.h"
#include "platform/scene/transform.h"

namespace Brantel {

DESCRIBE(FixedTransform) {
    FIELD(_fixPosition);
    FIELD(_localPosition);
    FIELD(_position);
    FIELD(_fixRotation);
    FIELD(_localRotation);
    FIELD(_rotation);
    FIELD(_fixScale);
    FIELD(_scale);
}

void FixedTransform::OnLateUpdate() {
    Transform& transform = GetTransform();
    // `_localPosition` only chooses the space in which `_position` is applied; the scale below is
    // always local.
    if (_fixPosition) _localPosition ? transform.SetLocalPosition(_position) : transform.SetPosition(_position);
    if (_fixRotation) _localRotation ? transform.SetLocalEulerAngles(_rotation) : transform.SetEulerAngles(_rotation);
    if (_fixScale) transform.SetLocalScale(_scale);
}

DESCRIBE(SetActiveComponent) {
    FIELD(_isActiveOnAwake);
}

void SetActiveComponent::OnCreated() {
    GetObject().SetActive(_isActiveOnAwake);
    SetEnabled(_isActiveOnAwake);
}

DESCRIBE(SingletonInScenes) {}

void SingletonInScenes::OnCreated() {
    static Ref<SingletonInScenes> instance;
    // The handle is shared by every instance of this component, so a later one destroys its whole
    // object and returns before it can claim the handle.
    if (instance) {
        GetObject().Destroy();
        return;
    }
    instance = this;
    GetObject().KeepAcrossScenes();
}

std::string DebugUtils::FormattedTransformHierarchyString(ObjectArgument object) {
    std::vector<const SceneObject*> lineage;
    for (const SceneObject* level = object.Get(); level != nullptr; level = level->ParentPointer()) {
        lineage.push_back(level);
    }
    std::string text;
    size_t depth = 0;
    // The lineage was gathered from the object upward, so it is walked backward: root A with child
    // B gives "A", then " B". A null object gives an empty string.
    for (const SceneObject* level : std::views::reverse(lineage)) {
        text.append(depth++, ' ').append(level->Name()).append("\n");
    }
    return text;
}

void DebugUtils::DrawFunction(const std::function<Vector3(float)>& curve, float from, float to, int segments,
                              const LineDrawFunc& draw) {
    // `segments` counts samples, not lines: 5 over 0 to 1 samples 0, 0.25, 0.5, 0.75 and 1, and
    // draws four lines. Below 2 the loop never runs, so the divisor is never zero.
    const auto sample = [&](int index) {
        return curve(from + (to - from) * static_cast<float>(index) / static_cast<float>(segments - 1));
    };
    for (int i = 1; i < segments; ++i) {
        draw(sample(i - 1), sample(i));
    }
}

}  // namespace Brantel
