#include "profile/storage/model_local_streamer.h"

#include <optional>

#include "json/json_api.h"
#include "libs/core/crash_reports.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"

namespace Brantel::Vovezur {
namespace {

/// The data itself is personal, and stays out of the report.
void ReportUnreadable(const ModelStoredData& record, const std::exception_ptr& failure) {
    if (record.Data.empty()) {
        CrashReports::Log("ProfileManager:: Null Data");
    } else {
        const bool hasShape = record.IsPlain() || ProfileEncryption::IsValidString(record.Data);
        CrashReports::Log(Format("ProfileManager:: Data length - {0}", record.Data.size()));
        CrashReports::Log(Format(hasShape ? "ProfileManager::Failed to deserialize file - {0} - {1}"
                                          : "ProfileManager:: Invalid Encrypted Data - {0} - {1}",
                                 record.Version, record.Path));
    }
    CrashReports::LogVovezurException("ProfileManager::Failed to Deserialize", failure);
}

std::optional<ParsedModelData> ReadFile(const FileStorage& storage, const std::string& path,
                                        const ProfileSerializer& serializer) {
    if (!storage.Exists(path)) return std::nullopt;
    const std::string text = storage.Read(path);
    if (text.empty()) return std::nullopt;
    ModelStoredData record = ProfileSerializer::Deserialize(text);
    record.Path = path;
    return serializer.Parse(std::move(record));
}

}  // namespace

ModelLocalStreamer::ModelLocalStreamer(const ModelDeclarationBase& declaration, std::string path,
                                       Shared<ProfileFolder> folder, ProfileSerializer serializer,
                                       Shared<ProfileRules> rules)
    : _currentVersion(declaration.Version()),
      _entries(declaration.Register(*rules)),
      _path(std::move(path)),
      _folder(std::move(folder)),
      _serializer(std::move(serializer)),
      _rules(std::move(rules)) {}

Task<Shared<ModelBase>> ModelLocalStreamer::Read(CancellationToken token) {
    Shared<ModelBase> model;
    try {
        const std::optional<ParsedModelData> parsed =
            co_await _folder->Run(token, [path = _path, serializer = _serializer](FileStorage& storage) {
                return ReadFile(storage, path, serializer);
            });
        if (!parsed) co_return nullptr;
        model = FromStoredData(*parsed);
    } catch (const OperationCanceledException&) {
        throw;
    } catch (...) {
        CrashReports::LogVovezurException("[ModelLocalStreamer]::Read::" + _path, std::current_exception());
    }

    if (!model) {
        co_await SetAside();
    } else if (model->Dirty()) {
        const Task<> writeBack = Write(model, token);
        co_await writeBack.Settled();
        if (writeBack.IsFaulted()) {
            CrashReports::LogVovezurException("[ModelLocalStreamer]::Write::" + _path, writeBack.Error());
        }
    }
    co_return model;
}

Task<> ModelLocalStreamer::Write(Shared<ModelBase> model, CancellationToken token) {
    const uint64_t revision = model->Revision();
    co_await _folder->Run(token, PrepareWrite(*model));
    MarkWritten(*model, revision);
}

void ModelLocalStreamer::WriteNow(ModelBase& model) {
    const uint64_t revision = model.Revision();
    PrepareWrite(model)(_folder->Blocking());
    MarkWritten(model, revision);
}

void ModelLocalStreamer::MarkWritten(ModelBase& model, uint64_t revision) {
    _mustSetAside = false;
    model.MarkSaved(revision);
}

ProfileFolder::PendingFile ModelLocalStreamer::Pending(ModelBase& model) const {
    model.LastSaved = Clock::UtcNow();
    return {_path,
            [record = GetStoredModel(model), serializer = _serializer] { return serializer.SerializeAsString(record); },
            _mustSetAside};
}

std::function<void(FileStorage&)> ModelLocalStreamer::PrepareWrite(ModelBase& model) const {
    return [file = Pending(model)](FileStorage& storage) {
        // A write of several that was cut short would otherwise land later, over this newer file.
        if (storage.Exists(ProfileFolder::CommitFile)) ProfileFolder::FinishInterruptedWrite(storage);
        if (file.SetAsideFirst) ProfileFolder::SetAside(storage, file.Key);
        storage.WriteTransactional(file.Key, file.Bytes());
    };
}

Task<> ModelLocalStreamer::SetAside() {
    try {
        co_await _folder->Run({}, [path = _path](FileStorage& storage) { ProfileFolder::SetAside(storage, path); });
    } catch (const IOException&) {
        _mustSetAside = true;
    }
}

void ModelLocalStreamer::Delete() {
    _folder->Blocking().Delete(_path);
}

ModelStoredData ModelLocalStreamer::GetStoredModel(const ModelBase& model) const {
    return {_currentVersion, JsonApi::Serialize(model), {}};
}

Shared<ModelBase> ModelLocalStreamer::FromStoredData(const ParsedModelData& parsed) const {
    const ModelStoredData& record = parsed.Record;
    const auto entry = _entries.find(record.Version);
    if (entry == _entries.end()) {
        CrashReports::LogVovezurException(
            Format("ProfileManager::Version not supported - {0} - {1}", record.Version, record.Path));
        return nullptr;
    }
    try {
        return ToCurrentModel(parsed, *entry->second);
    } catch (...) {
        ReportUnreadable(record, std::current_exception());
        return nullptr;
    }
}

Shared<ModelBase> ModelLocalStreamer::ToCurrentModel(const ParsedModelData& parsed, const TypeInfo& storedType) const {
    if (parsed.Failure) std::rethrow_exception(parsed.Failure);
    const TypedValue stored = JsonApi::ReflectionDeserializeDom(storedType, parsed.Fields);
    Shared<ModelBase> model = _rules->Migrators.Migrate(stored.As<ModelBase>());
    model->WasLoaded = true;
    return model;
}

}  // namespace Brantel::Vovezur
