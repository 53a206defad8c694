#include "privacy/dataprotection/data_protection_manager.h"

#include "ads/ad_manager.h"
#include "analytics/analytics_manager.h"
#include "analytics/app_user_attribution.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "identity/auth_manager.h"
#include "identity/friends_manager.h"
#include "identity/identity_model.h"
#include "identity/social/auth_social_integration.h"
#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_service.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "privacy/consent/consent_manager.h"
#include "privacy/dataprotection/account_deletion_event.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kConflictStatus = 409;

using Consent::ConsentManager;

DataConsentModel* CurrentDataConsent() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->DataConsent ? profile->DataConsent.Get() : nullptr;
}

bool UsesConsentForAR() {
    GameDataManager& gameData = GameDataManager::Instance();
    return gameData.HasDataObject() && gameData.General() && gameData.General()->UsesConsentForAR();
}

}  // namespace

DataProtectionManager::DataProtectionManager() : _service(MakeShared<DataProtectionService>()) {}

DataProtectionManager::~DataProtectionManager() {
    if (_isRefusalBeforeProfileUnsettled) HoldUploads(false);
}

Task<> DataProtectionManager::Load(CancellationToken token) {
    _current = co_await ConsentManager::Instance().GetData(std::move(token));
    if (_current) _age = _current->GetCalculatedAge();
}

void DataProtectionManager::Initialize() {
    AppManagers::Auth().OnSessionRefused.Add(this, &DataProtectionManager::OnSessionRefused);
    AppManagers::Profiles().OnProfileLoaded.Add(this,
                                                [this](const Shared<ProfileModel>&) { SettleRefusalBeforeProfile(); });
}

bool DataProtectionManager::AgeIsValid(std::optional<int> age) {
    return Consent::ConsentData::AgeIsValid(age);
}

bool DataProtectionManager::HasAgeData() const {
    return _current && _current->HasAge() && AgeIsValid(_current->GetCalculatedAge());
}

std::optional<DateTime> DataProtectionManager::GetRegistrationDate() const {
    return _current ? _current->registrationDate : std::nullopt;
}

bool DataProtectionManager::IsConsentGiven() const {
    return _current && _current->gdprConsent.value_or(false);
}

bool DataProtectionManager::ShouldAskForDataConsent() const {
    if (!_current) return true;
    if (_current->HasGDPR()) return false;
    if (!_current->age) return true;
    return IsOfSafeAge();
}

bool DataProtectionManager::CanTriggerAR() const {
    return !UsesConsentForAR() || IsConsentGiven();
}

bool DataProtectionManager::ShouldAskForCustomARConsent() const {
    const DataConsentModel* model = CurrentDataConsent();
    return UsesConsentForAR() && IsOfSafeAge() && !IsConsentGiven() && AreSocialProvidersAllowed() && model &&
           !model->HasSeenCustomARConsent;
}

bool DataProtectionManager::HasAnyDeletionJobPending() const {
    return _lastJobFound && _lastJobFound->Kind == DataProcessingJobKind::Delete &&
           _lastJobFound->State == DataProcessingJobState::Done;
}

Task<> DataProtectionManager::SetUserAge(int age) {
    _age = age;
    ConsentManager::Instance().SetAge(age);
    _current = co_await ConsentManager::Instance().GetData();
    if (_current) _age = _current->GetCalculatedAge();
}

Task<> DataProtectionManager::SetConsent(bool consentStatus) {
    ConsentManager::Instance().SetGdprConsent(consentStatus);
    _current = co_await ConsentManager::Instance().GetData();
    if (Ads::AdManager::HasInstance() && Ads::AdManager::Instance().IsInitialized()) {
        Ads::AdManager::Instance().SetUserConsent(consentStatus);
    }
    AppCore::Instance().UserAttribution().SetUserConsent(consentStatus);
    AppManagers::Auth().SocialIntegration().UpdateUserContent();
    OnConsentStatusChanged(consentStatus);
}

Task<> DataProtectionManager::FetchAtt() {
    _att = co_await ConsentManager::RequestATTrackingAuthorization({}, false);
}

Task<Shared<DataProcessingJob>> DataProtectionManager::RequestDownload() {
    return Request(RequestKind::Download);
}

Task<Shared<DataProcessingJob>> DataProtectionManager::RequestDeletion() {
    return Request(RequestKind::Deletion);
}

