#include "profile/saving/profile_save_processor_remote.h"

#include <algorithm>

#include "libs/core/crash_reports.h"
#include "libs/http/network_exceptions.h"
#include "platform/base/hold.h"
#include "profile/cloud/cloud_sync_model.h"
#include "profile/cloud/profile_remote_provider.h"

namespace Brantel::Vovezur {
namespace {

/// The largest model is the likely cause: its text, size and key go with the report.
void ReportRefusal(const ProfileRemoteSaveCriticalException& refusal, const std::string& userId) {
    if (!refusal.RawMessage.empty()) CrashReports::Log(refusal.RawMessage);
    if (userId.empty()) return;

    const auto& records = refusal.DataContainer.RawData;
    const auto largest =
        std::ranges::max_element(records, {}, [](const auto& entry) { return entry.second.Data.size(); });
    if (largest == records.end() || largest->second.Data.empty()) {
        CrashReports::LogVovezurException("[ProfileSaveProcessor]::Write Remotely Failure: " + userId,
                                          std::make_exception_ptr(refusal));
        return;
    }
    CrashReports::Log(largest->second.Data);
    CrashReports::LogVovezurException(
        Format("[ProfileSaveProcessor]::Write Remotely Failure: {0} - size: {1} - key: {2}", userId,
               largest->second.Data.size(), largest->first),
        std::make_exception_ptr(refusal));
}

}  // namespace

const CloudAccount& ProfileSaveProcessorRemote::Account() const {
    return _remoteProvider->Account();
}

void ProfileSaveProcessorRemote::Enqueue(Shared<ProfileModel> profile, std::string userId) {
    if (_remoteRequest && _remoteRequest->Status == SaveStatus::Saving) Clear();
    _remoteRequest = MakeShared<ProfileSaveRequest>();
    _remoteRequest->Model = std::move(profile);
    _remoteRequest->UserId = std::move(userId);
}

void ProfileSaveProcessorRemote::Clear() {
    if (!_remoteRequest) return;
    _remoteRequest = nullptr;
    OnRemoteSaved(SaveStatus::Cancelled);
}

void ProfileSaveProcessorRemote::ClearAndPrepareIfNeeded() {
    // Dropped rather than parked as a copy that is never started: a parked request would keep the queue busy, so the
    // profile would read as saving until the next cloud save point, and each later change would report another
    // cancellation of the same upload.
    Clear();
}

void ProfileSaveProcessorRemote::CancelAll() {
    if (_remoteRequest) _remoteRequest->Cancel();
    if (_uploading) _uploading->Cancel();
}

void ProfileSaveProcessorRemote::CancelAndClear() {
    CancelAll();
    Clear();
}

void ProfileSaveProcessorRemote::CheckBuffer() {
    if (!_remoteRequest || !_remoteRequest->IsReady()) return;
    if (_remoteRequest->Status != SaveStatus::Failed && _remoteRequest->Status != SaveStatus::Completed) return;
    const Shared<ProfileSaveRequest> request = std::exchange(_remoteRequest, nullptr);
    _processorLocal.Enqueue(*request->Model);
    OnRemoteSaved(request->Status);
}

void ProfileSaveProcessorRemote::TryToExecute() {
    if (_processorLocal.IsBusy() || _upload.IsPending()) return;
    if (!_remoteRequest || _remoteRequest->Status != SaveStatus::Idle) return;
    _uploading = _remoteRequest;
    _upload = ExecuteRemoteSave(_remoteRequest);
    OnRemoteSaved(SaveStatus::Saving);
}

Task<> ProfileSaveProcessorRemote::ExecuteRemoteSave(Shared<ProfileSaveRequest> request) {
    request->ChangeStatus(SaveStatus::Saving);
    const ScopeExit ended([this] { _uploading = nullptr; });
    try {
        co_await _remoteProvider->Write(request->Model, request->Cancellation.Token());
        // Queued here and not only when the result is collected: a request that a change dropped during the upload
        // is never collected, and the new sync token would then wait for the next save point, or be lost with the
        // process, so that the next start would take its own upload for another device's.
        _processorLocal.Enqueue(request->Model->CloudSync);
        request->ChangeStatus(SaveStatus::Completed);
        co_return;
    } catch (const ProfileRemoteSaveCriticalException& refusal) {
        ReportRefusal(refusal, request->UserId);
    } catch (const OperationCanceledException&) {
    } catch (const TimeoutException&) {
    } catch (...) {
        _logger.ErrorFormat("[ProfileSaveProcessor]::Write Remotely Failed - {0}",
                            DescribeException(std::current_exception()));
    }
    request->ChangeStatus(SaveStatus::Failed);
}

}  // namespace Brantel::Vovezur
