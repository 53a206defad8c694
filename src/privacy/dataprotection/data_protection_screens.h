#pragma once

#include "platform/base/task.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class DataConsentHandler;
class RichTextClickLink;
class SimpleButton;
class ToggleButton;
struct DataProcessingJob;
struct SimpleCallbackStateInfo;
enum class UIDialogWindowResult;

/// "ui_data_protection_popup_view": the player asks for a copy of their data or for its deletion, and follows the
/// request.
class DataProtectionSlice : public ComposedPopupSlice {
public:
    void PrepareHide() override;

private:
    DESCRIBED(DataProtectionSlice);

    void OnPrepare() override;
    void UpdateToggles();
    void OnDownloadToggle(bool);
    void OnDeleteToggle(bool);
    Task<> RequestStatus();
    void UpdateVisuals();
    void OnRequestAction();
    void OnExecuteDeleteRequest(UIDialogWindowResult result);
    void OnExecuteDownloadRequest(UIDialogWindowResult result);
    Task<> ExecuteDeleteRequest();
    Task<> ExecuteDownloadRequest();
    static void OnRequestConfirmation(UIDialogWindowResult result);
    void OnOpenReport();
    void OnClose();
    static void ShowMessage(std::string_view messageKey);

    Ref<SimpleButton> _openReportButton;
    Ref<SceneObject> _dataReadyContainer;
    Ref<SceneObject> _dataInProgressContainer;
    Ref<SceneObject> _deleteInProgressContainer;
    Ref<ToggleButton> _requestDataCopyToggle;
    Ref<ToggleButton> _deleteToggle;
    Ref<SimpleButton> _requestButton;
    Ref<SceneObject> _grayedRequestButton;
    Shared<DataProcessingJob> _job;
    int _jobRequestIndex = -1;
    bool _isFetchSupported = false;
};

/// "ui_data_consent_view": the consent question again, outside the boot.
class DataConsentSlice : public ComposedPopupSliceOf<SimpleCallbackStateInfo> {
public:
    /// Answers as if the player had pressed a button.
    void OverrideSetChoice(bool choice);

private:
    DESCRIBED(DataConsentSlice);

    void OnPrepare(SimpleCallbackStateInfo& stateInfo) override;
    Task<> AwaitChoice();

    Ref<DataConsentHandler> _handler;
};

/// What to do once the player has read the data-handling notice.
struct DataHandlingStateInfo final : StateInfo {
    Listener<> OnInformationSeen;
};

/// The data-handling notice as a view of its own, with the device's region.
class DataHandlingSlice : public Slice {
public:
    /// Content binds it to the notice's button: closes the view and runs what the state info asks.
    void HandleDataHandlingDismissed();

private:
    DESCRIBED(DataHandlingSlice);

    void OnPrepare() override;

    Ref<SceneObject> _dataHandlingPanel;
    Ref<TextLabel> _regionText;
    Listener<> _onInformationSeen;
};

/// Opens the web links of the notice's text.
class DataHandlingPanel : public Component {
private:
    DESCRIBED(DataHandlingPanel);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLinkClicked(std::string link, int index);

    Ref<RichTextClickLink> _clickLink;
};

/// Shows its root only for the consent and age that it names.
class DataConsentSensitiveUIElement : public Component {
public:
    enum class VisibilityType { Default = 0, OnlyOnReduced = 1, OnlyOnFull = 2, OnlyOnReducedAboveLegalAge = 3 };

private:
    DESCRIBED(DataConsentSensitiveUIElement);

    void OnCreated() override;
    void OnDestroyed() override;
    void Apply(bool = false);

    Ref<SceneObject> _visibleRoot;
    VisibilityType _visibility = VisibilityType::Default;
};

/// On what leads to the data protection features: hidden where the game data does not offer them, and during a run.
class DataProtectionUIVisibility : public Component {
private:
    DESCRIBED(DataProtectionUIVisibility);

    void OnCreated() override;
};

/// The popup that tells of a deletion that the backend has finished.
class CustomPopupRequirementDataDeletionRequest final : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement placement) const override;
};

class PopupOpeningDataDeletionRequest final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

}  // namespace Brantel::Vovezur
