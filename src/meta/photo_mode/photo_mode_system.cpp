/*
 * Runs photo mode for its scene: it keeps one render strategy current, passes the courier's and
 * the camera's work to it, and owns the capture and the background manager. Setup must come first,
 * since it sets the current strategy that the forwarding calls rely on. ToggleARMode swaps
 * strategies, and the one switched on announces its mode on the bus. The capture has this object
 * as its host, which offers it the composed picture, the background's analytics key and the music.
 */
#include "meta/photo_mode/photo_mode_system.h"

#include <cmath>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/photo_mode/photo_mode_backgrounds.h"
#include "meta/photo_mode/photo_mode_strategy.h"
#include "platform/base/describe.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {

DESCRIBE(PhotoModeSystemData) {
    FIELD(ARStrategy);
    FIELD(NonArStrategy);
    FIELD(SharedAnimations);
    FIELD(BackgroundConfig);
    FIELD(Backgrounds3DParent);
}

// The cast to PhotoCaptureHost is written out because that base is private, so make_unique could
// not convert to it by itself.
PhotoModeSystem::PhotoModeSystem()
    : _currentRequestedAnimation(PhotoModeAnimationKey::Breathe),
      _capture(std::make_unique<PhotoModeCapture>(static_cast<PhotoCaptureHost&>(*this))) {
    _capture->OnRecordingStateChanged.Add(this, &PhotoModeSystem::ForwardRecordingState);
}

// Defined here, where the background manager's type is complete, as its unique_ptr needs for
// deletion.
PhotoModeSystem::~PhotoModeSystem() = default;

void PhotoModeSystem::Setup() {
    // Must run before the completion is read below, or a first visit known only from the old key
    // would not count yet.
    MigrateSave();
    ProfileModel& profile = *AppManagers::Profiles().Current();
    _tutorialAlreadyCompleted = profile.Tutorial->GetTutorialCompleteData(TutorialID::PhotoMode).IsCompleted();
    _logger = Log(LogChannels::Engine(LogChannel, LogLevel::All));
    // Both are switched off first, so that switching one on below is a real activation and only
    // that one ends up active.
    _data->ARStrategy->GetObject().SetActive(false);
    _data->NonArStrategy->GetObject().SetActive(false);
    SetRecorderWidth(_recordWidth);
    // A scene without a background configuration would otherwise fail its whole boot on a null reference here; it
    // gets a manager with no colours and no sets instead.
    static const PhotomodeBackgroundConfig kNoBackgrounds;
    _backgroundManager = std::make_unique<PhotoModeBackgroundManager>(
        *this, _data->BackgroundConfig ? *_data->BackgroundConfig : kNoBackgrounds);
    // The qualified call reaches the base's own version; the override would just return
    // _audioSource, which is not set yet.
    _audioSource = PhotoCaptureHost::MusicSource();
    // The strategy's activation shows its courier and announces the mode.
    _currentStrategy = _data->NonArStrategy;
    _currentStrategy->GetObject().SetActive(true);
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    _maxRecordingDuration = general ? general->MaxRecordingDuration : GeneralData().MaxRecordingDuration;
    LogFunnel(PhotoModeFunnel::Step_1_EnterFeature);
}

// Afterwards the recording queries answer false and 0, but Capture() and BackgroundManager() must
// no longer be called, as they dereference what is reset here.
void PhotoModeSystem::Destroy() {
    _capture.reset();
    _backgroundManager.reset();
}

void PhotoModeSystem::RenderComposed(const Shared<RenderTexture>& target) {
    if (_currentStrategy) _currentStrategy->RenderTo(target, _backgroundCamera);
}

std::string PhotoModeSystem::BackgroundAnalyticsKey() const {
    return _backgroundManager ? _backgroundManager->GetAnalyticsKey() : std::string();
}

void PhotoModeSystem::MigrateSave() {
    // A first visit that earlier editions recorded counts as the tutorial done.
    ProfileModel& profile = *AppManagers::Profiles().Current();
    if (profile.UISeen->HasBeenSeen(PhotomodeFTUEKey)) {
        profile.Tutorial->MarkCompletedTutorial(TutorialID::PhotoMode, AppCore::Time().UTCTime());
    }
}

Ref<ArOcclusionManager> PhotoModeSystem::OcclusionManager() const {
    const auto* ar = _data ? dynamic_cast<const ARPhotomodeStrategy*>(_data->ARStrategy.Get()) : nullptr;
    return ar ? ar->Occlusion() : nullptr;
}

bool PhotoModeSystem::IsAR() const {
    return _currentStrategy && dynamic_cast<const ARPhotomodeStrategy*>(_currentStrategy.Get()) != nullptr;
}

const std::vector<PhotoModeAnimation>& PhotoModeSystem::SharedAnimations() const {
    static const std::vector<PhotoModeAnimation> kNone;
    return _data ? _data->SharedAnimations : kNone;
}

