#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/shared.h"
#include "ui/cameras/dynamic_camera_container.h"
#include "ui/cameras/ui_canvas_provider.h"

namespace Brantel::Vovezur {

/// One provider's canvases, each with the template camera that it had when it was registered.
class GenericCameraInstance {
public:
    explicit GenericCameraInstance(Ref<IUiCanvasProvider> provider);

    /// Lower is drawn first.
    int Depth = 0;

    bool IsEquals(Ref<IUiCanvasProvider> provider) const { return _provider == provider; }
    /// Gives each enabled canvas a camera from `minimumIndex` on. Returns the index at which the next instance starts,
    /// or nothing when the pool is too small.
    std::optional<size_t> TryApplyCamerasTo(std::span<DynamicCameraContainer> pool, size_t minimumIndex);
    void SetActive(bool active);

private:
    struct Surface {
        Ref<Canvas> canvas;
        Ref<Camera> templateCamera;
    };

    Ref<IUiCanvasProvider> _provider;
    std::vector<Surface> _surfaces;
};

/// Draws the whole interface through a pool of cameras: canvases that follow each other and can be drawn alike share
/// one.
class UICameraController {
public:
    static constexpr int DefaultCameraCount = 10;

    explicit UICameraController(SceneObject& root);

    Shared<GenericCameraInstance> Register(Ref<IUiCanvasProvider> provider);
    /// These two give null for a provider that is not registered.
    Shared<GenericCameraInstance> Unregister(Ref<IUiCanvasProvider> provider);
    Shared<GenericCameraInstance> Find(Ref<IUiCanvasProvider> provider) const;

    /// Hands the cameras out anew, by rising depth. The pool grows as needed.
    void SolveRenderingOrder();
    /// Whether `a` is drawn before `b`.
    static bool SortByCameraDepth(const Shared<GenericCameraInstance>& a, const Shared<GenericCameraInstance>& b) {
        return a->Depth < b->Depth;
    }

private:
    void AddCamera();

    std::vector<DynamicCameraContainer> _dynamicCameras;
    std::vector<Shared<GenericCameraInstance>> _activeInstances;
    Ref<SceneObject> _cameraContainer;
};

/// Puts perspective canvases on six layers in turn, so that each camera sees only its own models.
class DynamicPerspectiveCameraLayering {
public:
    /// Acts only on a perspective canvas that is about to be switched on or off.
    static void TrySetLayers(Canvas& canvas, Camera& templateCamera, bool active);

private:
    /// The layers that the canvases take in turn, by name as the project's layer table holds them.
    static constexpr const char* _layerIndexArray[] = {"DynamicPerspectiveUi1", "DynamicPerspectiveUi2",
                                                       "DynamicPerspectiveUi3", "DynamicPerspectiveUi4",
                                                       "DynamicPerspectiveUi5", "DynamicPerspectiveUi6"};
    static inline int _nextLayerIndex = 0;
};

}  // namespace Brantel::Vovezur
