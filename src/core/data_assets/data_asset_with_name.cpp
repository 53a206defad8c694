/*
 * Describes three asset types, none of which lists a field here.
 */
#include "core/data_assets/data_asset_with_name.h"

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(DataAssetWithName) {}
DESCRIBE(KeyDataAsset) {}
DESCRIBE(DataAssetSystem) {}

}  // namespace Brantel
