#pragma once

#include <deque>
#include <vector>

#include "libs/core/logging/log.h"
#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/base/task.h"
#include "profile/saving/save_request.h"

namespace Brantel::Vovezur {

class ProfileLocalProvider;

/// Writes changed models one at a time, in the order queued. A model whose write fails on the disk (one that is full,
/// say) stays dirty and is written again every few seconds, without waiting for its next change, until it succeeds.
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
    /// Cancels the writes of every queued request, which stay queued. Without events.
    void CancelAll();
    /// Without events.
    void Clear();
    bool IsBusy() const { return !_localQueue.empty(); }
    /// Whether a model's last write failed, and it waits to be written again.
    bool HasFailed() const { return !_failing.empty(); }
    /// While held, nothing is written one by one: the queue waits, and goes on when let go. For a profile that must
    /// reach the disk whole, whose files written apart could split what belongs together.
    void SetHeld(bool held) { _isHeld = held; }
    bool IsHeld() const { return _isHeld; }

    /// How long a model whose write failed waits before it is written again.
    static constexpr TimeSpan RetryDelay = TimeSpan::FromSeconds(2);

    /// Collects the result of the write that has ended, if any.
    void CheckBuffer();
    void TryToExecute();

    Event<ModelBase*, SaveStatus> OnModelAction;

private:
    void AddLocalRequest(const Shared<ModelBase>& model);
    Task<> ExecuteLocalSave(Shared<ModelSaveRequest> request);
    void LogFailure(const ModelBase& model, const std::exception_ptr& failure) const;
    /// Queues the failed models again once their time has come.
    void RetryFailed();

    std::deque<Shared<ModelSaveRequest>> _localQueue;
    /// The models whose last write failed on the disk, in the order of their failures, until one succeeds.
    std::vector<Shared<ModelBase>> _failing;
    DateTime _retryAt;
    bool _isHeld = false;
    Shared<ProfileLocalProvider> _localProvider;
    Log _logger;
};

}  // namespace Brantel::Vovezur
