/*
 * Shows one listed child by weight, after a first draw against the activation probability.
 */
#include "runner/track/randomizers/weighted_child_randomizer.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/ordered_map.h"
#include "runner/track/randomizers/scene_object_activation.h"

namespace Brantel::Vovezur {

using namespace SceneObjectActivation;

DESCRIBE(WeightedChild) {
    FIELD(Child);
    FIELD(Weight);
}

DESCRIBE(WeightedChildRandomizer) {
    FIELD(_activationProbability);
    FIELD(_children);
}

void WeightedChildRandomizer::ApplyRandomizer(BrantelRandom& random) {
    // An empty list makes no draw, and a failed probability skips the weighted one, so the number
    // of draws varies.
    if (_children.empty() || random.Value() > _activationProbability) return;
    ShowOnly(random.WeightedElement(_children).Child);
}

// A null choice hides every child, which Initialize relies on.
void WeightedChildRandomizer::ShowOnly(Ref<SceneObject> chosen) const {
    for (const WeightedChild& entry : _children) {
        SetActive(entry.Child, entry.Child == chosen);
    }
}

}  // namespace Brantel::Vovezur
