#pragma once

#include <string>
#include <vector>

#include "meta/inventory/item_identifiers.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class Canvas;
class Image;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class IPhotomodeSystem;
class ImageInputHandler;
class ImageLoader;
class PhotoModeAnimationButton;
class PhotomodeBackgroundItem;
class RichTextLocalized;
class SimpleButton;
class ToggleButton;
struct CharacterPhotoAnimationData;
enum class TutorialSteps;

/// A tooltip id that stands for none.
inline constexpr int kNoTooltip = -2147483647 - 1;

/// How the posing view hears of the character view: it shows an outfit, and it was closed.
struct PhotoModeCharacterUpdatedStateInfo final : StateInfo {
    using UpdateCallback = std::function<void(CharacterOutfitIdentifier, Listener<>, Listener<>)>;

    PhotoModeCharacterUpdatedStateInfo(UpdateCallback update, Listener<> exit)
        : UpdateCallback_(std::move(update)), ExitCallback(std::move(exit)) {}

    UpdateCallback UpdateCallback_;
    Listener<> ExitCallback;
};

/// How the background views are opened: whether to put the previous background back first, and what to run when
/// the player leaves them.
struct PhotoModeBackgroundUpdatedStateInfo final : StateInfo {
    PhotoModeBackgroundUpdatedStateInfo(Listener<> exit, bool reselect)
        : ReselectItem(reselect), ExitCallback(std::move(exit)) {}

    bool ReselectItem = false;
    Listener<> ExitCallback;
};

/// The base view of photo mode, open under all the others: the background picture, the way out and the AR switch.
/// Its canvas camera draws the background behind the courier in every photo, so no control may sit on its canvas
/// other than those that leave or switch the mode.
class PhotoModeSlice final : public Slice {
public:
    void UpdateARToggleVisibiliy();
    void OnTutorialStepStarted(TutorialSteps step);
    void OnTutorialStepEnded(TutorialSteps step);
    bool TryCustomBackButtonHandling() override;

private:
    DESCRIBED(PhotoModeSlice);

    void OnPrepare() override;
    void PrepareHide() override;
    void OnARModeToggled(bool state);
    void OnDisabledARToggleClick();
    void OnBackClick();
    void ApplyBackground(PhotomodeBackgroundItem* item);
    void ResetBackground();
    void ToggleBackgroundInteraction(bool enabled);
    void OnRecordingStateChanged(bool isRecording);
    void OnARStateChanged();
    void CanShowARToggle(bool active);
    void OnLateUpdate() override;
    Routine UpdateVisibilityLater();

    Ref<Image> _background;
    Ref<ImageInputHandler> _inputHandler;
    Ref<Canvas> _canvas;
    Ref<SimpleButton> _backButton;
    Ref<ToggleButton> _ARModeToggleButton;
    Ref<SimpleButton> _ARDisabledButton;
    Ref<SceneObject> _arToggleContainer;
    Ref<IPhotomodeSystem> _photomodeSystem;
    int _tooltipInstanceId = kNoTooltip;
    bool _tooltipActive = false;
};

/// Posing and capturing: a button for each pose, the photo button, the courier and background choices, rescanning
/// in AR and the info popup.
class PhotoModeCharacterInteractionSlice final : public Slice {
public:
    bool TryCustomBackButtonHandling() override;
    void OnTutorialStepStarted(TutorialSteps step);
    void OnTutorialStepEnded(TutorialSteps step);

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
    std::vector<Ref<PhotoModeAnimationButton>> _animationButtons;
    Ref<IPhotomodeSystem> _photomodeSystem;
    int _characterTooltipInstanceId = kNoTooltip;
    int _backgroundTooltipInstanceId = kNoTooltip;
};

/// One outfit usable in photo mode, in the character view's list.
struct SelectableCharacterEntry {
    std::string Name;
    std::string OutfitName;
    std::string Id;
    std::string Outfit;

    /// By name, then by outfit name.
    bool operator<(const SelectableCharacterEntry& other) const;
};

/// Steps through the outfits that photo mode can pose; each step loads it on the courier, and closing keeps the last
/// one that loaded.
class PhotoModeCharacterSlice final : public Slice {
public:
    bool TryCustomBackButtonHandling() override;
    const std::vector<SelectableCharacterEntry>& Entries() const { return _useableCharacters; }
    int CurrentIndex() const { return _currentIndex; }
    bool Loaded() const { return _loaded; }

    /// The outfits offered: those owned of characters that photo mode has, then the default photo couriers, sorted.
    static std::vector<SelectableCharacterEntry> UsableCharacters();

private:
    DESCRIBED(PhotoModeCharacterSlice);

