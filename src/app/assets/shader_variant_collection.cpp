/*
 * Describes the collection's one field, its list of materials, by name.
 */
#include "app/assets/shader_variant_collection.h"

#include "platform/base/describe.h"
#include "platform/render/material.h"

namespace Brantel::Vovezur {

DESCRIBE(ShaderVariantCollection) {
    FIELD(Materials);
}

}  // namespace Brantel::Vovezur
