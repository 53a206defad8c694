#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/systems/scene_systems.h"
#include "libs/core/logging/log.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/photo_mode/capture/photo_mode_capture.h"
#include "meta/photo_mode/photo_mode_funnel.h"
#include "platform/base/event.h"
#include "platform/base/listener.h"
#include "platform/base/maths.h"
#include "presentation/character/character_outfit_visuals.h"

namespace Brantel {
class ArOcclusionManager;
class AudioSource;
class Camera;
class Texture;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BasePhotomodeStrategy;
class PhotoModeBackgroundManager;
class PhotomodeBackgroundConfig;
class InputConfig;
enum class PhotoModeAnimationKey;

/// Where the AR surface was hit: a point and the turn of its surface.
struct Pose {
    Vector3 Position{0};
    Quaternion Rotation = Math::kNoRotation;

    Vector3 Up() const { return Rotation * Vector3(0, 1, 0); }
};

/// What the photo-mode scene sets for its system.
class PhotoModeSystemData final : public Component {
public:
    Ref<BasePhotomodeStrategy> ARStrategy;
    Ref<BasePhotomodeStrategy> NonArStrategy;
    /// Poses that every courier may strike, played by the copy of the courier that is dressed for the run.
    std::vector<PhotoModeAnimation> SharedAnimations;
    Shared<PhotomodeBackgroundConfig> BackgroundConfig;
    /// Three-dimensional sets of the backgrounds go under it.
    Ref<Transform> Backgrounds3DParent;

private:
    DESCRIBED(PhotoModeSystemData);
};

/// The one service of the photo-mode scene, through which its states and views act. It keeps one render strategy
/// current (with or without AR) and forwards the courier's and the camera's work to it.
class IPhotomodeSystem {
public:
    virtual ~IPhotomodeSystem() = default;

    virtual const Log& Logger() const = 0;
    virtual PhotoModeAnimationKey CurrentRequestedAnimation() const = 0;
    virtual bool IsAR() const = 0;
    virtual int RecordWidth() const = 0;
    virtual int RecordHeight() const = 0;
    virtual int RecordFrameRate() const = 0;
    virtual bool RecordMatchFramerate() const = 0;
    virtual bool ShadowsActive() const = 0;
    /// The AR strategy's depth occlusion; nothing in photo mode's flow reads it.
    virtual Ref<ArOcclusionManager> OcclusionManager() const = 0;
    virtual const std::vector<PhotoModeAnimation>& SharedAnimations() const = 0;
    virtual PhotoModeBackgroundManager& BackgroundManager() = 0;
    virtual bool TutorialAlreadyCompleted() const = 0;
    virtual bool IsRecording() const = 0;
    /// Seconds; 0 when nothing is being recorded.
    virtual float RecordingDuration() const = 0;
    virtual Ref<Camera> BackgroundCamera() const = 0;
    virtual void SetBackgroundCamera(Ref<Camera> camera) = 0;
    virtual float MaxRecordingDuration() const = 0;

    /// Both carry the new state.
    Event<bool> OnShadowStateChanged;
    Event<bool> OnRecordingStateChanged;

    virtual void SpawnCharacter() = 0;
    virtual void ToggleARMode(bool ar) = 0;
    virtual void PlayAnimationID(PhotoModeAnimationKey key) = 0;
    /// Both strategies' couriers load it; only the courier without AR reports.
    virtual void ReloadCharacter(CharacterOutfitIdentifier identifier, Listener<> success, Listener<> error) = 0;
    virtual void SetCameraActive(bool active) = 0;
    virtual void LogFunnel(int step) = 0;
    /// Always the courier of the strategy without AR, whichever is current.
    virtual void SetInputStrategy(const Shared<InputConfig>& config) = 0;
    virtual void SetInputActive(bool active) = 0;
    virtual void ToggleDropShadows(bool active) = 0;
    virtual Ref<Transform> Get3DBackgroundRoot() const = 0;
    virtual void SetCharacterActive(bool active) = 0;
    virtual bool TryRaycast(Pose& pose) = 0;
    virtual void MoveCharacterToPose(const Pose& pose) = 0;
    virtual bool IsCameraTooClose() = 0;
    virtual void SetSubsystemsActive(bool active) = 0;
    /// The strategy now in use; null before the set-up.
    virtual Ref<BasePhotomodeStrategy> CurrentStrategy() const = 0;

