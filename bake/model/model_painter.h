#pragma once

#include "bake/model/model.h"
#include "bake/sprite/image.h"

namespace Brantel::Bake {

/// Where a model is seen from, in degrees. At 0, 0 the view runs along +z.
struct ViewAngle {
    float yaw = 0;
    float pitch = 0;
};

/// Draws a model without a graphics device, lit about as the game lights it. The model must outlive the painter.
class ModelPainter {
public:
    explicit ModelPainter(const Model& model);

    glm::vec3 Size() const { return _high - _low; }

    /// A square picture, at rest or at a share of a clip. A posed model stands on a line that marks y = 0.
    Image Paint(ViewAngle angle, int size, const Clip* clip = nullptr, float progress = 0) const;

private:
    Triangles Posed(const Clip* clip, float progress) const;

    const Model& _model;
    glm::vec3 _low;
    glm::vec3 _high;
};

}  // namespace Brantel::Bake
