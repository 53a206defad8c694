/*
 * Steers the main camera in the run and in the menu. Landings and the wrappers' state changes lead
 * to UpdateConfig, which picks the config in force; UpdateGameplay then lets that config's
 * modifiers fill the shared context and eases the camera towards the result. The context and the
 * tilt live on between frames, so the view can glide rather than jump when the config changes.
 * Initialize supplies the default config, the anchor and the focus that the gameplay path works
 * from.
 */
#include "runner/character/camera/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "core/variables/variable_provider.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "runner/character/camera/camera_components.h"
#include "runner/character/camera/camera_effects_controller.h"
#include "runner/character/camera/camera_environment_modifier.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kImpactShakeSeconds = 0.3f;
constexpr float kScoreBoosterShakeSeconds = 0.15f;

bool IsSet(BoolVariableId id) {
    return VariableProvider::GetBool(id)->Value();
}

}  // namespace

DESCRIBE(CameraController) {
    FIELD(_camera);
    FIELD(_fovAdjuster, OptionalReference());
    FIELD(_focus);
    FIELD(_shakePower);
    FIELD(_effects);
    FIELD(_arrowRoot);
    FIELD(_defaultConfig, RequiredInContent());
    FIELD(_menuConfig);
    FIELD(_pogoConfig, RequiredInContent());
    FIELD(_flightConfigWrapper, RequiredInContent());
    FIELD(_environmentModifier, RequiredInContent());
    FIELD(MenuHandheldDistance);
    FIELD(MenuHandheldSpeed);
}

void CameraController::OnCreated() {
    EventProvider::Powerup_ScoreBoosterMaxed.AddListener(this, &CameraController::OnScoreBoosterMaxed);
    for (auto* impact :
         {&EventProvider::Motor_ImpactFrontalLaneChange, &EventProvider::Motor_ImpactFrontal,
          &EventProvider::Motor_ImpactLower, &EventProvider::Motor_ImpactUpper, &EventProvider::Motor_ImpactSide}) {
        impact->AddListener(this, &CameraController::OnCharacterImpact);
    }
    EventProvider::Motor_Landed.AddListener(this, &CameraController::OnCharacterLand);
    EventProvider::Motor_FlightStarted.AddListener(this, [this](FlightMode) { _flightConfigWrapper->SetActive(true); });
    EventProvider::Motor_FlightFinished.AddListener(this,
                                                    [this](FlightMode) { _flightConfigWrapper->SetActive(false); });
}

void CameraController::Initialize(Ref<CharacterInfo> character) {
    _character = character;
    _config = _defaultConfig;
    _context = {};
    _context.Camera = _camera;
    _context.Focus = _focus;
    _context.Anchor = &character->GetTransform();

    // Lets go of the last call's states first; the flight wrapper is used again and would
    // otherwise be listened to twice.
    ReleaseConfigStates();
    const auto pogo = MakeShared<CameraConfigEventWrapper>(_pogoConfig, EventId::Pickups_PogoStick,
                                                           EventId::Powerup_PogoStickDisabled);
    _configStates = {_flightConfigWrapper, pogo};
    // UpdateConfig takes the first match, so this order decides which config wins; the stable sort
    // keeps flight ahead of pogo when their priorities are equal.
    std::ranges::stable_sort(_configStates, &CameraController::SortByPriority);
    for (const Shared<CameraConfigWrapper>& state : _configStates) {
        // Switching off comes before listening, so a wrapper left on from an earlier call does not
        // set off UpdateConfig during the setup.
        state->Initialize();
        state->StateChanged.Add(this, &CameraController::HandleConfigStateChanged);
    }
    ResetController();
}

bool CameraController::SortByPriority(const Shared<CameraConfigWrapper>& first,
                                      const Shared<CameraConfigWrapper>& second) {
    return first->Config()->Priority < second->Config()->Priority;
}

void CameraController::ReleaseConfigStates() {
    for (const Shared<CameraConfigWrapper>& state : _configStates) {
        state->Uninitialize();
        state->StateChanged.RemoveAll(this);
    }
    _configStates.clear();
}

void CameraController::ResetController() {
    if (_config) _context.FieldOfView = _config->FieldOfView;
    _shakeLength = 0.0f;
}

void CameraController::SetCameraConfig(Shared<CameraConfig> config) {
    _config = config ? std::move(config) : _defaultConfig;
}

