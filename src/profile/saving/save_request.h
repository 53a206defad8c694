#pragma once

#include <climits>
#include <exception>
#include <string>

#include "platform/base/cancellation.h"
#include "platform/base/shared.h"
#include "profile/saving/save_status.h"

namespace Brantel::Vovezur {

class ModelBase;
class ProfileModel;

/// Shared between a save queue and the task that serves it, which reports back through `Status` alone.
struct SaveRequest {
    /// Numbers the requests in the order made, across both queues.
    static inline int RequestCounter = INT_MIN;

    SaveRequest() : RequestIdentifier(RequestCounter++) {}

    /// Whether its task has ended, or it was dropped.
    bool IsReady() const {
        return Status == SaveStatus::Failed || Status == SaveStatus::Completed || Status == SaveStatus::Retry ||
               Status == SaveStatus::Cancelled;
    }
    void ChangeStatus(SaveStatus status) {
        PrevStatus = Status;
        Status = status;
    }
    void Cancel() const { Cancellation.Cancel(); }

    SaveStatus Status = SaveStatus::Idle;
    SaveStatus PrevStatus = SaveStatus::None;
    /// Its one retry is used.
    bool HasRetried = false;
    /// Its own, made with it: a copy gets a new one.
    CancellationTokenSource Cancellation;
    int RequestIdentifier;
};

struct ModelSaveRequest : SaveRequest {
    /// The same model, not yet started (`None`), with the state of this one as its previous status.
    Shared<ModelSaveRequest> Clone() const {
        auto copy = MakeShared<ModelSaveRequest>();
        copy->Model = Model;
        copy->Status = SaveStatus::None;
        copy->PrevStatus = Status;
        copy->HasRetried = HasRetried;
        return copy;
    }

    Shared<ModelBase> Model;
    /// Set when the disk refused the write, which is tried again later.
    std::exception_ptr DiskFailure;
    /// The model has changed since its write began, and a later request stands for it.
    bool IsSuperseded = false;
};

struct ProfileSaveRequest : SaveRequest {
    /// The same profile and user, not yet started (`None`). Its retry is not carried over.
    Shared<ProfileSaveRequest> Clone() const {
        auto copy = MakeShared<ProfileSaveRequest>();
        copy->Model = Model;
        copy->UserId = UserId;
        copy->Status = SaveStatus::None;
        copy->PrevStatus = Status;
        return copy;
    }

    Shared<ProfileModel> Model;
    std::string UserId;
};

/// Gives out the head of a queue once it is ready, and nothing otherwise. Only the head is looked at.
template <class Queue>
typename Queue::value_type TryFetchReady(Queue& queue) {
    if (queue.empty() || !queue.front()->IsReady()) return nullptr;
    typename Queue::value_type head = queue.front();
    queue.pop_front();
    return head;
}

}  // namespace Brantel::Vovezur
