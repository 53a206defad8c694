#pragma once

#include <string>

#include "platform/base/curve.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Texture;
}
namespace Brantel::Vovezur {
class ViewConfig;
}

/// Turns its object, usually a camera, around a pivot: by a drag of the mouse or a finger, or on its own. A drag
/// turns it about the vertical axis by its sideways movement and about the horizontal axis by its upward movement.
class RotateAroundObject final : public Brantel::Component {
public:
    /// Degrees for each pixel of drag, each second of frame time, before the speeds.
    static constexpr float kDragFactor = 10;

    /// One frame's turn, from the drag of that frame in pixels. Does nothing without a pivot.
    void Turn(Brantel::Vector2 drag, float frameSeconds);

    Brantel::Ref<Brantel::Transform> _pivot;
    /// Degrees a second: x about the vertical axis, y about the horizontal one.
    Brantel::Vector2 _rotationSpeeds{10, 10};
    bool _invertMouseX = false;
    bool _invertMouseY = false;
    bool _autoRotate = false;

private:
    DESCRIBED(RotateAroundObject);

    void OnUpdate() override;
};

/// Opens one view when the 0 key of the top row goes down, for looking at a screen on its own.
class UIViewTester final : public Brantel::Component {
public:
    void OpenView() const;

private:
    DESCRIBED(UIViewTester);

    void OnStart() override;
    void OnUpdate() override;

    Brantel::Shared<Brantel::Vovezur::ViewConfig> _view;
};

namespace Brantel::Vovezur {
class FlyingSprite;
}

namespace Scenes::FlyingScene {

/// Marks the scene object from which the authoring tools bake a rotating sprite sheet. It does nothing in the game.
class RotatingSpriteSheetGenerator final : public Brantel::Component {
    DESCRIBED(RotatingSpriteSheetGenerator);
};

/// What the authoring tools bake the flying currency's sprites from. It does nothing in the game.
class FlyingCurrencyModelBaker final : public Brantel::Component {
public:
    bool RemakeAtlas = false;
    std::string SpriteName;
    int AmountOfSprites = 0;
    /// Pixels.
    int SpriteSideSize = 0;
    Brantel::KeyframeCurve AnimationCurve;
    Brantel::Ref<Brantel::Vovezur::FlyingSprite> FlyingSpritePrefab;

private:
    DESCRIBED(FlyingCurrencyModelBaker);
};

}  // namespace Scenes::FlyingScene

namespace Brantel::Common::MaterialTest {

/// The shader and texture with which the authoring tools try a material's permutations. It does nothing in the game.
class MaterialPermutationTester final : public Brantel::Component {
private:
    DESCRIBED(MaterialPermutationTester);

    /// A shader's name, as a material's file gives it.
    std::string _shader;
    Brantel::Shared<Brantel::Texture> _texture;
};

}  // namespace Brantel::Common::MaterialTest
