#pragma once

#include <vector>

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Mesh;
class MeshRenderer;
}  // namespace Brantel

namespace Brantel::Vovezur {

enum class MeshWrapMode { Once = 1, Loop = 2, PingPong = 4 };

/// Moves a position from the first of some meshes to the last, once in each `_loopDuration`.
class MeshSequence : public Component {
    DESCRIBED(MeshSequence);

public:
    bool Animate = false;

protected:
    /// Moves on by this frame, and gives the position in 0..count-1.
    float Advance(size_t count);

    Ref<MeshRenderer> _targetMeshFilter;
    float _loopDuration = 1;
    MeshWrapMode _wrapMode = MeshWrapMode::Loop;
    float _animTime = 0;
};

/// Shows the mesh that the position has reached. A loop never reaches the last.
class MeshFlipBook : public MeshSequence {
    DESCRIBED(MeshFlipBook);

    void OnCreated() override;
    void OnEnabled() override { _animTime = 0; }
    void OnUpdate() override;

    std::vector<Shared<Mesh>> _meshes;
};

/// Blends between at least two meshes that have the same vertices in other places.
class MeshMorpher : public MeshSequence {
public:
    /// 1.5 is halfway between the second target and the third.
    void SetMorph(float position);
    void Reset();

    std::vector<Shared<Mesh>> MorphTargets;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    Shared<Mesh> _mesh;
    /// Each target's vertex positions, taken once.
    std::vector<std::vector<Vector3>> _morphTargetsVertices;
};

}  // namespace Brantel::Vovezur
