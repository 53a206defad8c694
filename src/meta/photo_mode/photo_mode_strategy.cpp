/*
 * Shows the posed courier in one of two ways, on a stage or on a real surface found by AR, and
 * lays a marker on that surface. Activation drives the flow: OnEnabled prepares the courier and
 * announces the mode on the event bus. In AR the courier starts hidden, a raycast from the
 * screen's centre yields a pose, and MoveCharacterToPose stands it there. Late updates keep the
 * strategy's cameras just after the background camera in drawing order.
 */
#include "meta/photo_mode/photo_mode_strategy.h"

#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "meta/photo_mode/input_config.h"
#include "meta/photo_mode/photo_mode_character.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/sdk/ar_session.h"

namespace Brantel::Vovezur {
namespace {

constexpr Vector2 kViewportCentre{0.5f, 0.5f};

}  // namespace

DESCRIBE(BasePhotomodeStrategy) {
    FIELD(_camera);
    FIELD(_photomodeCharacter);
    FIELD(_depthReset, OptionalReference());
}

DESCRIBE(DefaultPhotoModeStrategy) {}

DESCRIBE(ARPhotomodeStrategy) {
    FIELD(_arSubsystems);
    FIELD(_arCamera);
    FIELD(_occlusion, OptionalReference());
    FIELD(_tooCloseDistance);
}

DESCRIBE(ArPlaneVisualizer) {
    FIELD(_marker);
}

void ArPlaneVisualizer::OnUpdate() {
    if (!_marker) return;
    const std::vector<ArPlane>& planes = ArSession::Instance().Planes();
    _marker->SetActive(!planes.empty());
    if (planes.empty()) return;
    const ArPlane& plane = planes.front();
    Transform& marker = _marker->GetTransform();
    // Just above the surface, so that it does not fight the table for depth.
    marker.SetPositionAndRotation(plane.center + Vector3(0, 0.002f, 0),
                                  glm::angleAxis(glm::radians(plane.yawDegrees), Math::kUp));
    // The extents are half sizes, so they are doubled: 0.3 by 0.2 gives a scale of 0.6 by 0.4.
    marker.SetLocalScale(Vector3(plane.halfExtents.x * 2, 1, plane.halfExtents.y * 2));
}

// Remembers the courier's starting place for ResetTransform, so it must run before anything moves
// the courier.
void BasePhotomodeStrategy::OnCreated() {
    if (!_photomodeCharacter) return;
    const Transform& character = _photomodeCharacter->GetTransform();
    _startPosition = character.Position();
    _startRotation = character.Rotation();
    _startScale = character.LocalScale();
}

void BasePhotomodeStrategy::ResetTransform() {
    if (!IsActiveAndEnabled() || !_photomodeCharacter) return;
    Transform& character = _photomodeCharacter->GetTransform();
    character.SetPositionAndRotation(_startPosition, _startRotation);
    character.SetLocalScale(_startScale);
}

void BasePhotomodeStrategy::PlayAnimationID(PhotoModeAnimationKey key) {
    _photomodeCharacter->PlayAnimationID(key);
}

void BasePhotomodeStrategy::ReloadCharacter(CharacterOutfitIdentifier identifier, Listener<> success,
                                            Listener<> error) {
    _photomodeCharacter->LoadCharacter(std::move(identifier), std::move(success), std::move(error));
}

void BasePhotomodeStrategy::SetInputStrategy(const Shared<InputConfig>& config) {
    if (config) _photomodeCharacter->SetInputStrategy(*config);
    // Runs even with a null config, which leaves the courier's input as it was.
    ResetTransform();
}

void BasePhotomodeStrategy::RenderTo(const Shared<RenderTexture>& target, Ref<Brantel::Camera> backgroundCamera) {
    DoRender(target, backgroundCamera);
    DoRender(target, _camera);
}

void BasePhotomodeStrategy::DoRender(const Shared<RenderTexture>& target, Ref<Brantel::Camera> camera) {
    if (!camera) return;
    // The camera is only borrowed: its own target is kept here and put back below, or it would go
    // on drawing into the given texture.
    const Shared<RenderTexture> kept = camera->Target();
    camera->SetTarget(target);
    camera->Render();
    camera->SetTarget(kept);
}

void BasePhotomodeStrategy::OnLateUpdate() {
    const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>();
    const Ref<Brantel::Camera> background = system ? system->BackgroundCamera() : nullptr;
    if (background) PlaceAfter(*background);
}

// With the background at depth 3, the courier's camera gets 3.25 and the depth reset 3.5, both
// ahead of an interface camera at 4.
void BasePhotomodeStrategy::PlaceAfter(const Brantel::Camera& background) {
    // The interface's cameras stand one apart, so these fit between the background's and the next.
    if (_camera) _camera->SetDepth(background.Depth() + 0.25f);
    if (_depthReset) _depthReset->SetDepth(background.Depth() + 0.5f);
}

void BasePhotomodeStrategy::SetInputActive(bool active) {
    _photomodeCharacter->SetInputActive(active);
}

void BasePhotomodeStrategy::SetCharacterActive(bool active) {
    _photomodeCharacter->GetObject().SetActive(active);
}

// With no surface to hit it always fails. The pose is overwritten with zeroes, so a caller must go
// by the result before using it.
bool BasePhotomodeStrategy::TryRaycast(Pose& pose) {
    pose.Position = Vector3(0);
    pose.Rotation = Quaternion(0, 0, 0, 0);
    return false;
}

void DefaultPhotoModeStrategy::OnEnabled() {
    ShowObject();
    EventProvider::PhotoMode_NonAR_Started.DispatchEvent();
}

void DefaultPhotoModeStrategy::OnShowObject() {
    SetCharacterActive(true);
}

namespace {
void (*activationHook)(ARPhotomodeStrategy&) = nullptr;
}  // namespace

void ARPhotomodeStrategy::SetActivationHook(void (*hook)(ARPhotomodeStrategy&)) {
    activationHook = hook;
}

void ARPhotomodeStrategy::OnEnabled() {
    // OnShowObject only sends events here, so the courier stays hidden until SetCharacterActive is
    // called.
    SetCharacterActive(false);
    _photoModeSystem = GetSystem<IPhotomodeSystem>();
    EventProvider::PhotoMode_AR_Started.DispatchEvent();
    EventProvider::Tutorial_Try_AR.DispatchEvent();
    if (activationHook) activationHook(*this);
}

void ARPhotomodeStrategy::OnDisabled() {
    // Takes back a too-close signal that may still stand, so that it does not outlast AR.
    EventProvider::PhotoMode_ARPlacementTooClose.DispatchEvent(false);
    ArSession& session = ArSession::Instance();
    session.StopSubsystems();
    session.DeinitializeLoader();
    if (_arSubsystems) _arSubsystems->SetActive(false);
}

void ARPhotomodeStrategy::SetSubsystemsActive(bool active) {
    if (_arSubsystems) _arSubsystems->SetActive(active);
}

bool ARPhotomodeStrategy::TryRaycast(Pose& pose) {
    // The ray goes through the middle of the picture: at 1080 by 2400 pixels the viewport centre
    // becomes (540, 1200). Without an AR camera the list is empty, which counts as a miss.
    const std::vector<ArRaycastHit> hits =
        _arCamera ? ArSession::Instance().Raycast(_arCamera->ScreenPointToRay(kViewportCentre * _arCamera->PixelSize()))
                  : std::vector<ArRaycastHit>{};
    if (hits.empty()) {
        pose = Pose{};
        return false;
    }
    pose.Position = hits.front().position;
    pose.Rotation = hits.front().rotation;
    return true;
}

void ARPhotomodeStrategy::MoveCharacterToPose(const Pose& pose) {
    Transform& character = _photomodeCharacter->GetTransform();
    character.SetPosition(pose.Position);
    const Vector3 toward = _arCamera->GetTransform().Position() - pose.Position;
    const Vector3 euler = Math::ToEuler(Math::LookRotation(toward, Math::kUp));
    // The product is taken per component. On a level surface Up is (0, 1, 0), so angles of (10,
    // 35, 0) become (0, 35, 0): the courier turns towards the camera without tilting.
    character.SetRotation(Math::FromEuler(euler * pose.Up()));
}

bool ARPhotomodeStrategy::IsCameraTooClose() {
    const Vector3 offset = _arCamera->GetTransform().Position() - _photomodeCharacter->GetTransform().Position();
    const float limit = _photomodeCharacter->GetTransform().LocalScale().x * _tooCloseDistance;
    // Comparing squares spares the root. At scale 0.05 and distance 12 the limit is 0.6, so an
    // offset of (0.3, 0.4, 0) is too close: 0.25 is below 0.36.
    return glm::dot(offset, offset) < limit * limit;
}

void ARPhotomodeStrategy::OnShowObject() {
    EventProvider::PhotoMode_ARPlacementTooClose.DispatchEvent(false);
    EventProvider::PhotoMode_CharacterPlaced.DispatchEvent();
}

}  // namespace Brantel::Vovezur
