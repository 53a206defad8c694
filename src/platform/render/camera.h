#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/described.h"
#include "platform/base/event.h"
#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/layer_table.h"

namespace Brantel {

class CommandList;
class RenderTexture;

/// What a camera wipes before it draws. `Sky` falls back to the background colour while there is no sky material.
enum class ClearMode { Sky, SolidColor, Depth, Nothing };

/// Looks along its object's +z. Enabled cameras draw every frame, lowest depth first; a disabled one still answers
/// every question and draws on demand. Screen points are pixels from the bottom-left corner, viewport points run from
/// 0 to 1, and the z of both is the distance in front of the camera.
class Camera : public Component {
    DESCRIBED(Camera);

public:
    ~Camera() override;

    /// The first enabled camera whose object has the tag "MainCamera", or null.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order of their enabling.
    static std::span<Camera* const> All();

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    ClearMode Clearing() const { return _clear; }
    void SetClearing(ClearMode mode) { _clear = mode; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }

    /// Whether fog and the world's bend apply. They never do in an orthographic view.
    bool SeesAtmosphere() const { return _atmosphere && !_orthographic; }
    void SetSeesAtmosphere(bool sees) { _atmosphere = sees; }

    /// Null for the screen.
    const Shared<RenderTexture>& Target() const { return _target; }
    void SetTarget(Shared<RenderTexture> target);
    /// The size of the target.
    Vector2 PixelSize() const;
    float Aspect() const;

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Draws into the target now, even while disabled. Does nothing without a GL context.
    void Render();

    /// The list runs each time this camera draws, before its own picture, from this camera's point of view.
    void AddCommandList(Shared<CommandList> list);
    void RemoveCommandList(const Shared<CommandList>& list);
    std::span<const Shared<CommandList>> CommandLists() const { return _commandLists; }

    /// Raised each time the camera has drawn.
    Event<> Rendered;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Half the width and height of the view at that distance.
    Vector2 HalfExtentAt(float distance) const;

    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    float _depth = 0;
    ClearMode _clear = ClearMode::Sky;
    Color _backgroundColor{0, 0, 0, 1};
    LayerMask _cullingMask = LayerMask::Everything();
    bool _atmosphere = true;
    Shared<RenderTexture> _target;
    std::vector<Shared<CommandList>> _commandLists;
};

}  // namespace Brantel
