#pragma once

#include <utility>

#include "platform/canvas/ui_component.h"
#include "platform/scene/callback_list.h"

namespace Brantel {
class Camera;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Reports a touch anywhere on the screen, or anywhere outside an area, without taking it from what lies there.
class DetectClickWidget final : public UiComponent {
public:
    /// The camera that shows the area. Without one, that of its canvas when it is to take it, else the main camera.
    void SetReferenceCamera(Ref<Camera> camera) { _referenceCamera = camera; }
    void AddClickListener(Listener<> listener) { _onClick.Add(std::move(listener)); }
    void RemoveClickListener(const Listener<>& listener) { _onClick.Remove(listener); }

protected:
    void OnStart() override { LookUpCamera(); }
    void OnEnabled() override { LookUpCamera(); }
    void OnDisabled() override { _isClicking = false; }

private:
    DESCRIBED(DetectClickWidget);

    void OnUpdate() override;
    bool IsOutside(Vector2 screenPoint) const;
    void LookUpCamera();

    Ref<Camera> _referenceCamera;
    bool _useNegativeAreaCheck = false;
    bool _getCameraFromCanvas = false;
    Ref<RectTransform> _noClickArea;
    bool _activateOnTouchDown = false;
    CallbackList<> _onClick;
    bool _isClicking = false;
};

}  // namespace Brantel::Vovezur
