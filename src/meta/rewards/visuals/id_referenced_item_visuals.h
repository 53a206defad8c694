/*
 * Declares records that pair an id with a shared set of fixed art; the icon and the menu model
 * come from that set.
 */
#pragma once

#include <string>

#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel {
class SceneObject;
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ItemVisualSet;
// A scoped enum declared without its values still has `int` as its underlying type, so the struct
// below can hold one by value.
enum class ScoreMultiplierType;

/// Art found by an id: a trophy's or a loot box's.
class IDReferencedItemVisuals {
public:
    const std::string& ID() const { return _id; }
    // The type is qualified because the method's own name hides the class in this scope.
    const Shared<Vovezur::ItemVisualSet>& ItemVisualSet() const { return _itemVisualSet; }
    Shared<Sprite> GetIcon() const;
    Ref<SceneObject> GetMenuModelPrefab() const;

private:
    DESCRIBED(IDReferencedItemVisuals);

    std::string _id;
    Shared<Vovezur::ItemVisualSet> _itemVisualSet;
};

struct ScoreMultiplierItemVisual {
    ScoreMultiplierType ScoreMultiplierType{};
    Shared<Vovezur::ItemVisualSet> VisualSet;
    std::string Id;
};

}  // namespace Brantel::Vovezur
