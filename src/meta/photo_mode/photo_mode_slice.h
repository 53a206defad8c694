#pragma once

#include "ui/navigation/slice.h"

namespace Brantel {
class Canvas;
class Image;
class SceneObject;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class IPhotomodeSystem;
class ImageInputHandler;
class PhotomodeBackgroundItem;
class SimpleButton;
class ToggleButton;
enum class TutorialSteps;

/// A tooltip id that stands for none.
inline constexpr int kNoTooltip = -2147483647 - 1;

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
    void OnVirtualCamerasApplied();
    Routine UpdateVisibilityLater();

    Ref<Image> _background;
    Ref<ImageInputHandler> _inputHandler;
    Ref<Canvas> _canvas;
    Ref<SimpleButton> _backButton;
    Ref<ToggleButton> _ARModeToggleButton;
    Ref<SimpleButton> _ARDisabledButton;
    Ref<SceneObject> _arToggleContainer;
    Ref<Transform> _tooltipAnchor;
    /// Hidden whenever the view is prepared.
    Ref<SimpleButton> _debugButton;
    Ref<IPhotomodeSystem> _photomodeSystem;
    int _tooltipInstanceId = kNoTooltip;
    bool _tooltipActive = false;
};

}  // namespace Brantel::Vovezur
