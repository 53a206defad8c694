/*
 * Lets the player pick a data copy or a deletion, confirms the choice in a dialog, sends it to the
 * backend and shows how the request stands. OnPrepare hooks up the controls and starts
 * RequestStatus, which fills _job; UpdateVisuals turns _job into what is on screen, and
 * UpdateToggles does the same for the selection in _jobRequestIndex. The request button leads
 * through OnRequestAction to the dialog, whose answer starts one of two tasks that replace _job. A
 * popup requirement and its opener separately hand a pending deletion to the data protection
 * manager.
 */
#include "privacy/dataprotection/data_protection_slice.h"

#include "app/app_managers.h"
#include "backend/gamedata/general_data.h"
#include "backend/rest/data_protection_service.h"
#include "core/gamedata/game_data_manager.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/device/external_links.h"
#include "platform/scene/scene_object.h"
#include "privacy/dataprotection/account_deletion_event.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/buttons/toggle_button.h"
#include "ui/widgets/text/text_widgets.h"

namespace Brantel::Vovezur {
namespace {

// Must equal the initial value of _jobRequestIndex in the header.
constexpr int kNoRequest = -1;

constexpr int kDownloadRequest = 0;

constexpr int kDeleteRequest = 1;

// Null when there is no current profile or it has no consent model, so callers test it before use.
// The pointer is borrowed from the profile.
DataConsentModel* CurrentDataConsent() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->DataConsent ? profile->DataConsent.Get() : nullptr;
}

// Null while the game data holds no data object.
const GeneralData* General() {
    GameDataManager& gameData = GameDataManager::Instance();
    return gameData.HasDataObject() ? gameData.General().Get() : nullptr;
}

std::string Text(std::string_view key) {
    return AppManagers::Localization().GetString(key);
}

void LogFunnel(std::string_view type, std::string_view subType, int step, int steps) {
    AccountDeletionDataEvent::LogFunnel(type, subType, step, steps);
}

// A cancel has no step of its own, so the step is passed as nullopt and only the funnel's length
// is given.
void LogCancelFunnel(std::string_view type, std::string_view subType, int steps) {
    AccountDeletionDataEvent::LogFunnel(type, subType, std::nullopt, steps);
}

// False for an empty job, so callers need no null test of their own.
bool IsJob(const Shared<DataProcessingJob>& job, DataProcessingJobKind kind, DataProcessingJobState state) {
    return job && job->Kind == kind && job->State == state;
}

}  // namespace

// Only the scene references are listed. The job, the selection and the fetch flag are run-time
// state that OnPrepare sets.
DESCRIBE(DataProtectionSlice) {
    FIELD(_openReportButton);
    FIELD(_dataReadyContainer);
    FIELD(_dataInProgressContainer);
    FIELD(_deleteInProgressContainer);
    FIELD(_requestDataCopyToggle);
    FIELD(_deleteToggle);
    FIELD(_requestButton);
    FIELD(_grayedRequestButton);
}

void DataProtectionSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    const GeneralData* general = General();
    // Without game data the copy option stays hidden, while deletion is offered regardless.
    _isFetchSupported = general && general->IsDataFetchSupported();
    _jobRequestIndex = kNoRequest;
    _job.Reset();

    _requestButton->OnClick.Add(this, &DataProtectionSlice::OnRequestAction);
    _openReportButton->OnClick.Add(this, &DataProtectionSlice::OnOpenReport);
    _requestDataCopyToggle->OnToggle.Add(this, &DataProtectionSlice::OnDownloadToggle);
    _deleteToggle->OnToggle.Add(this, &DataProtectionSlice::OnDeleteToggle);
    _requestDataCopyToggle->Initialize(nullptr, false);
    _deleteToggle->Initialize(nullptr, false);

    // Until the status arrives the screen shows the bare choice with the grayed button, so no
    // request can be sent before then unless a toggle is pressed.
    _deleteToggle->GetObject().SetActive(true);
    _requestDataCopyToggle->GetObject().SetActive(_isFetchSupported);
    _requestButton->GetObject().SetActive(false);
    _grayedRequestButton->SetActive(true);
    _dataReadyContainer->SetActive(false);
    _dataInProgressContainer->SetActive(false);
    _deleteInProgressContainer->SetActive(false);

    Popup().SetOnCloseAction({this, &DataProtectionSlice::OnClose});
    UpdateToggles();
    // Not awaited: OnPrepare returns while the status is still being fetched, and the task calls
    // UpdateVisuals itself when it has the answer.
    RequestStatus();
}

// Undoes the four listeners that OnPrepare added; otherwise preparing the same screen again would
// add them twice and one press would be handled twice.
void DataProtectionSlice::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    _requestButton->OnClick.RemoveAll(this);
    _openReportButton->OnClick.RemoveAll(this);
    _requestDataCopyToggle->OnToggle.RemoveAll(this);
    _deleteToggle->OnToggle.RemoveAll(this);
}

