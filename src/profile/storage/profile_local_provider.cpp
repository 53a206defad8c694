#include "profile/storage/profile_local_provider.h"

#include <algorithm>
#include <filesystem>

#include "identity/identity_model.h"
#include "json/json_api.h"
#include "libs/core/crash_reports.h"
#include "platform/assets/files.h"
#include "platform/base/diagnostics.h"
#include "platform/base/format.h"
#include "platform/base/guid.h"
#include "profile/cloud/cloud_sync_model.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::string_view kFlagFile = ProfileLocalProvider::ProfileExistenceFlagFile;

/// The first origin stays. Whatever stands in the flag's place that is no file, such as a folder, is set aside first:
/// no write could replace it, and every save of the profile, which writes the flag with the models, failed.
void EnsureFlag(FileStorage& storage, ProfileOrigin origin) {
    if (storage.Exists(kFlagFile)) return;
    ProfileFolder::SetAside(storage, kFlagFile);
    storage.WriteTransactional(kFlagFile, EnumName(origin));
}

/// The flag as one of the files of a write together; what stands in its place that is no file is set aside first.
ProfileFolder::PendingFile FlagFile(const FileStorage& storage, std::string contents) {
    return {.Key = std::string(kFlagFile),
            .Bytes = [contents = std::move(contents)] { return contents; },
            .SetAsideFirst = !storage.Exists(kFlagFile)};
}

}  // namespace

std::vector<Shared<ModelBase>> ProfileLocalProvider::InWriteOrder(const ProfileModel& profile) {
    std::vector<Shared<ModelBase>> models = profile.Models();
    const auto moveToEnd = [&](const Shared<ModelBase>& model) {
        std::erase(models, model);
        models.push_back(model);
    };
    moveToEnd(profile.CloudSync);
    if (profile.Identity->IsNewAccount) moveToEnd(profile.Identity);
    return models;
}

Task<bool> ProfileLocalProvider::Load(CancellationToken token) {
    _prepared = nullptr;
    const bool hasFlag = co_await _folder->Run(token, [](FileStorage& storage) {
        Files::RemoveDrafts(std::filesystem::path(storage.PathOf(kFlagFile)).parent_path());
        try {
            ProfileFolder::FinishInterruptedWrite(storage);
        } catch (const IOException&) {
            // The files in place are read; no write can land until the interrupted one is finished.
            CrashReports::LogVovezurException("[ProfileLocalProvider]::Finish Interrupted Write Failed",
                                              std::current_exception());
        }
        return storage.Exists(kFlagFile);
    });

    std::vector<Task<Shared<ModelBase>>> reads;
    for (const auto& [type, streamer] : _streamers) {
        reads.push_back(streamer->Read(token));
    }
    std::vector<Shared<ModelBase>> models = co_await WhenAll(std::move(reads));
    _restorations.clear();
    for (const auto& [type, streamer] : _streamers) {
        if (std::optional<ModelRestoration> restoration = streamer->TakeRestoration()) {
            restoration->Type = type;
            _restorations.push_back(std::move(*restoration));
        }
    }
    std::erase(models, nullptr);
    if (!hasFlag) {
        if (models.empty()) co_return false;
        // The files are the player's progress, and one small lost file must not cost it. A write of several lands
        // with its marker, so files without one are whole saves of single models.
        Diagnostics::Warning(Format("The profile's marker file is missing; {0} model files are read", models.size()));
        try {
            co_await WriteProfileFlag(token, ProfileOrigin::FromDefault);
        } catch (const IOException&) {  // The next save writes it.
        }
    }
    _prepared = MakeShared<ProfileModel>();
    _prepared->AssignModels(models);
    co_return true;
}

Task<Shared<ProfileModel>> ProfileLocalProvider::Migrate(CancellationToken) {
    if (!_prepared) _prepared = MakeShared<ProfileModel>();
    IdentityModel& identity = *_prepared->Identity;
    if (identity.ProfileID.empty()) {
        identity.ProfileID = Guid::NewGuid().ToString();
        identity.IsNewAccount = true;
    }
    co_return _prepared;
}

Task<> ProfileLocalProvider::Write(Shared<ModelBase> model, CancellationToken token) {
    ModelLocalStreamer* streamer = FindStreamer(model->GetCachedType());
    if (!streamer) co_return;
    co_await streamer->Write(model, token);
    try {
        co_await WriteProfileFlag(token, ProfileOrigin::FromDefault);
    } catch (...) {
        model->MarkAsDirty();  // Without the marker its file would not be read.
        throw;
    }
}

