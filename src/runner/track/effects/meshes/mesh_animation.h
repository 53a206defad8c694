#pragma once

#include <vector>

#include "platform/base/shared.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"

namespace Brantel {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Shows whole meshes in turn, at a pace drawn anew each time it is enabled.
class MeshAnimation : public Component {
    DESCRIBED(MeshAnimation);

    /// The shortest cycle, in seconds.
    static constexpr float MIN_DURATION = 0.01f;

    void OnEnabled() override;
    void OnDisabled() override { _delayCoroutine.Stop(); }

    Routine Animate(float frameSeconds);
    void Show(int index);

    Ref<MeshRenderer> _meshFilter;
    std::vector<Shared<Mesh>> _meshes;
    /// Used only when there is one for each mesh.
    std::vector<Shared<Material>> _materials;
    float _durationMin = MIN_DURATION;
    float _durationMax = MIN_DURATION;
    float _startDelay = 0;
    bool _looping = true;
    bool _randomStart = true;
    CallbackList<> _onEnded;
    int _index = 0;
    RoutineHandle _delayCoroutine;
};

/// Shows meshes in turn, and tells the shader how far each has got so that it can blend towards the next.
class InterpolatedMeshAnimation : public Component {
    DESCRIBED(InterpolatedMeshAnimation);

    void OnStart() override;
    void OnUpdate() override;

    std::vector<Shared<Mesh>> _frames;
    std::vector<float> _secondsPerFrame;
    Ref<MeshRenderer> _renderer;
    Shared<Material> _material;
    float _currentTime = 0;
    int _currentFrame = 0;
};

}  // namespace Brantel::Vovezur