// Derives the two toggles and the two request buttons from _jobRequestIndex alone, so at most one
// toggle is on. With index 1 the copy toggle goes off, the deletion toggle on, the live button
// appears and the grayed one hides; with -1 both toggles are off and only the grayed button shows.
void DataProtectionSlice::UpdateToggles() {
    _requestDataCopyToggle->SilentToggle(_jobRequestIndex == kDownloadRequest);
    _deleteToggle->SilentToggle(_jobRequestIndex == kDeleteRequest);
    _requestButton->GetObject().SetActive(_jobRequestIndex != kNoRequest);
    _grayedRequestButton->SetActive(_jobRequestIndex == kNoRequest);
}

// The new toggle value is ignored on purpose: pressing the selected toggle again selects it again,
// so a choice can be switched but not cleared.
void DataProtectionSlice::OnDownloadToggle(bool) {
    _jobRequestIndex = kDownloadRequest;
    UpdateToggles();
}

void DataProtectionSlice::OnDeleteToggle(bool) {
    _jobRequestIndex = kDeleteRequest;
    UpdateToggles();
}

// Asks the backend only if the profile remembers a download or deletion request; otherwise the job
// is taken to be empty without a call.
Task<> DataProtectionSlice::RequestStatus() {
    const DataConsentModel* model = CurrentDataConsent();
    if (model && (model->HasJobStatus(DataProtectionJobStatus::AskForDownload) ||
                  model->HasJobStatus(DataProtectionJobStatus::AskForDeletion))) {
        // Lives until the end of this branch, so the overlay is released before UpdateVisuals
        // runs.
        const Hold busy = ThinkingOverlay::ShowWhileHeld();
        _job = co_await AppManagers::DataProtection().GetStatus();
    } else {
        co_await Yield();
        _job.Reset();
    }
    UpdateVisuals();
}

// Hides everything first and then shows what fits _job, so nothing from the previous state can
// linger. A job that matches none of the branches leaves all of it hidden.
void DataProtectionSlice::UpdateVisuals() {
    _requestDataCopyToggle->GetObject().SetActive(false);
    _deleteToggle->GetObject().SetActive(false);
    _requestButton->GetObject().SetActive(false);
    _grayedRequestButton->SetActive(false);
    _dataReadyContainer->SetActive(false);
    _dataInProgressContainer->SetActive(false);
    _deleteInProgressContainer->SetActive(false);
    if (!_job) {
        // Step 1 of 4. The other callers of UpdateVisuals come with a job, so this is reached only
        // from RequestStatus, once for each time the screen is prepared.
        LogFunnel("account_deletion", "settings", 1, 4);
        _deleteToggle->GetObject().SetActive(true);
        _requestDataCopyToggle->GetObject().SetActive(_isFetchSupported);
        UpdateToggles();
    } else if (IsJob(_job, DataProcessingJobKind::Delete, DataProcessingJobState::Done)) {
        NavigationManager::QueueGoBack();  // The question may still be closing.
        // The deletion is finished, so there is nothing left to choose here: the screen goes back
        // and the manager takes over.
        AppManagers::DataProtection().RequestFinishDeletionAction();
    } else if (IsJob(_job, DataProcessingJobKind::Delete, DataProcessingJobState::Queued)) {
        LogFunnel("account_deletion_pending", "settings", 1, 2);
        _deleteInProgressContainer->SetActive(true);
    } else if (IsJob(_job, DataProcessingJobKind::Assemble, DataProcessingJobState::Done)) {
        _dataReadyContainer->SetActive(true);
    } else if (IsJob(_job, DataProcessingJobKind::Assemble, DataProcessingJobState::Queued)) {
        _dataInProgressContainer->SetActive(true);
    }
}

// Picks the question and the handler of its answer together, so the text that the player confirms
// matches the request that is sent. With nothing selected it returns without a dialog.
void DataProtectionSlice::OnRequestAction() {
    std::string_view messageKey;
    void (DataProtectionSlice::*answer)(UIDialogWindowResult) = nullptr;
    if (_jobRequestIndex == kDeleteRequest) {
        LogFunnel("account_deletion", "confirmation", 2, 4);
        messageKey = "ui.myData.deleteDataConfirmation";
        answer = &DataProtectionSlice::OnExecuteDeleteRequest;
    } else if (_jobRequestIndex == kDownloadRequest) {
        messageKey = "ui.myData.requestCopyConfirmation";
        answer = &DataProtectionSlice::OnExecuteDownloadRequest;
    } else {
        return;
    }
    // The positive button cancels, so that a hasty tap does not send the request.
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsChoice(Text("ui.myData.areYouSure"), Text(messageKey),
                                          Text(UIDialogWindowHelper::CancelKey), Text("ui.myData.proceed"), false,
                                          UIDialogWindowResult::Positive, {this, answer}));
}