Task<> ProfileLocalProvider::Write(Shared<ProfileModel> profile, CancellationToken token, ProfileOrigin origin) {
    co_await WriteWhole(std::move(profile), std::move(token), origin);
}

Task<bool> ProfileLocalProvider::WriteWhole(Shared<ProfileModel> profile, CancellationToken token,
                                            ProfileOrigin origin) {
    std::vector<Shared<ModelBase>> models = InWriteOrder(*profile);
    std::erase_if(models, [&](const Shared<ModelBase>& model) { return !FindStreamer(model->GetCachedType()); });
    const auto markAllDirty = [&] { std::ranges::for_each(models, [](const auto& model) { model->MarkAsDirty(); }); };
    markAllDirty();
    try {
        // One write for all, so that a kill never leaves part of a merge or an import on the disk.
        std::vector<ProfileFolder::PendingFile> files;
        std::vector<uint64_t> revisions;
        for (const Shared<ModelBase>& model : models) {
            revisions.push_back(model->Revision());
            files.push_back(StreamerOf(*model).Pending(*model));
        }
        co_await _folder->Run(token, [files = std::move(files), origin](FileStorage& storage) mutable {
            if (!storage.Exists(kFlagFile)) files.push_back(FlagFile(storage, std::string(EnumName(origin))));
            ProfileFolder::WriteTogether(storage, files);
        });
        for (size_t index = 0; index < models.size(); ++index) {
            StreamerOf(*models[index]).MarkWritten(*models[index], revisions[index]);
        }
        co_return true;
    } catch (const OperationCanceledException&) {
        // Given up, as by a quit during the boot, which is no failure of the disk: reported the same way, every such
        // quit would send a crash report of a write failure that never happened. The models wait for the next write.
        markAllDirty();
        throw;
    } catch (...) {
        CrashReports::LogVovezurException("[ProfileLocalProvider]::Write Profile Failed", std::current_exception());
    }
    markAllDirty();
    co_return false;
}

Task<> ProfileLocalProvider::WriteProfileFlag(CancellationToken token, ProfileOrigin origin) {
    if (HasData()) return CompletedTask();
    return _folder->Run(token, [origin](FileStorage& storage) { EnsureFlag(storage, origin); });
}

void ProfileLocalProvider::WriteNow(ModelBase& model) {
    ModelLocalStreamer* streamer = FindStreamer(model.GetCachedType());
    if (!streamer) return;
    streamer->WriteNow(model);
    EnsureFlag(_folder->Blocking(), ProfileOrigin::FromDefault);
}

ModelLocalStreamer* ProfileLocalProvider::FindStreamer(std::type_index type) const {
    const Shared<ModelLocalStreamer>* streamer = _streamers.Find(type);
    return streamer ? streamer->Get() : nullptr;
}

void ProfileLocalProvider::Import(std::string_view json) {
    FileStorage& storage = _folder->Blocking();
    const Shared<JsonDict> records = ProfileSerializer::ParseObject(json);
    std::vector<ProfileFolder::PendingFile> files;
    for (const auto& [identifier, value] : *records) {
        const auto streamer = std::ranges::find_if(
            _streamers, [&](const auto& entry) { return entry.second->Identifier() == identifier; });
        if (streamer == _streamers.end()) {
            Diagnostics::Info("Missing file for: " + identifier);
            continue;
        }
        const Shared<JsonDict> member = records->GetDict(identifier);
        ModelStoredData record{member->GetInt("version"), member->GetString("data"), {}};
        if (record.Data.empty()) record.Data = member->GetDict("data")->Serialize();
        files.push_back(streamer->second->PendingRecord(std::move(record)));
    }
    files.push_back(FlagFile(storage, ""));
    ProfileFolder::WriteTogether(storage, files);
}

void ProfileLocalProvider::Delete() {
    FileStorage& storage = _folder->Blocking();
    ProfileFolder::FinishInterruptedWrite(storage);  // So that nothing lands after the files are gone.
    storage.Delete(kFlagFile);
    for (const auto& [type, streamer] : _streamers) {
        streamer->Delete();
    }
}

}  // namespace Brantel::Vovezur
