#pragma once

#include <vector>

#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/scene/layer_table.h"

namespace Brantel::Vovezur {

class VovezurEntity;

/// Finds the entities of the colliders in a region. An entity is listed once for each of its colliders.
namespace VovezurEntityHelper {

/// Half the height of the box that `FindEntitiesWithinBox` searches.
inline constexpr float DefaultBoxHeight = 60.0f;

/// Refills `found`.
void FindEntitiesWithinSphere(Vector3 position, float radius, std::vector<Ref<VovezurEntity>>& found, LayerMask layers);
/// Everything on or above the track along that stretch. A collider's entity may also be on its parent.
std::vector<Ref<VovezurEntity>> FindEntitiesWithinBox(float startZ, float distance);
/// The entity of the nearest collider, if that has one.
std::vector<Ref<VovezurEntity>> FindEntitiesInDirection(Vector3 start, Vector3 direction, float distance,
                                                        LayerMask layers);

}  // namespace VovezurEntityHelper

}  // namespace Brantel::Vovezur
