/*
 * Describes the two fields of ToggleValue once, as a template, and registers each alias that uses
 * it.
 */
#include "core/variables/toggle_value.h"

#include "platform/base/describe.h"
#include "platform/render/mesh.h"

namespace Brantel {

template <class T>
void DescribeType(TypeBuilder<ToggleValue<T>>& type) {
    FIELD(On);
    FIELD(Value);
}

// Each instantiation is registered separately.
REGISTER_TYPE(ToggleBool);
REGISTER_TYPE(ToggleInt);
REGISTER_TYPE(ToggleFloat);
REGISTER_TYPE(ToggleAnimationCurve);
REGISTER_TYPE(ToggleMesh);

}  // namespace Brantel
