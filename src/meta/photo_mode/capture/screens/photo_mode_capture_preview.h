#pragma once

#include <string>

#include "meta/photo_mode/capture/photo_mode_analytics_events.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/navigation/slice.h"

namespace Brantel {
class RawImage;
class RectTransform;
class SceneObject;
class Texture;
class VideoPlayer;
}  // namespace Brantel

namespace Brantel::Vovezur {

class PhotoModeCapture;
class RichTextLocalized;
class SimpleButton;
struct PhotoModeCapturePreviewInfo;
enum class UIDialogWindowResult;

/// What the player did with a capture: the analytics record's own actions.
using PhotoModeContentAction = ARContentActionEvent::Actions;

/// Shows the photo or video just taken, full screen, with save, share and close. Closing deletes the capture after
/// asking, unless it reached the gallery or a share sheet during this showing: only the "saved" and "shared" events
/// count as that, never the press, so a refused permission, a failed write or a cancelled share keeps the question.
/// While a save or share runs, the three controls do nothing.
class PhotoModeCapturePreviewSlice : public Slice {
public:
    void SaveButton_OnClick();
    void ShareButton_OnClick();
    void CloseButtonOnClick();
    bool TryCustomBackButtonHandling() override;

    /// True once the capture was saved or shared in this showing.
    bool SavedOrShared() const { return _savedORShared; }

protected:
    void OnPrepare() override;
    void PrepareHide() override;
    void UpdateSlice() override;

private:
    DESCRIBED(PhotoModeCapturePreviewSlice);

    void ShowVideo(const std::string& path);
    void ShowPicture(const Shared<Texture>& picture);
    void OnVideoPrepared();
    /// Gives the frame the picture's shape, as large as its area allows, so that nothing is cut off or stretched.
    void FitFrame(int width, int height);
    void OnExecuteDeleteRequest(UIDialogWindowResult result);
    void OnDiscardSilent();
    void OnCaptureKept();
    void OnShareTarget(const std::string& target);
    bool IsVideo() const;
    void SendActionAnalyticsEvent(PhotoModeContentAction action) const;
    void SendResultAnalytics(PhotoModeContentAction action, const std::string& shareTarget) const;
    void SetControlsActive(bool active);

    Ref<SimpleButton> _shareButton;
    Ref<SimpleButton> _saveButton;
    Ref<SimpleButton> _closeButton;
    Ref<RawImage> _previewImage;
    Ref<RectTransform> _frame;
    Ref<VideoPlayer> _videoPlayer;

    Ref<PhotoModeCapture> _capture;
    Shared<PhotoModeCapturePreviewInfo> _info;
    bool _savedORShared = false;
    bool _listening = false;
    bool _asking = false;
};

/// A label in the photo-mode views that says for a few seconds what became of the capture: saved, shared or deleted.
class PhotoModeFileStatus : public Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    DESCRIBED(PhotoModeFileStatus);

    void Show(const char* key);
    void Hide();

    Ref<SceneObject> _container;
    Ref<RichTextLocalized> _localization;
    float _duration = 3;
    float _timer = 0;
};

}  // namespace Brantel::Vovezur
