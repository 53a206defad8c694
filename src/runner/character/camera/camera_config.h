#pragma once

#include <vector>

#include "core/events/event_id.h"
#include "platform/assets/asset.h"
#include "platform/base/described.h"
#include "platform/base/event.h"
#include "platform/base/maths.h"
#include "platform/base/ref.h"

namespace Brantel {
class Camera;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class CameraModifier;

/// Where the camera wants to be in this frame, as the modifiers work it out.
struct CameraContext {
    Ref<Brantel::Camera> Camera;
    /// The point looked at, relative to the camera.
    Vector3 Focus;
    /// The runner.
    Ref<Transform> Anchor;
    Vector3 Position;
    Vector3 FocusOffset;
    float FieldOfView = 0.0f;
    Vector3 Speed;
};

/// One way of following the runner.
class CameraConfig : public ConfigAsset {
public:
    /// In order: each sees, and may overwrite, what those before it wrote.
    void ApplyModifiers(CameraContext& context) const;

    /// Of several that are switched on, the lowest wins.
    int Priority = 0;
    /// The share of the remaining way that is made up in a second, on each axis.
    Vector3 Speed = Math::kOne;
    Vector3 Offset = Math::kOne;
    /// Multiplies the runner's position plus the offset, so that the camera can lean towards the middle.
    Vector3 OffsetBias = Math::kOne;
    float FieldOfView = 68.0f;
    /// Otherwise a switch to it waits until the runner is on the ground.
    bool ApplyInstantly = false;
    std::vector<Shared<CameraModifier>> Modifiers;
};

/// A config that takes the default one's place while it is switched on.
class CameraConfigWrapper : public Object {
public:
    explicit CameraConfigWrapper(Shared<CameraConfig> config = nullptr) : _config(std::move(config)) {}

    const Shared<CameraConfig>& Config() const { return _config; }
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);

    virtual void Initialize() { SetActive(false); }
    virtual void Uninitialize() {}

    Event<Shared<CameraConfig>> StateChanged;

private:
    DESCRIBED(CameraConfigWrapper);

    Shared<CameraConfig> _config;
    bool _isActive = false;
};

/// Switched on and off by events of the bus.
class CameraConfigEventWrapper : public CameraConfigWrapper {
public:
    CameraConfigEventWrapper(Shared<CameraConfig> config, EventId onEventId, EventId offEventId)
        : CameraConfigWrapper(std::move(config)), _onEventId(onEventId), _offEventId(offEventId) {}

    void Initialize() override;
    void Uninitialize() override;

private:
    void SwitchOn() { SetActive(true); }
    void SwitchOff() { SetActive(false); }

    EventId _onEventId;
    EventId _offEventId;
};

}  // namespace Brantel::Vovezur
