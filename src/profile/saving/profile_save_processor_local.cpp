#include "profile/saving/profile_save_processor_local.h"

#include <algorithm>

#include "libs/core/crash_reports.h"
#include "profile/storage/profile_local_provider.h"

namespace Brantel::Vovezur {
namespace {

std::string FailureMessage(const ModelBase& model) {
    return Format("[ProfileSaveProcessor]::Write Locally Failed::{0}", ShortTypeName(typeid(model)));
}

}  // namespace

void ProfileSaveProcessorLocal::Enqueue(const Shared<ModelBase>& model) {
    const bool isWaiting = std::ranges::any_of(_localQueue, [&](const Shared<ModelSaveRequest>& request) {
        return request->Model == model && request->Status == SaveStatus::Idle;
    });
    if (isWaiting) return;

    const bool isUnderWay = IsBusy() && _localQueue.front()->Model == model;
    AddLocalRequest(model, false);
    if (isUnderWay) {
        _localQueue.front()->IsSuperseded = true;
        OnModelAction(model.Get(), SaveStatus::Cancelled);
    }
}

void ProfileSaveProcessorLocal::Enqueue(const ProfileModel& profile) {
    for (const Shared<ModelBase>& model : ProfileLocalProvider::InWriteOrder(profile)) {
        if (model->Dirty()) Enqueue(model);
    }
}

void ProfileSaveProcessorLocal::AddLocalRequest(const Shared<ModelBase>& model, bool hasRetried) {
    auto request = MakeShared<ModelSaveRequest>();
    request->Model = model;
    request->HasRetried = hasRetried;
    _localQueue.push_back(std::move(request));
}

void ProfileSaveProcessorLocal::SaveNow(const ProfileModel& profile) {
    for (const Shared<ModelSaveRequest>& request : _localQueue) {
        request->Model->MarkAsDirty();  // Its file may be written while the marker file is not.
    }
    Clear();
    for (const Shared<ModelBase>& model : ProfileLocalProvider::InWriteOrder(profile)) {
        try {
            if (model->Dirty()) _localProvider->WriteNow(*model);
        } catch (...) {
            LogFailure(*model, std::current_exception());
        }
    }
}

void ProfileSaveProcessorLocal::Clear() {
    for (const Shared<ModelSaveRequest>& request : std::exchange(_localQueue, {})) {
        request->Cancellation.Cancel();
    }
}

void ProfileSaveProcessorLocal::CheckBuffer() {
    if (!IsBusy() || !_localQueue.front()->IsReady()) return;
    const Shared<ModelSaveRequest> request = _localQueue.front();
    _localQueue.pop_front();
    if (request->IsSuperseded) return;

    if (request->Status == SaveStatus::Retry) AddLocalRequest(request->Model, true);
    OnModelAction(request->Model.Get(), request->Status);
}

void ProfileSaveProcessorLocal::TryToExecute() {
    if (!IsBusy() || _localQueue.front()->Status != SaveStatus::Idle) return;
    const Shared<ModelSaveRequest> request = _localQueue.front();
    ExecuteLocalSave(request);
    OnModelAction(request->Model.Get(), SaveStatus::Saving);
}

Task<> ProfileSaveProcessorLocal::ExecuteLocalSave(Shared<ModelSaveRequest> request) {
    request->Status = SaveStatus::Saving;
    try {
        co_await _localProvider->Write(request->Model, request->Cancellation.Token());
        request->Status = SaveStatus::Completed;
    } catch (const OperationCanceledException&) {
        request->Status = SaveStatus::Failed;
    } catch (const IOException&) {
        request->Status = SaveStatus::Failed;
        LogFailure(*request->Model, std::current_exception());
    } catch (...) {
        request->Status = request->HasRetried ? SaveStatus::Failed : SaveStatus::Retry;
        if (request->HasRetried) {
            LogFailure(*request->Model, std::current_exception());
            CrashReports::LogVovezurException(FailureMessage(*request->Model), std::current_exception());
        }
    }
}

void ProfileSaveProcessorLocal::LogFailure(const ModelBase& model, const std::exception_ptr& failure) const {
    _logger.ErrorFormat("{0} - {1}", FailureMessage(model), DescribeException(failure));
}

}  // namespace Brantel::Vovezur