bool PhotoModeSystem::IsRecording() const {
    return _capture && _capture->IsRecording();
}

float PhotoModeSystem::RecordingDuration() const {
    return _capture ? _capture->RecordingDuration() : 0.0f;
}

// Clearing the lowest bit rounds an odd height down. For a width of 720 on a 1125 by 2436 screen
// the division gives 1559.04, which rounds to 1559 and ends as 1558. Both screen sizes must be
// above 0.
int PhotoModeSystem::RecordHeightFor(int width, float screenWidth, float screenHeight) {
    const float aspect = screenWidth / screenHeight;
    const int height = static_cast<int>(std::lround(static_cast<float>(width) / aspect));
    return height & ~1;
}

void PhotoModeSystem::SetRecorderWidth(int width) {
    _recordWidth = width;
    // The screen is read only at this call, so a later change of its shape needs another call.
    _recordHeight = RecordHeightFor(width, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    CreateRecorder();
}

void PhotoModeSystem::SetRecorderFramerate(int frameRate) {
    _recordFrameRate = frameRate;
    CreateRecorder();
}

void PhotoModeSystem::SetRecorderMatchFramerate(bool match) {
    _recordMatchFramerate = match;
    CreateRecorder();
}

void PhotoModeSystem::CreateRecorder() {
    if (_capture) _capture->ConfigureRecorder(_recordWidth, _recordHeight, _recordFrameRate, _recordMatchFramerate);
}

void PhotoModeSystem::SetBackgroundCamera(Ref<Camera> camera) {
    _backgroundCamera = camera;
}

void PhotoModeSystem::SpawnCharacter() {
    _currentStrategy->ShowObject();
}

void PhotoModeSystem::ToggleARMode(bool ar) {
    const Ref<BasePhotomodeStrategy> target = ar ? _data->ARStrategy : _data->NonArStrategy;
    // Asking for the current mode again does nothing, so the mode is not announced twice.
    if (target == _currentStrategy) return;
    if (_currentStrategy) _currentStrategy->GetObject().SetActive(false);
    // Set before the activation below, which sends the mode's event: a listener that acts through
    // the system must reach the new strategy.
    _currentStrategy = target;
    // The sets of the backgrounds are in lane units, where the AR room is in metres: they would fill it.
    if (_data->Backgrounds3DParent) _data->Backgrounds3DParent->GetObject().SetActive(!ar);
    _currentStrategy->GetObject().SetActive(true);
}

void PhotoModeSystem::PlayAnimationID(PhotoModeAnimationKey key) {
    _currentRequestedAnimation = key;
    _currentStrategy->PlayAnimationID(key);
}

void PhotoModeSystem::ReloadCharacter(CharacterOutfitIdentifier identifier, Listener<> success, Listener<> error) {
    // This call gets a copy of the identifier, because it is moved from only at its last use
    // below. The null listeners keep the caller from hearing of two loads.
    _data->ARStrategy->ReloadCharacter(identifier, nullptr, nullptr);
    _data->NonArStrategy->ReloadCharacter(std::move(identifier), std::move(success), std::move(error));
}

void PhotoModeSystem::SetCameraActive(bool active) {
    if (const Ref<Camera> camera = _currentStrategy->Camera()) camera->SetEnabled(active);
}

void PhotoModeSystem::LogFunnel(int step) {
    _funnel.Log(step);
}

void PhotoModeSystem::SetInputStrategy(const Shared<InputConfig>& config) {
    // While AR is current this strategy is inactive, so it takes the new input but its
    // ResetTransform does nothing.
    _data->NonArStrategy->SetInputStrategy(config);
}

void PhotoModeSystem::SetInputActive(bool active) {
    _currentStrategy->SetInputActive(active);
}

void PhotoModeSystem::ToggleDropShadows(bool active) {
    // The state starts as true, so a first call with true sends no event; listeners hear only of
    // changes.
    if (active == _shadowsActive) return;
    _shadowsActive = active;
    OnShadowStateChanged(active);
}

Ref<Transform> PhotoModeSystem::Get3DBackgroundRoot() const {
    return _data ? _data->Backgrounds3DParent : nullptr;
}

void PhotoModeSystem::SetCharacterActive(bool active) {
    _currentStrategy->SetCharacterActive(active);
}

bool PhotoModeSystem::TryRaycast(Pose& pose) {
    return _currentStrategy->TryRaycast(pose);
}

void PhotoModeSystem::MoveCharacterToPose(const Pose& pose) {
    _currentStrategy->MoveCharacterToPose(pose);
}

bool PhotoModeSystem::IsCameraTooClose() {
    return _currentStrategy->IsCameraTooClose();
}

void PhotoModeSystem::SetSubsystemsActive(bool active) {
    _currentStrategy->SetSubsystemsActive(active);
}

}  // namespace Brantel::Vovezur
