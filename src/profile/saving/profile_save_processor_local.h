#pragma once

#include <deque>

#include "libs/core/logging/log.h"
#include "platform/base/event.h"
#include "platform/base/task.h"
#include "profile/saving/save_request.h"

namespace Brantel::Vovezur {

class ProfileLocalProvider;

/// Writes changed models one at a time, in the order queued. A model whose write fails stays dirty.
class ProfileSaveProcessorLocal : public Object {
public:
    ProfileSaveProcessorLocal(Shared<ProfileLocalProvider> localProvider, Log logger)
        : _localProvider(std::move(localProvider)), _logger(logger) {}

    /// A model waits in the queue at most once. A write of it that is under way is reported as cancelled but runs to
    /// its end, so that even a model that changes in every frame reaches the disk.
    void Enqueue(const Shared<ModelBase>& model);
    /// Queues the dirty models.
    void Enqueue(const ProfileModel& profile);
    /// Drops the queue, and writes the dirty models before it returns.
    void SaveNow(const ProfileModel& profile);
    /// Without events.
    void Clear();
    bool IsBusy() const { return !_localQueue.empty(); }

    /// Collects the result of the write that has ended, if any.
    void CheckBuffer();
    void TryToExecute();

    Event<ModelBase*, SaveStatus> OnModelAction;

private:
    void AddLocalRequest(const Shared<ModelBase>& model, bool hasRetried);
    Task<> ExecuteLocalSave(Shared<ModelSaveRequest> request);
    void LogFailure(const ModelBase& model, const std::exception_ptr& failure) const;

    std::deque<Shared<ModelSaveRequest>> _localQueue;
    Shared<ProfileLocalProvider> _localProvider;
    Log _logger;
};

}  // namespace Brantel::Vovezur