void CameraController::UpdateConfig() {
    // Landing events are heard from OnCreated on, so they can arrive before Initialize has given a
    // runner.
    if (!_character) return;
    const bool grounded = _character->Motor()->Grounded();
    for (const Shared<CameraConfigWrapper>& state : _configStates) {
        if (state->IsActive() && (grounded || state->Config()->ApplyInstantly)) return SetCameraConfig(state->Config());
    }
    // In the air with nothing eligible, the current config stays. If flight ends high up, its view
    // therefore holds until the landing calls this again.
    if (grounded) ResetCameraConfig();
}

void CameraController::UpdateGameplay() {
    if (!_config || !IsSet(BoolVariableId::CameraGameplay)) return;
    _context.Speed = _config->Speed;
    _config->ApplyModifiers(_context);

    Transform& transform = _camera->GetTransform();
    // A speed of 5 at 0.02 seconds covers 0.1 of the remaining way; the cap at 1 keeps a long
    // frame from overshooting the target.
    Vector3 share = glm::clamp(_context.Speed * VovezurTime::deltaTime, 0.0f, 1.0f);
    // Once the runner is dead the camera stops following along z but still settles sideways and in
    // height.
    if (!IsSet(BoolVariableId::IsAlive)) share.z = 0.0f;
    transform.Translate((_context.Position - transform.Position()) * share);
    _camera->SetFieldOfView(_context.FieldOfView + FieldOfViewWidening());

    // Only the vertical aim is eased, at the pace of the vertical movement; the x and z offsets
    // take effect at once.
    _tiltOffset = Math::Lerp(_tiltOffset, _context.FocusOffset.y, share.y);
    transform.SetRotation(
        Math::LookRotation(_focus + Vector3(_context.FocusOffset.x, _tiltOffset, _context.FocusOffset.z)));
    if (_shakeLength > 0) ApplyShake(transform);
}

// The screen's adjuster sets the field of view once, when it is enabled, and this controller sets it every frame from
// the config: the config's alone would undo the adjuster's at once, and a tall screen would lose what it sees at the
// sides. So the widening for the screen goes on top of each config's field of view.
float CameraController::FieldOfViewWidening() const {
    return _fovAdjuster ? _fovAdjuster->Widening() : 0.0f;
}

void CameraController::ApplyShake(Transform& transform) {
    const float phase = _shakeLength * VovezurTime::time;
    const Vector2 noise(Math::PerlinNoise(phase, 0.5f), Math::PerlinNoise(0.5f, phase));
    // Noise from 0 to 1 becomes -1 to 1 on x and y, so the push can go either way. It moves the
    // camera itself, and the easing of the next frames draws it back.
    transform.Translate(Vector3(noise * 2.0f - 1.0f, 0.0f) * _shakePower);
    _shakeLength -= VovezurTime::deltaTime;
}

void CameraController::OnScoreBoosterMaxed() {
    Shake(kScoreBoosterShakeSeconds);
}

void CameraController::OnCharacterImpact(const CollisionEventData& /*impact*/) {
    Shake(kImpactShakeSeconds);
}

void CameraController::Shake(float seconds) {
    // With 0.3 seconds left, a request for 0.15 changes nothing; with 0.1 left, it raises the rest
    // to 0.15.
    _shakeLength = std::max(_shakeLength, seconds);
}

void CameraController::UpdateMenu() {
    if (!_menuConfig) return;
    _menuHandledRatio += VovezurTime::deltaTime * MenuHandheldSpeed * MenuHandheldDistance;
    _menuHandheldOffset = {std::cos(_menuHandledRatio.x), std::sin(_menuHandledRatio.y), std::sin(_menuHandledRatio.z)};
    _camera->GetTransform().SetLocalPosition(_menuConfig->Offset + _menuHandheldOffset);
    _camera->GetTransform().SetLocalRotation(Math::LookRotation(_focus));
    _camera->SetFieldOfView(_menuConfig->FieldOfView + FieldOfViewWidening());
    // Gameplay then starts from a level aim instead of the tilt left by the last run.
    _tiltOffset = 0.0f;
}

void CameraController::WorldReposition(float amount) {
    // Shifts the camera in one step; through the easing of UpdateGameplay the same move would show
    // as a glide.
    _camera->GetTransform().Translate(Math::kBack * amount);
}

bool CameraController::CameraEnabled() const {
    return _camera->IsEnabled();
}

void CameraController::SetCameraEnabled(bool enabled) {
    _camera->SetEnabled(enabled);
}

}  // namespace Brantel::Vovezur
