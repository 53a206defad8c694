/*
 * Passes saves on to a local queue and a remote one, and keeps the two in step: a newly queued
 * local save makes the remote side drop or prepare its upload first. `Update` drives both queues,
 * and the save points fill them.
 */
#include "profile/saving/profile_save_processor.h"

#include "profile/cloud/cloud_account.h"
#include "profile/storage/profile_local_provider.h"

namespace Brantel::Vovezur {

void ProfileSaveProcessor::Update() {
    // Results are collected before new work starts, so that a finished write makes room for the
    // next one in the same frame.
    _local.CheckBuffer();
    _remote.CheckBuffer();
    _local.TryToExecute();
    _remote.TryToExecute();
}

void ProfileSaveProcessor::EnqueueLocalSave(const Shared<ModelBase>& model) {
    _remote.ClearAndPrepareIfNeeded();
    _local.Enqueue(model);
}

void ProfileSaveProcessor::ExecuteLocalSavePoint(const ProfileModel& profile) {
    for (const Shared<ModelBase>& model : ProfileLocalProvider::InWriteOrder(profile)) {
        if (model->Dirty()) EnqueueLocalSave(model);
    }
}

void ProfileSaveProcessor::EnqueueRemoteSave(const Shared<ProfileModel>& profile) {
    const CloudAccount& account = _remote.Account();
    if (account.IsAllowToSyncToCloud()) _remote.Enqueue(profile, account.GetUserId());
}

void ProfileSaveProcessor::ExecuteRemoteSavePoint(const Shared<ProfileModel>& profile) {
    // The local saves come first because queuing one cancels a waiting upload; in the other order
    // they would cancel the upload queued here.
    ExecuteLocalSavePoint(*profile);
    EnqueueRemoteSave(profile);
}

void ProfileSaveProcessor::SaveNow(const ProfileModel& profile) {
    _local.SaveNow(profile);
    _remote.CancelAndClear();
}

void ProfileSaveProcessor::CancelAll() {
    _local.CancelAll();
    _remote.CancelAll();
}

void ProfileSaveProcessor::Clear() {
    _remote.CancelAndClear();
    _local.Clear();
}

}  // namespace Brantel::Vovezur
