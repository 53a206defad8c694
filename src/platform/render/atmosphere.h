#pragma once

#include "platform/base/color.h"
#include "platform/base/described.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Brantel {

/// The light, fog and sky of the world. The bend is apart from it, in the global properties "_BendX" and "_BendY".
struct Atmosphere {
    /// Linear between the two distances from the eye.
    bool fog = false;
    Color fogColor{0.75f, 0.88f, 1};
    float fogStart = 400;
    float fogEnd = 1000;

    /// A material of the "sky" shader, or null.
    Shared<Material> sky;

    /// The direction in which the light travels.
    Vector3 lightDirection{0.36f, -0.68f, 0.64f};
    Color lightColor{0.42f, 0.37f, 0.27f};
    /// What lights the faces that look up, and those that look down.
    Color ambientAbove{0.72f, 0.74f, 0.82f};
    Color ambientBelow{0.66f, 0.58f, 0.64f};

    static Atmosphere& Current();
};

/// Sets the atmosphere and the bend while it is enabled, for a scene that has no code of its own to do so.
class SceneAtmosphere : public Component {
    DESCRIBED(SceneAtmosphere);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Trades this component's values for those in force.
    void Exchange();

    Atmosphere _atmosphere;
    Vector2 _bend;
};

}  // namespace Brantel
