/*
 * Runs a queue of model writes in which only the front request is ever started. `TryToExecute`
 * starts it, the coroutine records the outcome in the request, and a later `CheckBuffer` collects
 * that outcome, raises the event and queues a retry if one is due. Disk failures take a second
 * path: their models gather in `_failing`, and `RetryFailed` queues them again once the delay is
 * over and the queue is empty.
 */
#include "profile/saving/profile_save_processor_local.h"

#include <algorithm>

#include "libs/core/crash_reports.h"
#include "platform/base/clock.h"
#include "profile/storage/profile_local_provider.h"

namespace Brantel::Vovezur {
namespace {

std::string FailureMessage(const ModelBase& model) {
    return Format("[ProfileSaveProcessor]::Write Locally Failed::{0}", ShortTypeName(typeid(model)));
}

}  // namespace

void ProfileSaveProcessorLocal::Enqueue(const Shared<ModelBase>& model) {
    // Only an idle request counts as waiting. One that is being written may have taken the model's
    // earlier state, so a change made since then needs a request behind it.
    const bool isWaiting = std::ranges::any_of(_localQueue, [&](const Shared<ModelSaveRequest>& request) {
        return request->Model == model && request->Status == SaveStatus::Idle;
    });
    if (isWaiting) return;

    // Worked out before the new request is added: with an empty queue, that request would itself
    // be the front and would be marked as superseded.
    const bool isUnderWay = IsBusy() && _localQueue.front()->Model == model;
    AddLocalRequest(model);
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

void ProfileSaveProcessorLocal::AddLocalRequest(const Shared<ModelBase>& model) {
    auto request = MakeShared<ModelSaveRequest>();
    request->Model = model;
    _localQueue.push_back(std::move(request));
}

void ProfileSaveProcessorLocal::SaveNow(const ProfileModel& profile) {
    for (const Shared<ModelSaveRequest>& request : _localQueue) {
        request->Model->MarkAsDirty();  // Its file may be written while the marker file is not.
    }
    Clear();
    for (const Shared<ModelBase>& model : ProfileLocalProvider::InWriteOrder(profile)) {
        // Caught for each model, so that one that cannot be written does not keep those after it
        // from the disk.
        try {
            if (model->Dirty()) _localProvider->WriteNow(*model);
        } catch (...) {
            LogFailure(*model, std::current_exception());
        }
    }
}

void ProfileSaveProcessorLocal::CancelAll() {
    for (const Shared<ModelSaveRequest>& request : _localQueue) {
        request->Cancel();
    }
}

void ProfileSaveProcessorLocal::Clear() {
    // The queue is emptied before the first cancellation, so whatever a cancellation sets off
    // finds it empty and cannot disturb this loop.
    for (const Shared<ModelSaveRequest>& request : std::exchange(_localQueue, {})) {
        request->Cancel();
    }
    _failing.clear();
}

void ProfileSaveProcessorLocal::CheckBuffer() {
    const Shared<ModelSaveRequest> request = TryFetchReady(_localQueue);
    if (!request) return;
    const Shared<ModelBase>& model = request->Model;
    const bool wasFailing = std::ranges::find(_failing, model) != _failing.end();
    if (request->DiskFailure && !wasFailing) {
        // A disk that stays full fails every retry; the first failure says it.
        LogFailure(*model, request->DiskFailure);
        // Only the first model to fail sets the time, and later ones share it: if one fails at 0 s
        // and another at 1 s, both are due from 2 s on.
        if (_failing.empty()) _retryAt = Clock::UtcNow() + RetryDelay;
        _failing.push_back(model);
    } else if (wasFailing && request->Status == SaveStatus::Completed) {
        std::erase(_failing, model);
        const ModelBase& written = *model;
        _logger.InfoFormat("[ProfileSaveProcessor]::Written Locally Again::{0}", ShortTypeName(typeid(written)));
    }
    // `Enqueue` has already reported this write as cancelled and queued its successor, so it gets
    // neither a second event nor a retry. The failure list above is still brought up to date.
    if (request->IsSuperseded) return;
    // Only a write that succeeded marks its model saved; a failed one leaves it dirty. Made clean, a model whose
    // write failed would keep its last state off the disk until it next changed, and lose it if the game then closed.

    if (request->Status == SaveStatus::Retry) {
        // The retry goes to the back of the queue, so models already waiting are written before
        // it.
        const Shared<ModelSaveRequest> copy = request->Clone();
        _localQueue.push_back(copy);
        copy->ChangeStatus(SaveStatus::Idle);
    }
    OnModelAction(model.Get(), request->Status);
}

void ProfileSaveProcessorLocal::RetryFailed() {
    // Waiting for an empty queue also keeps a failed model from being queued twice.
    if (_failing.empty() || IsBusy() || Clock::UtcNow() < _retryAt) return;
    // Moved on before the writes start, because a model that fails again is still in `_failing`
    // and does not set the time itself. Without this, a full disk would be tried again as soon as
    // the queue was empty.
    _retryAt = Clock::UtcNow() + RetryDelay;
    for (const Shared<ModelBase>& model : _failing) {
        AddLocalRequest(model);
    }
}

void ProfileSaveProcessorLocal::TryToExecute() {
    // Holding also stops the retries, but a write already under way runs on.
    if (_isHeld) return;
    RetryFailed();
    if (!IsBusy() || _localQueue.front()->Status != SaveStatus::Idle) return;
    const Shared<ModelSaveRequest> request = _localQueue.front();
    // The task is not awaited. Its outcome is reported only by a later `CheckBuffer`, so the
    // `Saving` event comes first even if the write ends at once.
    ExecuteLocalSave(request);
    OnModelAction(request->Model.Get(), SaveStatus::Saving);
}

// Takes the request by value, so the coroutine keeps it alive if `Clear` drops it from the queue
// during the write.
Task<> ProfileSaveProcessorLocal::ExecuteLocalSave(Shared<ModelSaveRequest> request) {
    request->ChangeStatus(SaveStatus::Saving);
    try {
        co_await _localProvider->Write(request->Model, request->Cancellation.Token());
        request->ChangeStatus(SaveStatus::Completed);
    } catch (const OperationCanceledException&) {
        // No `DiskFailure` is set, so a cancelled write is neither logged nor tried again.
        request->ChangeStatus(SaveStatus::Failed);
    } catch (const IOException&) {
        request->ChangeStatus(SaveStatus::Failed);
        // Kept for `CheckBuffer`, which logs it and schedules the timed retry; the status stays
        // `Failed`, so the immediate retry is not used as well.
        request->DiskFailure = std::current_exception();
    } catch (...) {
        // Any other failure gets one more attempt at once, and only a repeated one is logged and
        // sent as a crash report.
        request->ChangeStatus(request->HasRetried ? SaveStatus::Failed : SaveStatus::Retry);
        if (request->HasRetried) {
            LogFailure(*request->Model, std::current_exception());
            CrashReports::LogVovezurException(FailureMessage(*request->Model), std::current_exception());
        }
    }
    // Set after the handlers have read it, so that a first failure is not taken for a repeated
    // one.
    request->HasRetried = true;
}

void ProfileSaveProcessorLocal::LogFailure(const ModelBase& model, const std::exception_ptr& failure) const {
    _logger.ErrorFormat("[ProfileSaveProcessor]::Write Locally Failed::{0} - {1}", ShortTypeName(typeid(model)),
                        DescribeException(failure));
}

}  // namespace Brantel::Vovezur
