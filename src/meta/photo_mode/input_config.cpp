/*
 * Describes the input types and the six settings of an input config to the platform's description
 * macros.
 */
#include "meta/photo_mode/input_config.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(InputType, TwoDimentions, ThreeDimentions);

DESCRIBE(InputConfig) {
    FIELD(Type);
    FIELD(MinScale);
    FIELD(MaxScale);
    FIELD(TwistSensitivity);
    FIELD(MaxDistanceFromCamera);
    FIELD(MinDistanceFromCamera);
}

}  // namespace Brantel::Vovezur
