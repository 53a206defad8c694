#pragma once

#include "platform/base/maths.h"
#include "platform/render/camera.h"

namespace Brantel::Vovezur {

/// One camera of the UI's pool, and what the present assignment has given it.
class DynamicCameraContainer {
public:
    /// The sorting orders that each camera has to itself.
    static constexpr int BaseDepth = 10;

    DynamicCameraContainer(Ref<Camera> camera, ClearMode defaultClearFlag, int cameraIndex);

    Ref<Camera> GetCamera() const { return _camera; }
    bool IsInUse() const { return _registrations > 0; }
    /// The sorting order of the canvas that was last marked.
    int CurrentDepth() const { return _startDepth + _registrations; }

    void Reset();
    /// Whether it draws as that template camera would.
    bool IsEquals(const Camera& other) const;
    void CopyFrom(const Camera& other);
    void MarkInUse();

private:
    Ref<Camera> _camera;
    ClearMode _defaultClearFlag;
    int _cameraIndex;
    /// The first sorting order of its own.
    int _startDepth;
    int _registrations = 0;
    Vector3 _startPosition;
};

}  // namespace Brantel::Vovezur
