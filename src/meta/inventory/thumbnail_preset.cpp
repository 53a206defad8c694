/*
 * Describes the thumbnail rectangle under upper-case keys, none of them marked as required.
 */
#include "meta/inventory/thumbnail_preset.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(ThumbnailPreset) {
    FIELD(X, "X");
    FIELD(Y, "Y");
    FIELD(W, "W");
    FIELD(H, "H");
}

}  // namespace Brantel::Vovezur
