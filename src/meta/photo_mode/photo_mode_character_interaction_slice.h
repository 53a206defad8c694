/*
 * Declares the posing view and the pair of callbacks through which the character view drives it.
 * The character view looks up PhotoModeCharacterUpdatedStateInfo when it is prepared, calls the
 * update callback with an outfit at every step, and hears through the two listeners whether the
 * load worked. Once it is left it calls the exit callback. OnCharacterUpdated and OnCharacterExit
 * have the signatures that these two callbacks need.
 */
#pragma once

#include <string>
#include <vector>

#include "meta/inventory/item_identifiers.h"
#include "meta/photo_mode/photo_mode_slice.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/state_info.h"

namespace Brantel {
class Image;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class IPhotomodeSystem;
class PhotoModeAnimationButton;
class SimpleButton;
struct CharacterPhotoAnimationData;
// Declared without its values, which is enough to pass it by value: a scoped enum with no stated
// base has int beneath it, so its size is known here.
enum class TutorialSteps;

/// How the posing view hears of the character view: it shows an outfit, and it was closed.
struct PhotoModeCharacterUpdatedStateInfo final : StateInfo {
    using UpdateCallback = std::function<void(CharacterOutfitIdentifier, Listener<>, Listener<>)>;

    PhotoModeCharacterUpdatedStateInfo(UpdateCallback update, Listener<> exit)
        : UpdateCallback_(std::move(update)), ExitCallback(std::move(exit)) {}

    // Has to cope with empty listeners: on closing, the character view passes nullptr for both
    // when it asks for the kept outfit again.
    UpdateCallback UpdateCallback_;
    // Called after the character view has asked navigation to go back; that view skips it when it
    // is empty.
    Listener<> ExitCallback;
};

/// Posing and capturing: a button for each pose, the photo button, the courier and background choices, rescanning
/// in AR and the info popup.
class PhotoModeCharacterInteractionSlice final : public Slice {
public:
    bool TryCustomBackButtonHandling() override;
    void OnTutorialStepStarted(TutorialSteps step);
    void OnTutorialStepEnded(TutorialSteps step);
    /// "photo" or "video", after the capture controls that are shown; empty while a video records.
    std::string SelectedMode() const;

private:
    DESCRIBED(PhotoModeCharacterInteractionSlice);

    void OnPrepare() override;
    void UpdateContext() override;
    void PrepareHide() override;
    void LoadAnimationButtons(const CharacterOutfitIdentifier& character);
    void UnloadAnimationButtons();
    void UpdateSelectedAnimation();
    void GateBackgroundButton();
    void OnRescanClick();
    void OnCharacterClick();
    void OnChangeBackgroundClick();
    void OnPhotoCaptureClick();
    void OnVideoCaptureClick();
    void OnStopVideoCaptureClick();
    void OnTogglePhoto();
    void OnToggleVideo();
    void OnInfoClick();
    void OnAnimationButtonClick(Shared<CharacterPhotoAnimationData> data);
    // The listeners decide what closing the character view does. Until loadSuccess is called the
    // outfit counts as not loaded, and closing then asks for the kept one again.
    void OnCharacterUpdated(CharacterOutfitIdentifier identifier, Listener<> loadSuccess, Listener<> loadError);
    void OnCharacterExit();
    void OnBackgroundExit();
    void OnRecordingStateChanged(bool started);
    void OnUpdate() override;

    Ref<Transform> _animButtonContainer;
    Ref<PhotoModeAnimationButton> _animButtonPrefabButton;
    Ref<SimpleButton> _rescanButton;
    Ref<SimpleButton> _characterButton;
    Ref<SimpleButton> _infoButton;
    Ref<SimpleButton> _changeBackgroundButton;
    Ref<SimpleButton> _videoCaptureButton;
    Ref<SimpleButton> _stopVideoCaptureButton;
    Ref<SimpleButton> _photoCaptureButton;
    Ref<SimpleButton> _photoToggle;
    Ref<SimpleButton> _videoToggle;
    Ref<TextLabel> _videoRecordDuration;
    Ref<Image> _videoProgressIndicator;
    Ref<SceneObject> _slicePanel;
    Ref<SceneObject> _photoCaptureContainer;
    Ref<SceneObject> _videoCaptureContainer;
    Ref<SceneObject> _notRecordingContainer;
    Ref<SceneObject> _videoProgressContainer;
    Ref<Transform> _charactersTooltipAnchor;
    Ref<Transform> _backgroundsTooltipAnchor;
    std::vector<Ref<PhotoModeAnimationButton>> _animationButtons;
    Ref<IPhotomodeSystem> _photomodeSystem;
    // Starts as kNoTooltip, so no tooltip counts as open; the courier and background tooltips are
    // tracked apart.
    int _characterTooltipInstanceId = kNoTooltip;
    int _backgroundTooltipInstanceId = kNoTooltip;
};

}  // namespace Brantel::Vovezur
