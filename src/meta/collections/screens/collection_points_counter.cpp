/*
 * Supplies the counter's amount by asking the collections manager on each call, so no total is
 * kept here that could fall behind.
 */
#include "meta/collections/screens/collection_points_counter.h"

#include "app/app_managers.h"
#include "meta/collections/collections_manager.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionPointsCounter) {}

namespace {

CollectionsManager& Collections() {
    return AppManagers::Collections();
}

}  // namespace

// The points counter.

int CollectionPointsCounter::GetCurrentAmount() const {
    return Collections().CollectionPoints();
}

}  // namespace Brantel::Vovezur
