#pragma once

#include "profile/saving/profile_save_processor_local.h"
#include "profile/saving/profile_save_processor_remote.h"

namespace Brantel::Vovezur {

/// The profile's save queue: changed models to their files first, then the whole profile to the cloud.
class ProfileSaveProcessor {
public:
    ProfileSaveProcessor(Shared<ProfileLocalProvider> localProvider, Shared<ProfileRemoteProvider> remoteProvider,
                         Log logger)
        : _local(std::move(localProvider), logger), _remote(_local, std::move(remoteProvider), logger) {}

    /// Once a frame.
    void Update();

    /// Cancels a waiting or running upload.
    void EnqueueLocalSave(const Shared<ModelBase>& model);
    void ExecuteLocalSavePoint(const ProfileModel& profile);
    /// Queues the upload, if the player may sync.
    void EnqueueRemoteSave(const Shared<ProfileModel>& profile);
    void ExecuteRemoteSavePoint(const Shared<ProfileModel>& profile);
    /// Cancels the upload, and writes the dirty models before it returns.
    void SaveNow(const ProfileModel& profile);
    void CancelUpload() { _remote.CancelAndClear(); }
    /// Cancels every queued write and the upload, which stay where they are, without events.
    void CancelAll();
    void Clear();
    bool IsBusy() const { return _local.IsBusy() || _remote.IsBusy(); }
    /// Whether a model's write has failed on the disk, and it waits to be written again.
    bool HasFailed() const { return _local.HasFailed(); }
    /// Holds the writes of single models; see `ProfileSaveProcessorLocal::SetHeld`.
    void HoldLocal(bool held) { _local.SetHeld(held); }

    Event<ModelBase*, SaveStatus>& OnModelAction() { return _local.OnModelAction; }
    Event<SaveStatus>& OnRemoteSaved() { return _remote.OnRemoteSaved; }

private:
    ProfileSaveProcessorLocal _local;
    ProfileSaveProcessorRemote _remote;
};

}  // namespace Brantel::Vovezur
