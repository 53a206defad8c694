/*
 * Builds the view of a pass and tests boxes against it. The matrix for a camera holds rotation and
 * projection but not its position, so points must have the eye subtracted first, as Frustum does.
 */
#include "platform/render/backend/view.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace Brantel {

namespace {

const PropertyId kBendX("_BendX");
const PropertyId kBendY("_BendY");

/// Puts the crest of the usual bend about 670 units ahead of the camera.
constexpr float kBendScale = 0.25f;
constexpr float kOverlayDepth = 10000;

}  // namespace

View View::Of(const Camera& camera) {
    View view = Of(camera, camera.ProjectionMatrix());
    if (camera.SeesAtmosphere()) {
        view.fogged = Atmosphere::Current().fog;
        view.bend = Vector2(Shader::Globals().GetFloat(kBendX), Shader::Globals().GetFloat(kBendY)) * kBendScale;
    }
    return view;
}

View View::Of(const Camera& camera, const Matrix4& projection) {
    const Transform& transform = camera.GetTransform();
    const glm::mat3 axes = glm::mat3_cast(transform.Rotation());
    // The transpose of a rotation is its inverse, so it turns world axes into the camera's.
    return {.viewpoint = {transform.Position(), axes[0], axes[1], axes[2], camera.IsOrthographic()},
            .toClip = projection * Matrix4(glm::transpose(axes)),
            .spread = {1 / projection[0][0], 1 / projection[1][1]}};
}

View View::OfOverlay(Vector2 screenSize) {
    return {.viewpoint = {.orthographic = true},
            .toClip = glm::orthoLH_NO(0.0f, screenSize.x, 0.0f, screenSize.y, -kOverlayDepth, kOverlayDepth)};
}

Frustum::Frustum(const View& view) : _eye(view.viewpoint.position), _bend(view.bend) {
    // A point shows while -w <= x <= w in clip space, and likewise for y and z. Each plane is thus
    // the last row plus or minus another.
    const Matrix4 rows = glm::transpose(view.toClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::MaySee(const Bounds& world) const {
    const float ahead = std::max(world.max.z - _eye.z, 0.0f);
    // Half the bend at the box's far end. Moving the center and growing the extents by it covers
    // both the straight and the bent place: a full shift of 10 gives 5 and 5.
    const Vector3 halfShift(_bend * (ahead * ahead / 2), 0);
    const Vector4 center(world.Center() - _eye + halfShift, 1);
    const Vector3 extents = world.Extents() + glm::abs(halfShift);
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vector3(plane)), extents) >= 0;
    });
}

}  // namespace Brantel
