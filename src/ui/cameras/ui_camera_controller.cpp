/*
 * Spreads the canvases of registered providers over a pool of cameras. Registering stores each
 * canvas with its template camera, and nothing is assigned until SolveRenderingOrder runs. That
 * resets the pool, sorts the instances by Depth and lets each one claim cameras from where the
 * previous one ended, adding a camera whenever the pool runs out. Switching an instance on or off
 * may also change a template's culling mask, which reaches a pooled camera only at a later solve.
 */
#include "ui/cameras/ui_camera_controller.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

namespace {

constexpr Vector3 kPoolPosition{0, -50, 0};
constexpr float kNearClip = 0.1f;
constexpr float kFarClip = 20;

}  // namespace

// The template is stored here because solving overwrites the canvas's own camera with a pooled
// one, or with null while the canvas is disabled.
GenericCameraInstance::GenericCameraInstance(Ref<IUiCanvasProvider> provider) : _provider(provider) {
    for (const Ref<Canvas>& canvas : provider->Canvases()) {
        // A canvas that content gave no template camera has nothing to copy; taken in, it would throw at every solve.
        if (canvas && canvas->GetCamera()) _surfaces.push_back({canvas, canvas->GetCamera()});
    }
}

std::optional<size_t> GenericCameraInstance::TryApplyCamerasTo(std::span<DynamicCameraContainer> pool,
                                                               size_t minimumIndex) {
    size_t index = minimumIndex;
    for (const auto& [canvas, templateCamera] : _surfaces) {
        if (!canvas || !templateCamera) continue;
        if (!canvas->IsEnabled()) {
            canvas->SetCamera(nullptr);
            canvas->SetSortingOrder(0);
            continue;
        }
        // The index only moves forward, which keeps the drawing order. If A and B are alike and C
        // differs, then on an unused pool A and B share camera 0 with orders 1 and 2, and C takes
        // camera 1 with order 11.
        while (index < pool.size() && pool[index].IsInUse() && !pool[index].IsEquals(*templateCamera)) {
            ++index;
        }
        // Canvases placed so far stay counted, and the caller runs the whole instance again. One
        // that was alone on camera 0 with order 1 gets order 2 in the second pass.
        if (index == pool.size()) return std::nullopt;

        DynamicCameraContainer& pooled = pool[index];
        if (!pooled.IsInUse()) pooled.CopyFrom(*templateCamera);
        pooled.MarkInUse();
        canvas->SetCamera(pooled.GetCamera());
        canvas->SetSortingOrder(pooled.CurrentDepth());
    }
    // This is the last camera taken, not the one after it, so the next instance can share it if
    // its template matches.
    return index;
}

void GenericCameraInstance::SetActive(bool active) {
    for (const auto& [canvas, templateCamera] : _surfaces) {
        if (!canvas || !templateCamera) continue;
        // Must come before SetEnabled: the layering does nothing once the canvas's state equals
        // `active`.
        DynamicPerspectiveCameraLayering::TrySetLayers(*canvas, *templateCamera, active);
        canvas->SetEnabled(active);
    }
}

UICameraController::UICameraController(SceneObject& root)
    : _cameraContainer(SceneObject::Create("DynamicUICameras", root)) {
    for (int index = 0; index < DefaultCameraCount; ++index) {
        AddCamera();
    }
}

Shared<GenericCameraInstance> UICameraController::Register(Ref<IUiCanvasProvider> provider) {
    return _activeInstances.emplace_back(MakeShared<GenericCameraInstance>(provider));
}

Shared<GenericCameraInstance> UICameraController::Unregister(Ref<IUiCanvasProvider> provider) {
    const Shared<GenericCameraInstance> removed = Find(provider);
    // For an unknown provider `removed` is null, which equals no entry, so nothing is erased.
    std::erase(_activeInstances, removed);
    return removed;
}

Shared<GenericCameraInstance> UICameraController::Find(Ref<IUiCanvasProvider> provider) const {
    const auto found =
        std::ranges::find_if(_activeInstances, [&](const auto& instance) { return instance->IsEquals(provider); });
    return found == _activeInstances.end() ? nullptr : *found;
}

void UICameraController::SolveRenderingOrder() {
    for (DynamicCameraContainer& pooled : _dynamicCameras) {
        pooled.Reset();
    }
    // Being stable, the sort leaves instances of equal Depth in the order that they had in the
    // list, to which Register appends.
    std::ranges::stable_sort(_activeInstances, &UICameraController::SortByCameraDepth);

    size_t startIndex = 0;
    for (const Shared<GenericCameraInstance>& instance : _activeInstances) {
        std::optional<size_t> next;
        // The span over the pool is made anew for each attempt, since AddCamera can reallocate the
        // vector.
        while (!(next = instance->TryApplyCamerasTo(_dynamicCameras, startIndex))) {
            AddCamera();
        }
        startIndex = *next;
    }
}

void UICameraController::AddCamera() {
    const int index = static_cast<int>(_dynamicCameras.size());
    const Ref<SceneObject> object = SceneObject::Create(Format("DynamicUICamera_{0}", index + 1), _cameraContainer);
    // Has to precede the container's construction, which records this position as the one that
    // Reset returns to.
    object->GetTransform().SetPosition(kPoolPosition);
    const Ref<Camera> camera = object->AddComponent<Camera>();
    camera->SetNearClip(kNearClip);
    camera->SetFarClip(kFarClip);
    camera->SetDepth(static_cast<float>(index));
    camera->SetClearing(ClearMode::Nothing);
    camera->SetSeesAtmosphere(false);
    // Only the first camera clears depth by default; CopyFrom makes any camera clear it for a
    // perspective template.
    _dynamicCameras.emplace_back(camera, index == 0 ? ClearMode::Depth : ClearMode::Nothing, index).Reset();
}

void DynamicPerspectiveCameraLayering::TrySetLayers(Canvas& canvas, Camera& templateCamera, bool active) {
    if (templateCamera.IsOrthographic() || canvas.IsEnabled() == active) return;
    const int layer = LayerTable::Find(_layerIndexArray[_nextLayerIndex]);
    // Wraps from 5 to 0. The counter is shared by all canvases and advances on switching off as
    // well as on.
    _nextLayerIndex = (_nextLayerIndex + 1) % static_cast<int>(std::size(_layerIndexArray));
    canvas.GetObject().SetLayerRecursively(layer);
    // The mask goes to the template, so that IsEquals keeps canvases on different layers from
    // sharing a camera.
    templateCamera.SetCullingMask(LayerMask::Of(layer));
}

}  // namespace Brantel::Vovezur