    void OnPrepare() override;
    void PrepareHide() override;
    void OnPrevClick();
    void OnNextClick();
    void OnExit();
    void LoadSuccess();
    void LoadError();
    void UpdateVisuals();
    void ApplyUpdate();

    Ref<SimpleButton> _prevButton;
    Ref<SimpleButton> _nextButton;
    Ref<SimpleButton> _closeButton;
    Ref<SimpleButton> _closeArea;
    Ref<RichTextLocalized> _title;
    Ref<RichTextLocalized> _subtitle;
    Ref<SceneObject> _loadingError;
    Ref<SceneObject> _loading;
    bool _loaded = false;
    int _currentIndex = 0;
    std::vector<SelectableCharacterEntry> _useableCharacters;
    Shared<PhotoModeCharacterUpdatedStateInfo> _info;
};

/// The place button while the player aims at the surface found, and the warning when the camera is too close.
class PhotoModeCharacterPlacementSlice final : public Slice {
private:
    DESCRIBED(PhotoModeCharacterPlacementSlice);

    void OnPrepare() override;
    void PrepareHide() override;
    void OnPlaceClick();
    void OnARPlacementTooClose(bool active);

    Ref<SimpleButton> _placeButton;
    Ref<SceneObject> _tooCloseWarningOverlay;
};

/// While the AR session looks for a surface: three instructions in turn, the first with a picture.
class PhotoModeScanningSlice final : public Slice {
public:
    static std::string GetScanningLocalisationKey(int index);
    int CurrentIndex() const { return _currentIndex; }

private:
    DESCRIBED(PhotoModeScanningSlice);

    void OnEnabled() override;
    void OnUpdate() override;
    void ShowText();

    float _displayDuration = 5;
    Ref<RichTextLocalized> _localization;
    Ref<SceneObject> _instructionImage;
    float _timer = 0;
    int _currentIndex = 0;
    int _textCount = 3;
    bool _complete = false;
};

/// Asks the player to mind their surroundings before AR starts.
class PhotoModeARWarning final : public ComposedPopupSlice {
public:
    void OkClick();

private:
    DESCRIBED(PhotoModeARWarning);
};

/// One background's choice button.
class PhotoModeBackgroundButton final : public Component {
public:
    void Init(PhotomodeBackgroundItem* item, bool activeState);
    void SetSelected(bool selected);
    void FakeClick() { OnClicked(); }
    bool IsSelected() const;
    PhotomodeBackgroundItem* Item() const { return _item; }

    Event<PhotomodeBackgroundItem*> OnClick;

private:
    DESCRIBED(PhotoModeBackgroundButton);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnClicked();

    Ref<ImageLoader> _imageLoader;
    Ref<SimpleButton> _button;
    Ref<Image> _buttonImage;
    Ref<SceneObject> _selectionBorder;
    PhotomodeBackgroundItem* _item = nullptr;
};

/// A row of the backgrounds offered; colours and prepared scenes apply at once, a gallery picture goes on to its
/// adjustment.
class PhotoModeBackgroundSlice final : public Slice {
private:
    DESCRIBED(PhotoModeBackgroundSlice);

    void OnPrepare() override;
    void PrepareHide() override;
    bool TryCustomBackButtonHandling() override;
    void OnButtonClick(PhotomodeBackgroundItem* item);
    void OnLoaded(bool loaded);
    void OnExit();

    Ref<PhotoModeBackgroundButton> _buttonPrefab;
    Ref<Transform> _scrollviewContent;
    Ref<SimpleButton> _closeButton;
    Ref<SimpleButton> _closeArea;
    Ref<IPhotomodeSystem> _photomodeSystem;
    Shared<PhotoModeBackgroundUpdatedStateInfo> _info;
    std::vector<Ref<PhotoModeBackgroundButton>> _buttons;
};

/// While open, the fingers move, scale and turn the gallery picture; it can be accepted, picked again, or given up.
class PhotoModeBackgroundInteractionSlice final : public Slice {
public:
    void Show() override;

private:
    DESCRIBED(PhotoModeBackgroundInteractionSlice);

    void OnPrepare() override;
    void PrepareHide() override;
    bool TryCustomBackButtonHandling() override;
    void OnAccept();
    void OnQuit();
    void OnReselectImage();
    void OnLoaded(bool loaded);

    Ref<SimpleButton> _acceptButton;
    Ref<SimpleButton> _backButton;
    Ref<SimpleButton> _reselectButton;
    Ref<IPhotomodeSystem> _photomodeSystem;
    Shared<PhotoModeBackgroundUpdatedStateInfo> _info;
};

}  // namespace Brantel::Vovezur
