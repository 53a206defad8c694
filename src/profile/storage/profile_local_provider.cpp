#include "profile/storage/profile_local_provider.h"

#include <algorithm>
#include <filesystem>

#include "identity/identity_model.h"
#include "json/json_api.h"
#include "libs/core/crash_reports.h"
#include "platform/assets/files.h"
#include "platform/base/diagnostics.h"
#include "platform/base/guid.h"
#include "profile/cloud/cloud_sync_model.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::string_view kFlagFile = ProfileLocalProvider::ProfileExistenceFlagFile;

/// The first origin stays.
void EnsureFlag(FileStorage& storage, ProfileOrigin origin) {
    if (!storage.Exists(kFlagFile)) storage.WriteTransactional(kFlagFile, EnumName(origin));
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
    const bool hasProfile = co_await _folder->Run(token, [](FileStorage& storage) {
        Files::RemoveDrafts(std::filesystem::path(storage.PathOf(kFlagFile)).parent_path());
        return storage.Exists(kFlagFile);
    });
    if (!hasProfile) {
        std::vector<Task<>> moves;
        for (const auto& [type, streamer] : _streamers) {
            moves.push_back(streamer->SetAside());
        }
        co_await WhenAll(std::move(moves));
        co_return false;
    }

    std::vector<Task<Shared<ModelBase>>> reads;
    for (const auto& [type, streamer] : _streamers) {
        reads.push_back(streamer->Read(token));
    }
    std::vector<Shared<ModelBase>> models = co_await WhenAll(std::move(reads));
    std::erase(models, nullptr);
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
    co_await StreamerOf(*model).Write(model, token);
    try {
        co_await WriteProfileFlag(token, ProfileOrigin::FromDefault);
    } catch (...) {
        model->MarkAsDirty();  // Without the marker its file would not be read.
        throw;
    }
}

Task<bool> ProfileLocalProvider::Write(Shared<ProfileModel> profile, CancellationToken token, ProfileOrigin origin) {
    const std::vector<Shared<ModelBase>> models = InWriteOrder(*profile);
    const auto markAllDirty = [&] { std::ranges::for_each(models, [](const auto& model) { model->MarkAsDirty(); }); };
    markAllDirty();
    try {
        std::vector<Task<>> writes;
        for (const Shared<ModelBase>& model : models) {
            if (model != profile->CloudSync) writes.push_back(StreamerOf(*model).Write(model, token));
        }
        co_await WhenAll(std::move(writes));
        co_await StreamerOf(*profile->CloudSync).Write(profile->CloudSync, token);
        co_await WriteProfileFlag(token, origin);
        co_return true;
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
    StreamerOf(model).WriteNow(model);
    EnsureFlag(_folder->Blocking(), ProfileOrigin::FromDefault);
}

void ProfileLocalProvider::Import(std::string_view json) {
    OrderedMap<std::string, std::string> fileNames;
    for (const Shared<ModelBase>& model : ProfileModel().Models()) {
        fileNames.Set(model->Identifier(), std::string(model->FileName()));
    }

    FileStorage& storage = _folder->Blocking();
    const Shared<JsonDict> records = ProfileSerializer::ParseObject(json);
    for (const auto& [identifier, value] : *records) {
        const std::string* fileName = fileNames.Find(identifier);
        if (fileName == nullptr) {
            Diagnostics::Info("Missing file for: " + identifier);
            continue;
        }
        const Shared<JsonDict> member = records->GetDict(identifier);
        ModelStoredData record{member->GetInt("version"), member->GetString("data"), {}};
        if (record.Data.empty()) record.Data = member->GetDict("data")->Serialize();
        storage.WriteTransactional(*fileName, JsonApi::Serialize(record));
    }
    storage.WriteTransactional(kFlagFile, "");
}

void ProfileLocalProvider::Delete() {
    _folder->Blocking().Delete(kFlagFile);
    for (const auto& [type, streamer] : _streamers) {
        streamer->Delete();
    }
}

}  // namespace Brantel::Vovezur
