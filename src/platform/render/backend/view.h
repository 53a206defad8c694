#pragma once

#include <array>

#include "platform/base/maths.h"
#include "platform/render/renderer.h"

namespace Brantel {

class Camera;

/// How one pass sees the world. Everything is drawn relative to the eye, which keeps floats exact far down the track.
struct View {
    Viewpoint viewpoint;
    /// From world axes at the eye to clip space.
    Matrix4 toClip{1};
    /// Half the width and height of the view, one unit ahead.
    Vector2 spread;
    bool fogged = false;
    /// The sideways and upward shift, for each square unit of distance ahead.
    Vector2 bend;

    static View Of(const Camera& camera);
    /// Without fog and bend.
    static View Of(const Camera& camera, const Matrix4& projection);
    /// Pixels from the bottom-left corner.
    static View OfOverlay(Vector2 screenSize);
};

/// The space that a view shows.
class Frustum {
public:
    explicit Frustum(const View& view);

    /// Whether any of the box may show, be it bent or not.
    bool MaySee(const Bounds& world) const;

private:
    std::array<Vector4, 6> _planes;
    Vector3 _eye;
    Vector2 _bend;
};

}  // namespace Brantel