    /// Taking, keeping, saving and sharing photos and videos, and picking gallery pictures.
    virtual PhotoModeCapture& Capture() = 0;
    Shared<Texture> TakeScreenShot() { return Capture().TakeScreenShot(); }
    void StartRecording() { Capture().StartRecording(); }
    void StopRecording() { Capture().StopRecording().IgnoreFailure(); }
    void DiscardCapture(bool silent) { Capture().DiscardCapture(silent); }
    void SaveCapture() { Capture().SaveCapture(); }
    void ShareCapture(Listener<std::string> onShareTarget) {
        Capture().ShareCapture(std::move(onShareTarget)).IgnoreFailure();
    }
    void GetImageFromGallery(Listener<Shared<Texture>> callback) {
        Capture().GetImageFromGallery(std::move(callback)).IgnoreFailure();
    }
};

/// Photo mode's system. The scene registers it; the set-up runs once the scene's data is there.
class PhotoModeSystem final : public DataThemeSystem<PhotoModeSystemData, IPhotomodeSystem>,
                              public IPhotomodeSystem,
                              private PhotoCaptureHost {
public:
    /// A recording needs more free space than this.
    static constexpr int64_t MIN_STORAGE_SPACE = 157'286'400;
    /// Marks the first visit of earlier editions.
    static constexpr auto PhotomodeFTUEKey = "photomode_ftue_key";
    static constexpr auto PhotomodeInfoFTUEKey = "photomodeinfo_ftue_key";
    static constexpr auto SharedImageDefaultName = "VovezurStudio.png";
    static constexpr auto LogChannel = "Photomode";

    PhotoModeSystem();
    ~PhotoModeSystem() override;

    void Setup() override;
    void Destroy() override;

    const Log& Logger() const override { return _logger; }
    PhotoModeAnimationKey CurrentRequestedAnimation() const override { return _currentRequestedAnimation; }
    bool IsAR() const override;
    int RecordWidth() const override { return _recordWidth; }
    int RecordHeight() const override { return _recordHeight; }
    int RecordFrameRate() const override { return _recordFrameRate; }
    bool RecordMatchFramerate() const override { return _recordMatchFramerate; }
    bool ShadowsActive() const override { return _shadowsActive; }
    Ref<ArOcclusionManager> OcclusionManager() const override;
    const std::vector<PhotoModeAnimation>& SharedAnimations() const override;
    PhotoModeBackgroundManager& BackgroundManager() override { return *_backgroundManager; }
    bool TutorialAlreadyCompleted() const override { return _tutorialAlreadyCompleted; }
    bool IsRecording() const override;
    float RecordingDuration() const override;
    Ref<Camera> BackgroundCamera() const override { return _backgroundCamera; }
    void SetBackgroundCamera(Ref<Camera> camera) override;
    float MaxRecordingDuration() const override { return _maxRecordingDuration; }

    void SpawnCharacter() override;
    void ToggleARMode(bool ar) override;
    void PlayAnimationID(PhotoModeAnimationKey key) override;
    void ReloadCharacter(CharacterOutfitIdentifier identifier, Listener<> success, Listener<> error) override;
    void SetCameraActive(bool active) override;
    void LogFunnel(int step) override;
    void SetInputStrategy(const Shared<InputConfig>& config) override;
    void SetInputActive(bool active) override;
    void ToggleDropShadows(bool active) override;
    Ref<Transform> Get3DBackgroundRoot() const override;
    void SetCharacterActive(bool active) override;
    bool TryRaycast(Pose& pose) override;
    void MoveCharacterToPose(const Pose& pose) override;
    bool IsCameraTooClose() override;
    void SetSubsystemsActive(bool active) override;
    Ref<BasePhotomodeStrategy> CurrentStrategy() const override { return _currentStrategy; }
    PhotoModeCapture& Capture() override { return *_capture; }

    /// Each stores its value; the height follows the width and the screen's shape, rounded to an even number.
    void SetRecorderWidth(int width);
    void SetRecorderFramerate(int frameRate);
    void SetRecorderMatchFramerate(bool match);
    /// The height of a video `width` wide on a screen of that shape.
    static int RecordHeightFor(int width, float screenWidth, float screenHeight);

private:
    void MigrateSave();
    void CreateRecorder();
    void RenderComposed(const Shared<RenderTexture>& target) override;
    std::string BackgroundAnalyticsKey() const override;
    Ref<AudioSource> MusicSource() const override { return _audioSource; }
    void ForwardRecordingState(bool recording) { OnRecordingStateChanged(recording); }

    Log _logger;
    Ref<BasePhotomodeStrategy> _currentStrategy;
    int _recordWidth = 720;
    int _recordHeight = 0;
    int _recordFrameRate = 30;
    bool _recordMatchFramerate = false;
    float _maxRecordingDuration = 0;
    std::unique_ptr<PhotoModeBackgroundManager> _backgroundManager;
    Ref<Camera> _backgroundCamera;
    /// The shared scene's music, which a video records while the music is on.
    Ref<AudioSource> _audioSource;
    bool _shadowsActive = true;
    PhotoModeAnimationKey _currentRequestedAnimation;
    bool _tutorialAlreadyCompleted = false;
    PhotoModeFunnelLog _funnel;
    std::unique_ptr<PhotoModeCapture> _capture;
};

}  // namespace Brantel::Vovezur
