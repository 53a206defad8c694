/*
 * Describes a power-up's list of levels, whose ids are declared as references to `ProductData` and
 * are resolved later by `Levels`.
 */
#include "meta/inventory/upgrades/upgrades_list.h"

#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(UpgradesList) {
    FIELD(UpgradeType, "upgradeType", kRequired);
    FIELD(LevelIds, "levels", kRequired, TypedKeyReferenceAttribute(TypeOf<ProductData>()));
}

}  // namespace Brantel::Vovezur
