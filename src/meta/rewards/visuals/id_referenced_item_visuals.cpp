/*
 * Ties the records' fields to their data keys, and passes requests for an icon or a menu model on
 * to the art set that a record refers to.
 */
#include "meta/rewards/visuals/id_referenced_item_visuals.h"

#include "meta/rewards/visuals/item_visual_set.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(IDReferencedItemVisuals) {
    FIELD(_id, "id");
    FIELD(_itemVisualSet, "itemVisualSet");
}

DESCRIBE(ScoreMultiplierItemVisual) {
    FIELD(ScoreMultiplierType, "scoreMultiplierType");
    FIELD(VisualSet, "visualSet");
    FIELD(Id, "id");
}

// A record without a set gives null, so callers must be ready for no icon.
Shared<Sprite> IDReferencedItemVisuals::GetIcon() const {
    return _itemVisualSet ? _itemVisualSet->Icon() : nullptr;
}

Ref<SceneObject> IDReferencedItemVisuals::GetMenuModelPrefab() const {
    return _itemVisualSet ? _itemVisualSet->MenuModel() : nullptr;
}

}  // namespace Brantel::Vovezur
