#pragma once

#include <string>

#include "profile/saving/profile_save_processor_local.h"

namespace Brantel::Vovezur {

class ProfileRemoteProvider;

/// Holds at most one upload, and starts it once the local queue is empty and the last upload has ended. A failed upload
/// is not repeated: the next save point brings a new one.
class ProfileSaveProcessorRemote : public Object {
public:
    ProfileSaveProcessorRemote(ProfileSaveProcessorLocal& local, Shared<ProfileRemoteProvider> provider, Log logger)
        : _processorLocal(local), _remoteProvider(std::move(provider)), _logger(logger) {}

    /// Replaces any earlier request. Does nothing unless the player may sync.
    void Enqueue(Shared<ProfileModel> profile);
    /// Cancels the request, if there is one.
    void Clear();
    bool IsBusy() const { return _remoteRequest || _upload.IsPending(); }

    void CheckBuffer();
    void TryToExecute();

    Event<SaveStatus> OnRemoteSaved;

private:
    Task<> ExecuteRemoteSave(Shared<ProfileSaveRequest> request);

    ProfileSaveProcessorLocal& _processorLocal;
    Shared<ProfileRemoteProvider> _remoteProvider;
    Log _logger;
    Shared<ProfileSaveRequest> _remoteRequest;
    Task<> _upload;
};

}  // namespace Brantel::Vovezur