Task<Shared<DataProcessingJob>> DataProtectionManager::Request(RequestKind kind) {
    const bool isDeletion = kind == RequestKind::Deletion;
    DataProcessingResponse response =
        isDeletion
            ? co_await _service->RequestDeletion(DeleteDataRequest(AppManagers::Analytics().GetIdentifiers().IDFA))
            : co_await _service->RequestDownload();
    bool isConflict = false;
    if (response.StatusCode == kConflictStatus) {
        isConflict = true;
        response = co_await _service->GetStatus();
    }
    const DataProcessingJobKind wanted = isDeletion ? DataProcessingJobKind::Delete : DataProcessingJobKind::Assemble;
    // After a conflict the job in the way may be of the other kind, which does not make this request one in flight.
    // Marked all the same, a download in the way would leave a deletion marked that the backend never had, and the
    // status that later finds no job would take that for the deletion done and reset the player's account.
    const bool isOfKind = !isConflict || (response.Job && response.Job->Kind == wanted);
    if (response.IsSuccess && isOfKind) {
        if (DataConsentModel* model = CurrentDataConsent())
            model->UpdateJobStatus(isDeletion ? DataProtectionJobStatus::AskForDeletion
                                              : DataProtectionJobStatus::AskForDownload);
        // This account is the one to be deleted now, though an earlier deletion in this session was left behind.
        if (isDeletion) _hasLeftDeletedAccount = false;
    }
    _lastJobFound = response.Job;
    co_return _lastJobFound;
}

Task<Shared<DataProcessingJob>> DataProtectionManager::GetStatus() {
    SettleRefusalBeforeProfile();
    const DataProcessingResponse response = co_await _service->GetStatus();
    // The refusal of the deleted account's session, which this request may well have met, already told of the end.
    // Forgetting it for a failed answer would lose it for good: the backend tells nobody else that it is done.
    if (!response.IsSuccess && _hasLeftDeletedAccount && HasAnyDeletionJobPending()) co_return _lastJobFound;
    _lastJobFound = response.Job;
    DataConsentModel* model = CurrentDataConsent();
    if (HasAnyDeletionJobPending()) {
        // That answer was the deleted account's last: the backend has ended its session, and the device leaves it
        // now, before any other request is refused.
        _hasLeftDeletedAccount = false;
        try {
            co_await EndDeletedSession();
        } catch (const std::exception& error) {
            _log.Warning("The deleted account's session is left when the deletion is finished: " +
                         DescribeException(error));
        }
    } else if (response.IsSuccess && (!response.Job || response.kind == JobNotFoundErrorKind) && model) {
        if (model->HasJobStatus(DataProtectionJobStatus::AskForDeletion)) {
            // The account that asked is gone, and this is its successor: the backend refused the deleted account's
            // session before the device heard that the deletion was done. Unless that refusal was heard, the events
            // waiting are still the deleted account's, and would be uploaded as the new account's.
            if (!_hasLeftDeletedAccount) DropDeletedAccountsEvents();
            _lastJobFound = MakeShared<DataProcessingJob>(
                DataProcessingJob{.Kind = DataProcessingJobKind::Delete, .State = DataProcessingJobState::Done});
            _hasLeftDeletedAccount = true;
        } else {
            model->ClearJobStatus();
        }
    }
    co_return _lastJobFound;
}

void DataProtectionManager::OnSessionRefused() {
    if (_hasLeftDeletedAccount) return;
    if (!AppManagers::Profiles().Current()) {
        // At start, before the profile is loaded, nobody knows yet whether this account's deletion was asked for. The
        // new account's token would upload the events waiting, which may be the deleted account's, at once.
        if (!_isRefusalBeforeProfileUnsettled) HoldUploads(true);
        _isRefusalBeforeProfileUnsettled = true;
        return;
    }
    const DataConsentModel* model = CurrentDataConsent();
    if (!model || !model->HasJobStatus(DataProtectionJobStatus::AskForDeletion)) return;
    // The backend ends the account's session as it finishes the deletion, so whatever asks first with it, the status
    // or any other request, hears of the end as this refusal: it is the answer that the deletion is done. The auth
    // manager registers the new account next.
    DropDeletedAccountsEvents();
    _lastJobFound = MakeShared<DataProcessingJob>(
        DataProcessingJob{.Kind = DataProcessingJobKind::Delete, .State = DataProcessingJobState::Done});
    _hasLeftDeletedAccount = true;
}

