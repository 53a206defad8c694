#pragma once

#include <string>
#include <vector>

#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Material;
class MeshRenderer;
class Renderer;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Shows and hides a renderer by a pattern of "1" and "0".
class MeshFlickering : public Component {
    DESCRIBED(MeshFlickering);

    void OnCreated() override { UpdatePattern(); }
    void OnUpdate() override;
    /// Each '1' of the text is a step on, any other character a step off; an empty text is one step off.
    void UpdatePattern();

    Ref<Renderer> _Mesh;
    /// Steps a second.
    float _FlickerSpeed = 1;
    std::string _FlickerPattern;
    std::vector<bool> _pattern;
};

/// Gives a shared mesh other bounds, so that it is not culled where a shader moves it.
class MeshBoundsExpander : public Component {
    DESCRIBED(MeshBoundsExpander);

    void OnCreated() override;

    Ref<MeshRenderer> _meshFilter;
    Vector3 _finalCenter = Math::kZero;
    Vector3 _finalSize = Math::kZero;
};

/// Scrolls the texture of the renderer beside it.
class TextureOffsetAnimation : public Component {
    DESCRIBED(TextureOffsetAnimation);

    void OnCreated() override;
    void OnUpdate() override;

    Vector2 _speed;
    Vector2 _offset;
    Shared<Material> _material;
};

}  // namespace Brantel::Vovezur
