/*
 * Helps to lay out level pieces by hand: it snaps points to the track's grid and arranges children
 * in a row. `Snap` works on its arguments alone, while `LayoutChildren` reorders and moves the
 * real children of its object.
 */
#include "tools/authoring/authoring_aids.h"

#include <algorithm>
#include <cmath>

#include "platform/base/culture.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/sections/section_config.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {
namespace {

/// Halves go to the even neighbour.
float SnapTo(float value, float step) {
    // With a step of 20, a value of 30 is 1.5 steps and goes to 40, while 10 is 0.5 steps and goes
    // to 0.
    return std::nearbyint(value / step) * step;
}

}  // namespace

DESCRIBE_ENUM(PlacementLocationType, Default, Top, Back);

DESCRIBE(ToolboxPrefab) {
    FIELD(PlacementLocation);
    FIELD(TransformParentPath);
    FIELD(ToolboxHierarchyPath);
    FIELD(RequireSelectedChunk);
}

DESCRIBE(Snappable) {
    FIELD(SnapX);
    FIELD(SnapY);
    FIELD(SnapZ);
    FIELD(HalfSnapZ);
    FIELD(HalfSnapY);
}

DESCRIBE(AutoLayoutChildren) {
    FIELD(_direction);
    FIELD(_spacing);
    FIELD(BackToBack);
    METHOD(LayoutChildren);
}

Vector3 Snappable::Snap(Vector3 point, bool snapX, bool snapY, bool snapZ, bool halfSnapZ, bool halfSnapY) {
    using namespace WorldConstants;
    if (snapX) point.x = SnapTo(point.x, CellWidth);
    // A height of 10 goes to 14 on whole cells, but to 7 on half cells.
    if (snapY) point.y = SnapTo(point.y, halfSnapY ? CellHeight / 2 : CellHeight);
    if (snapZ) point.z = SnapTo(point.z, halfSnapZ ? HalfCellDepth : CellDepth);
    return point;
}

void AutoLayoutChildren::LayoutChildren() {
    SceneObject& root = GetObject();
    std::vector<Ref<SceneObject>> children = root.Children();
    const Culture& culture = Culture::Invariant();
    // The invariant culture keeps the order independent of the machine's language, and the stable
    // sort leaves children of equal name in their present order.
    std::ranges::stable_sort(children, [&culture](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
        return culture.Compare(a->Name(), b->Name()) < 0;
    });
    // All are detached first and then attached again one by one in sorted order, so none is placed
    // among siblings still in the old order.
    for (const Ref<SceneObject>& child : children)
        child->SetParent(nullptr, Keep::LocalPose);
    Vector3 offset{0, 0, 0};
    for (std::size_t index = 0; index < children.size(); ++index) {
        SceneObject& child = *children[index];
        child.SetParent(&root, Keep::LocalPose);
        if (!BackToBack) {
            // At the default spacing of 200, the third child has index 2 and lands 400 along the
            // direction.
            child.GetTransform().SetLocalPosition(_direction * (_spacing * static_cast<float>(index)));
            continue;
        }
        child.GetTransform().SetLocalPosition(offset);
        // A chunk's exit moves the place of the next child: an exit 4 cells ahead adds 45 along z.
        // A child without a chunk adds nothing, so the next one shares its position.
        if (const Ref<Chunk> chunk = child.GetComponent<Chunk>()) {
            offset += WorldConstants::WorldFromCellPosition(Vector3(chunk->Info().ExitAnchorOffset));
        }
    }
}

Ref<AutoLayoutChildren> AutoLayoutChildren::GetAutoLayoutRoot() {
    if (const Ref<AutoLayoutChildren> found = World::FindFirst<AutoLayoutChildren>()) return found;
    return SceneObject::Create("_layout")->AddComponent<AutoLayoutChildren>();
}

}  // namespace Brantel::Vovezur