void DataProtectionManager::SettleRefusalBeforeProfile() {
    if (!_isRefusalBeforeProfileUnsettled || !AppManagers::Profiles().Current()) return;
    _isRefusalBeforeProfileUnsettled = false;
    const DataConsentModel* model = CurrentDataConsent();
    if (model && model->HasJobStatus(DataProtectionJobStatus::AskForDeletion)) {
        // Those events go with the deleted account, and those logged since the refusal too: they cannot be told apart.
        DropDeletedAccountsEvents();
        _lastJobFound = MakeShared<DataProcessingJob>(
            DataProcessingJob{.Kind = DataProcessingJobKind::Delete, .State = DataProcessingJobState::Done});
        _hasLeftDeletedAccount = true;
    }
    HoldUploads(false);
}

void DataProtectionManager::HoldUploads(bool held) {
    if (Analytics::DefaultAnalyticsService* analytics = Analytics::AnalyticsManager::Service())
        analytics->HoldUploads(held);
}

void DataProtectionManager::DropDeletedAccountsEvents() {
    if (Analytics::DefaultAnalyticsService* analytics = Analytics::AnalyticsManager::Service())
        analytics->ClearEvents();
}

Task<> DataProtectionManager::EndDeletedSession() {
    if (_hasLeftDeletedAccount) co_return;
    DropDeletedAccountsEvents();
    AuthManager& auth = AppManagers::Auth();
    co_await auth.Delete();
    co_await auth.InitializeUser();
    if (!auth.HasValidToken()) throw IOException("No new account could be registered");
    _hasLeftDeletedAccount = true;
}

void DataProtectionManager::CleanJobStatus() {
    // A deletion asked for at the same time must still be followed up: cleared with the copy, it would be forgotten,
    // and the device would never ask for its end nor finish it.
    if (DataConsentModel* model = CurrentDataConsent()) model->ClearJobStatus(DataProtectionJobStatus::AskForDownload);
    _lastJobFound.Reset();
}

void DataProtectionManager::RequestFinishDeletionAction() {
    AccountDeletionDataEvent::LogFunnel(AccountDeletionDataEvent::AccountDeletionComplete,
                                        AccountDeletionDataEvent::Confirmation, 1, 1);
    const LocalizationManager& texts = AppManagers::Localization();
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(
            texts.GetString("ui.myData.title"), texts.GetString("ui.myData.deletionComplete"),
            texts.GetString(UIDialogWindowHelper::OkKey), false, UIDialogWindowResult::Positive,
            {this, &DataProtectionManager::OnFinishDeletionAction}));
}

void DataProtectionManager::OnFinishDeletionAction(UIDialogWindowResult) {
    RunFinishDeletion();
}

Task<> DataProtectionManager::RunFinishDeletion() {
    const Hold busy = ThinkingOverlay::ShowWhileHeld();  // Released on every exit.
    // A failing step ends the finishing there; the failure stays with this task, which logs it when it goes.
    co_await FinishDeletion();
}

Task<> DataProtectionManager::FinishDeletion() {
    co_await SetConsent(false);
    AppManagers::Friends().Clear();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (profile && profile->Identity) profile->Identity->ClearNameAndProfilePicture();
    // The deletion has unlinked every provider on the backend and ended the account's session there; the device signs
    // out of each provider and starts afresh with a new account. Unlinking them through the backend, as a player's
    // disconnect does, would send each request with the ended session: every one would be refused and logged as a
    // failed unlink of links that are already gone.
    AuthManager& auth = AppManagers::Auth();
    for (SocialProvider* provider : auth.SocialIntegration().GetAllowedProviders()) {
        co_await provider->DisconnectFromProvider();
    }
    auth.OnAllProvidersDisconnected();
    co_await EndDeletedSession();
    co_await AppManagers::TopRun().FetchAndSetTournamentAsync(true);
    // Cleared last, so that a failure above leaves the request marked and the finishing can be offered again.
    if (DataConsentModel* model = CurrentDataConsent()) model->ClearJobStatus();
    _lastJobFound.Reset();
}

}  // namespace Brantel::Vovezur
