/*
 * Describes the vectors' fields to the type system; these names are the keys in settings files, so
 * renaming one changes the format.
 */
#include "libs/core/settings/serializable_vectors.h"

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(SerializableVector3) {
    FIELD(a);
    FIELD(b);
    FIELD(c);
}

DESCRIBE(SerializableVector4) {
    FIELD(a);
    FIELD(b);
    FIELD(c);
    FIELD(d);
}

}  // namespace Brantel
