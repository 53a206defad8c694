#pragma once

#include <string>

#include "profile/saving/profile_save_processor_local.h"

namespace Brantel::Vovezur {

class ProfileRemoteProvider;
struct CloudAccount;

/// Holds at most one upload, and starts it once the local queue is empty and the last upload has ended. A failed upload
/// is not repeated: the next save point brings a new one.
class ProfileSaveProcessorRemote : public Object {
public:
    ProfileSaveProcessorRemote(ProfileSaveProcessorLocal& local, Shared<ProfileRemoteProvider> provider, Log logger)
        : _processorLocal(local), _remoteProvider(std::move(provider)), _logger(logger) {}

    /// Replaces any earlier request.
    void Enqueue(Shared<ProfileModel> profile, std::string userId);
    const CloudAccount& Account() const;
    /// Drops the request and reports it as cancelled. An upload under way runs to its end, since the service may store
    /// it anyway: without its token, the next start would merge it back, and with it whatever has been spent since.
    void Clear();
    /// Before each local write is queued: a change makes the waiting or running upload stale, so it is dropped and
    /// reported as cancelled, and the next cloud save point uploads again.
    void ClearAndPrepareIfNeeded();
    /// Cancels the request's upload, and one under way, without an event: the request stays until it is collected.
    void CancelAll();
    /// Both: aborts an upload under way, and drops the request with its event.
    void CancelAndClear();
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
    /// The request whose upload runs, which may have been dropped meanwhile.
    Shared<ProfileSaveRequest> _uploading;
};

}  // namespace Brantel::Vovezur
