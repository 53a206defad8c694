/*
 * Names the data fields of the owned item base.
 */
#include "meta/inventory/owned_item.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(BaseOwnedItem) {
    FIELD(ID, "id");
    FIELD(IsFavorite, "isFavorite");
}

}  // namespace Brantel::Vovezur
