/*
 * Varies where objects stand: mirrored across the track, in a random lane, or slightly shifted and
 * turned. Mirroring and lanes draw from the generator passed in, while the jitter uses the global
 * one and so leaves the route's sequence alone. MirrorRandomizer remembers its current side
 * between uses, and TransformRandomizer its starting pose, so that repeated use does not build up
 * changes.
 */
#include "runner/track/randomizers/placement_randomizers.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"
#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "runner/track/cell_mirrorable.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {
namespace {

// Climbs until it meets an object with a Chunk or without a parent, giving a path such as
// "Chunk/Row/Block".
std::string PathInChunk(const SceneObject& object) {
    if (!object.Parent() || object.GetComponent<Chunk>()) return object.Name();
    return PathInChunk(*object.Parent()) + "/" + object.Name();
}

Vector3 Jitter(Vector3 reach) {
    RandomSource& random = GlobalRandom();
    return {random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y), random.Range(-reach.z, reach.z)};
}

}  // namespace

DESCRIBE(MirrorRandomizer) {
    FIELD(_mirrorProbability);
    FIELD(_inheritParentMirroring);
}

DESCRIBE(RandomLane) {
    FIELD(_left);
    FIELD(_middle);
    FIELD(_right);
}

DESCRIBE(TransformRandomizer) {
    FIELD(_offsetJitter);
    FIELD(_rotationJitter);
}

void MirrorRandomizer::ApplyRandomizer(BrantelRandom& random) {
    // An inheriting object makes no draw; one without a parent draws despite the setting.
    const bool inherits = _inheritParentMirroring && GetObject().Parent();
    const bool wanted = inherits ? IsParentMirrored() : random.Value() <= _mirrorProbability;
    // Mirror flips whatever is there, so it may run only when the wanted side differs from the
    // current one.
    if (std::exchange(_mirrored, wanted) != wanted) Mirror();
}

bool MirrorRandomizer::IsParentMirrored() const {
    // The search starts at the parent, so it cannot find this component itself. It reads the side
    // as it is now, so the one above has to be randomized first.
    if (const auto above = GetObject().Parent()->GetComponentInParent<MirrorRandomizer>()) return above->_mirrored;
    Diagnostics::Warning("MirrorRandomizer on " + PathInChunk(GetObject()) +
                         " is set to inherit mirroring from parent, but no parent MirrorRandomizer script found! "
                         "Defaulting to not-mirror");
    return false;
}

void MirrorRandomizer::RaiseMirrorCallbacks(const SceneObject& object) {
    _mirrorableCache = object.GetComponents<IMirrorableCallback>();
    for (const Ref<IMirrorableCallback>& callback : _mirrorableCache) {
        callback->MirrorCallback();
    }
    _mirrorableCache.clear();
}

void MirrorRandomizer::Mirror() {
    RaiseMirrorCallbacks(GetObject());
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        const Ref<ICellMirrorable> block = child->GetComponent<ICellMirrorable>();
        const int extraCells = block ? block->MirrorCellWidth() - 1 : 0;
        RaiseMirrorCallbacks(*child);
        Vector3 position = child->GetTransform().LocalPosition();
        // With a cell width of w, a single cell at -w moves to w, while a block three cells wide
        // at -w moves to w - 2w = -w. A second pass restores the old x.
        position.x = -position.x - WorldConstants::CellWidth * static_cast<float>(extraCells);
        child->GetTransform().SetLocalPosition(position);
    }
}

void RandomLane::ApplyRandomizer(BrantelRandom& random) {
    std::vector<float> lanes;
    if (_left) lanes.push_back(-WorldConstants::CellWidth);
    if (_middle) lanes.push_back(0);
    if (_right) lanes.push_back(WorldConstants::CellWidth);
    // With no lane allowed, the object stays where it is and no draw is made.
    if (lanes.empty()) return;
    const Vector3 position = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({random.RandomElement(lanes), position.y, position.z});
}

void TransformRandomizer::Initialize() {
    // Only once: a themed asset is initialized before each use, and its jitters would add up.
    if (_initialLocalPosition) return;
    _initialLocalPosition = GetTransform().LocalPosition();
    _initialLocalRotation = GetTransform().LocalRotation();
}

void TransformRandomizer::ApplyRandomizer(BrantelRandom& /*random*/) {
    // Makes sure that the starting pose exists before it is read below.
    Initialize();
    GetTransform().SetLocalPosition(*_initialLocalPosition + Jitter(_offsetJitter));
    GetTransform().SetLocalRotation(_initialLocalRotation * Math::FromEuler(Jitter(_rotationJitter)));
}

}  // namespace Brantel::Vovezur
