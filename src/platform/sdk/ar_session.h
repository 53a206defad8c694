#pragma once

#include <optional>
#include <vector>

#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"
#include "platform/scene/component.h"

namespace Brantel {

/// Where a session stands, from the availability check to tracking the room.
enum class ArSessionState {
    None,
    Unsupported,
    CheckingAvailability,
    NeedsInstall,
    Installing,
    Ready,
    SessionInitializing,
    SessionTracking
};

/// A flat surface that the session has found: a rectangle about its centre, turned about the vertical axis.
struct ArPlane {
    Vector3 center{0};
    /// Half the width (x) and depth (z), in metres.
    Vector2 halfExtents{0};
    float yawDegrees = 0;

    bool Contains(Vector3 point) const;
};

struct ArRaycastHit {
    Vector3 position{0};
    Quaternion rotation = Math::kNoRotation;
    float distance = 0;
};

/// The device's augmented-reality session: its availability, the loader that starts and stops its subsystems, the
/// device camera's pose, plane detection and raycasts against the planes found. Distances are metres.
///
/// This machine has no camera, so the session simulates one: a table top in a quiet room, seen by a camera held in a
/// hand that drifts slowly. Once the subsystems run, the table is found after `DetectionSeconds` of looking at it,
/// and it grows to its full size over the next second. Main thread only.
class ArSession final {
public:
    /// What a test or the driver can change of the simulated device.
    struct Device {
        bool supported = true;
        /// The availability check first answers that support must be installed, and the install then succeeds.
        bool needsInstall = false;
        /// Seconds of the subsystems running, looking at the table, before it is found.
        float detectionSeconds = 1.5f;
        /// The table top: its centre and half sizes.
        ArPlane table{.center = {0.0f, 0.74f, 1.1f}, .halfExtents = {0.6f, 0.4f}, .yawDegrees = 0.0f};
        /// The camera's resting place and how far its hand drifts.
        Vector3 cameraRest{0.0f, 1.35f, 0.0f};
        float cameraPitchDegrees = 30.0f;
        float driftMetres = 0.03f;
    };

    static ArSession& Instance();
    /// Back to a fresh device: no loader, no session, nothing found.
    static void Reset();

    const Device& Simulation() const { return _device; }
    void SetSimulation(Device device);

    ArSessionState State() const { return _state; }
    /// Runs the check to its end in a later frame; the state becomes `Ready`, `NeedsInstall` or `Unsupported`.
    Task<> CheckAvailability();
    /// Runs the install to its end in a later frame.
    Task<> Install();

    /// False when there is nothing to load on this device.
    bool InitializeLoader();
    bool IsLoaderActive() const { return _loaderActive; }
    void DeinitializeLoader();
    /// Plane detection and the camera's tracking; nothing without an active loader.
    void StartSubsystems();
    void StopSubsystems();
    bool SubsystemsRunning() const { return _running; }

    /// Moves the simulated device on; the camera pose driver calls it once a frame.
    void Advance(float seconds);
    /// Where the device camera is, in the session's space.
    Vector3 CameraPosition() const { return _cameraPosition; }
    Quaternion CameraRotation() const { return _cameraRotation; }
    /// Points the camera somewhere else, as a player turning the phone; the drift goes on about it.
    void AimCamera(Vector3 position, Vector3 eulerDegrees);

    const std::vector<ArPlane>& Planes() const { return _planes; }
    /// Casts against the planes found, counting only hits inside a plane's outline; the nearest first.
    std::vector<ArRaycastHit> Raycast(const Ray& ray) const;

private:
    ArSession() = default;
    void PlaceCamera();

    Device _device;
    ArSessionState _state = ArSessionState::None;
    bool _loaderActive = false;
    bool _running = false;
    float _lookingSeconds = 0;
    float _driftClock = 0;
    Vector3 _aimPosition = _device.cameraRest;
    Vector3 _aimEuler{_device.cameraPitchDegrees, 0.0f, 0.0f};
    Vector3 _cameraPosition = _device.cameraRest;
    Quaternion _cameraRotation = Math::kNoRotation;
    std::vector<ArPlane> _planes;
};

/// The session's depth occlusion, on the AR camera: real things that stand in front of what is drawn would hide it. The
/// simulated device measures no depth, so it hides nothing.
class ArOcclusionManager final : public Component {
public:
    /// False: the simulated device has no depth sensor.
    bool IsDepthAvailable() const { return false; }

private:
    DESCRIBED(ArOcclusionManager);
};

/// Moves its object to the device camera's pose every frame, as a phone's tracking does, and keeps the simulated
/// device going. Switched off, the camera stays where it is.
class ArCameraPoseDriver final : public Component {
    DESCRIBED(ArCameraPoseDriver);

    void OnUpdate() override;
};

}  // namespace Brantel
