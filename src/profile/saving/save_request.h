#pragma once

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
    /// Whether its task has ended.
    bool IsReady() const {
        return Status == SaveStatus::Failed || Status == SaveStatus::Completed || Status == SaveStatus::Retry;
    }

    SaveStatus Status = SaveStatus::Idle;
};

struct ModelSaveRequest : SaveRequest {
    Shared<ModelBase> Model;
    CancellationTokenSource Cancellation;
    bool HasRetried = false;
    /// Set when the disk refused the write, which is tried again later.
    std::exception_ptr DiskFailure;
    /// The model has changed since its write began, and a later request stands for it.
    bool IsSuperseded = false;
};

struct ProfileSaveRequest : SaveRequest {
    Shared<ProfileModel> Model;
    std::string UserId;
};

}  // namespace Brantel::Vovezur
