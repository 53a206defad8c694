/*
 * Simulates an AR device whose single session holds the camera pose, the state and the planes
 * found. The loader must be initialised before the subsystems start; after that each `Advance`
 * moves the camera, adds up the time spent looking at the table and rebuilds the plane list that
 * `Raycast` tests. The pose driver calls `Advance` and copies the resulting pose to its object.
 */
#include "platform/sdk/ar_session.h"

#include <algorithm>
#include <cmath>

#include "platform/base/describe.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"

namespace Brantel {
namespace {

/// How long a plane takes to grow from a spot to its full size once found.
constexpr float kGrowSeconds = 1.0f;
/// The slow sway of a hand that holds a phone, in radians a second.
constexpr float kDriftPace = 0.7f;

std::unique_ptr<ArSession>& Slot() {
    static std::unique_ptr<ArSession> session;
    return session;
}

const ResetStep kReset(&ArSession::Reset);

}  // namespace

DESCRIBE_ENUM(ArSessionState, None, Unsupported, CheckingAvailability, NeedsInstall, Installing, Ready,
              SessionInitializing, SessionTracking);

DESCRIBE(ArCameraPoseDriver) {}

DESCRIBE(ArOcclusionManager) {}

bool ArPlane::Contains(Vector3 point) const {
    const Quaternion unturn = glm::angleAxis(glm::radians(-yawDegrees), Math::kUp);
    const Vector3 local = unturn * (point - center);
    return std::abs(local.x) <= halfExtents.x && std::abs(local.z) <= halfExtents.y;
}

ArSession& ArSession::Instance() {
    std::unique_ptr<ArSession>& slot = Slot();
    if (!slot) {
        slot.reset(new ArSession());
        // The rotation starts as none, so without this the camera would lack its pitch until the
        // first `Advance`.
        slot->PlaceCamera();
    }
    return *slot;
}

void ArSession::Reset() {
    Slot().reset();
}

// Replaces any earlier `AimCamera` pose with the device's resting one; the state, the planes and
// the looking time stay as they were.
void ArSession::SetSimulation(Device device) {
    _device = device;
    _aimPosition = device.cameraRest;
    _aimEuler = {device.cameraPitchDegrees, 0.0f, 0.0f};
    PlaceCamera();
}

Task<> ArSession::CheckAvailability() {
    _state = ArSessionState::CheckingAvailability;
    co_await Yield();
    if (!_device.supported) {
        _state = ArSessionState::Unsupported;
    } else {
        _state = _device.needsInstall ? ArSessionState::NeedsInstall : ArSessionState::Ready;
    }
}

Task<> ArSession::Install() {
    _state = ArSessionState::Installing;
    co_await Yield();
    // Cleared so that a later availability check answers `Ready` rather than asking for the
    // install again.
    _device.needsInstall = false;
    _state = _device.supported ? ArSessionState::Ready : ArSessionState::Unsupported;
}

bool ArSession::InitializeLoader() {
    _loaderActive = _device.supported;
    return _loaderActive;
}

void ArSession::DeinitializeLoader() {
    StopSubsystems();
    _loaderActive = false;
}

void ArSession::StartSubsystems() {
    // A repeated start returns here, so it does not throw away the looking time gathered so far.
    if (!_loaderActive || _running) return;
    _running = true;
    _lookingSeconds = 0;
    if (_state == ArSessionState::Ready) _state = ArSessionState::SessionInitializing;
}

void ArSession::StopSubsystems() {
    _running = false;
    _planes.clear();
    _lookingSeconds = 0;
    // Only the running states fall back to `Ready`; results such as `Unsupported` or
    // `NeedsInstall` survive a stop.
    if (_state == ArSessionState::SessionInitializing || _state == ArSessionState::SessionTracking) {
        _state = ArSessionState::Ready;
    }
}

void ArSession::AimCamera(Vector3 position, Vector3 eulerDegrees) {
    _aimPosition = position;
    _aimEuler = eulerDegrees;
    PlaceCamera();
}

void ArSession::Advance(float seconds) {
    _driftClock += seconds;
    PlaceCamera();
    if (!_running) return;
    _state = ArSessionState::SessionTracking;
    // The table counts as seen while the middle of the view falls on it, or near it.
    const Ray view(_cameraPosition, _cameraRotation * Math::kForward);
    ArPlane sought = _device.table;
    // Half a metre more on every side: the default table counts as 1.1 by 0.9 in half extents.
    sought.halfExtents += Vector2(0.5f);
    const std::optional<float> distance = Plane::Through(sought.center, Math::kUp).Intersect(view);
    if (distance && sought.Contains(view.PointAt(*distance))) _lookingSeconds += seconds;

    const float grown = (_lookingSeconds - _device.detectionSeconds) / kGrowSeconds;
    // Looking time never shrinks while running, so looking away pauses the growth but keeps the
    // plane. With detection at 1.5 s, 1.6 s of looking gives 0.1, raised to a quarter of full
    // size; 2 s gives half, and 2.5 s or more the whole table.
    if (grown <= 0) return;
    ArPlane found = _device.table;
    found.halfExtents *= std::clamp(grown, 0.25f, 1.0f);
    _planes.assign(1, found);
}

void ArSession::PlaceCamera() {
    const float sway = _device.driftMetres * std::sin(_driftClock * kDriftPace);
    const float bob = 0.5f * _device.driftMetres * std::sin(_driftClock * kDriftPace * 1.7f);
    _cameraPosition = _aimPosition + Vector3(sway, bob, 0.0f);
    _cameraRotation =
        Math::FromEuler(_aimEuler + Vector3(0.0f, 2.0f * std::sin(_driftClock * kDriftPace * 0.6f), 0.0f));
}

std::vector<ArRaycastHit> ArSession::Raycast(const Ray& ray) const {
    std::vector<ArRaycastHit> hits;
    for (const ArPlane& plane : _planes) {
        const std::optional<float> distance = Plane::Through(plane.center, Math::kUp).Intersect(ray);
        if (!distance) continue;
        const Vector3 point = ray.PointAt(*distance);
        // Tested against the plane's size at the last `Advance`, so a ray can miss a table that is
        // still growing and hit the same spot later.
        if (!plane.Contains(point)) continue;
        hits.push_back({point, glm::angleAxis(glm::radians(plane.yawDegrees), Math::kUp), *distance});
    }
    std::ranges::sort(hits, {}, &ArRaycastHit::distance);
    return hits;
}

void ArCameraPoseDriver::OnUpdate() {
    ArSession& session = ArSession::Instance();
    // Advancing first gives the object this frame's pose. Each active driver advances the shared
    // session, so two of them would double its pace.
    session.Advance(FrameTime::Delta());
    GetTransform().SetPositionAndRotation(session.CameraPosition(), session.CameraRotation());
}

}  // namespace Brantel