// The test is inverted because the dialog's positive button is the cancel one. Comparing with ==
// instead would send the deletion when the player cancels.
void DataProtectionSlice::OnExecuteDeleteRequest(UIDialogWindowResult result) {
    if (result != UIDialogWindowResult::Positive) ExecuteDeleteRequest();
}

Task<> DataProtectionSlice::ExecuteDeleteRequest() {
    LogFunnel("account_deletion", "proceed_confirmation", 3, 4);
    {
        // The inner block ends the hold as soon as the answer is in, before any navigation is
        // queued.
        const Hold busy = ThinkingOverlay::ShowWhileHeld();
        _job = co_await AppManagers::DataProtection().RequestDeletion();
    }
    // A job of the other kind means that an earlier request is still running, which does not make this one accepted:
    // telling the player that it may take time would report as under way a deletion that the backend never queued.
    if (_job && _job->Kind == DataProcessingJobKind::Delete) {
        // The question may still be closing, and a going back refused during its transition would leave this open.
        NavigationManager::QueueGoBack();
        NavigationManager::Instance().QueueNavigation(
            ViewConfigIds::UiDialogWindowPopupView,
            UIDialogWindowStateInfo::AsMessage(Text("ui.myData.title"), Text("ui.myData.requestMayTakeTime"),
                                               Text(UIDialogWindowHelper::OkKey), false, UIDialogWindowResult::Positive,
                                               &DataProtectionSlice::OnRequestConfirmation));
    } else {
        ShowMessage("ui.myData.dataError");
        // The screen stays as it was; only a job of the other kind has something new to show, the copy under way.
        if (_job) UpdateVisuals();
    }
}

// Inverted for the same reason as in the deletion's handler.
void DataProtectionSlice::OnExecuteDownloadRequest(UIDialogWindowResult result) {
    if (result != UIDialogWindowResult::Positive) ExecuteDownloadRequest();
}

// Unlike an accepted deletion, an accepted copy request keeps the screen open and switches it to
// the copy's state. Any other answer, an empty one included, leaves the screen and reports an
// error.
Task<> DataProtectionSlice::ExecuteDownloadRequest() {
    {
        const Hold busy = ThinkingOverlay::ShowWhileHeld();
        _job = co_await AppManagers::DataProtection().RequestDownload();
    }
    // A deletion in the way is no copy under way, as for the deletion above.
    if (_job && _job->Kind == DataProcessingJobKind::Assemble) {
        ShowMessage("ui.myData.requestMayTakeTime");
        UpdateVisuals();
    } else {
        NavigationManager::QueueGoBack();  // The question may still be closing.
        ShowMessage("ui.myData.dataError");
    }
}

// The screen has closed by the time that the message is answered, so this belongs to no screen.
void DataProtectionSlice::OnRequestConfirmation(UIDialogWindowResult) {
    // Last step of the deletion funnel: 1 is logged when the choice is shown, 2 when the question
    // is asked, 3 when the request is sent and 4 when this message is answered.
    LogFunnel("account_deletion", "confirmation", 4, 4);
}

void DataProtectionSlice::ShowMessage(std::string_view messageKey) {
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(Text("ui.myData.title"), Text(messageKey),
                                           Text(UIDialogWindowHelper::OkKey)));
}

void DataProtectionSlice::OnOpenReport() {
    if (!_job || _job->Url.empty()) return;
    // Copied before the status is cleaned, so that opening the report does not depend on what the
    // cleaning does to the job.
    const std::string url = _job->Url;
    AppManagers::DataProtection().CleanJobStatus();
    // The address comes from the backend: the opener takes web addresses only, and as one argument.
    ExternalLinks::Open(url);
}

// Counts as a cancel only while there is no job. An accepted deletion has set _job before it
// queues the going back, so that closing is not logged as a cancel.
void DataProtectionSlice::OnClose() {
    if (!_job) LogCancelFunnel("account_deletion", "cancel", 4);
}

// The placement plays no part. The profile must remember a deletion request and the manager must
// still have a deletion job pending; the local test comes first and spares the second when it
// fails.
bool CustomPopupRequirementDataDeletionRequest::Validate(PopupPlacement) const {
    const DataConsentModel* model = CurrentDataConsent();
    return model && model->HasJobStatus(DataProtectionJobStatus::AskForDeletion) &&
           AppManagers::DataProtection().HasAnyDeletionJobPending();
}

// Checks the requirement again, since the profile or the job may have changed between the popup
// being chosen and being opened. If it no longer holds, nothing happens.
void PopupOpeningDataDeletionRequest::Open(const PopupEntry&) {
    if (CustomPopupRequirementDataDeletionRequest().Validate({}))
        AppManagers::DataProtection().RequestFinishDeletionAction();
}

namespace {

// Constructed during static initialisation, it ties the popup type to its opener and its
// requirement; nothing else in this file refers to it.
const PopupKind<PopupOpeningDataDeletionRequest, CustomPopupRequirementDataDeletionRequest> kDataDeletionPopup(
    PopupType::DataDeletionRequest);

}  // namespace

}  // namespace Brantel::Vovezur
