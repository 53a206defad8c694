/*
 * Declares the data request screen and the pair of classes behind the automatic deletion popup.
 * The screen keeps its whole state in three fields, the job, the selection and the fetch flag, and
 * its private methods redraw the scene references from them. The popup classes hold no state.
 */
#pragma once

#include "platform/base/task.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class SimpleButton;

class ToggleButton;

struct DataProcessingJob;

enum class UIDialogWindowResult;

/// "ui_data_protection_popup_view": the player asks for a copy of their data or for its deletion, and follows the
/// request.
class DataProtectionSlice : public ComposedPopupSlice {
public:
    // Removes the button and toggle listeners that OnPrepare adds.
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
    // Static, so the message that outlives the screen can still call it.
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
    // Empty when no request is known; otherwise its kind and state decide which container is
    // shown.
    Shared<DataProcessingJob> _job;
    // 0 for a copy, 1 for a deletion, -1 for no selection.
    int _jobRequestIndex = -1;
    // Read from the game data in OnPrepare.
    bool _isFetchSupported = false;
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
