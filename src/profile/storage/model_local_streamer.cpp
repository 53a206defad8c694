/*
 * Reads and writes one model's file together with its previous copy, and recovers from the copy
 * when the file is damaged or missing. A read inspects both files on a worker, converts the first
 * usable one to the current type, puts the files right and writes the model back if it is dirty. A
 * write turns the model into JSON on the caller's side and leaves the rest to the worker.
 * Restoration details describe the latest read, and _mustSetAside carries an unfinished clean-up
 * over to the next write.
 */
#include "profile/storage/model_local_streamer.h"

#include <filesystem>
#include <optional>

#include "json/json_api.h"
#include "libs/core/crash_reports.h"
#include "platform/assets/stored_files.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"

namespace Brantel::Vovezur {
namespace {

namespace fs = std::filesystem;

/// One of a model's two files, as a worker found it.
struct FileCopy {
    // A damaged file is set aside before anything is written in its place; an absent one leaves
    // nothing to set aside.
    enum class State { Absent, Damaged, Whole };

    State Found = State::Absent;
    /// As stored, when whole.
    std::string Bytes;
    // Holds the record, its parsed fields, and the failure if parsing did not succeed.
    ParsedModelData Parsed;
    /// Why it is damaged, in words that hold nothing of the player's.
    std::string Problem;
};

struct FileReading {
    FileCopy Current;
    FileCopy Previous;
};

/// What a worker needs to read a model's files.
struct FileReader {
    // These are copies, so the worker does not touch the streamer's own members while it reads.
    std::string Path;
    std::string Identifier;
    ProfileSerializer Serializer;

    FileReading Read(FileStorage& storage) const {
        FileReading reading;
        reading.Current = Inspect(storage, Path);
        // Read even when the current file is whole, because Read compares the bytes of both to see
        // whether the previous copy is stale.
        reading.Previous = Inspect(storage, ProfileFolder::PreviousKey(Path));
        return reading;
    }

    FileCopy Inspect(FileStorage& storage, const std::string& key) const {
        FileCopy copy;
        const auto damaged = [&](std::string problem) {
            copy.Found = FileCopy::State::Damaged;
            copy.Problem = std::move(problem);
            return copy;
        };
        std::error_code error;
        // Does not follow links, so a link at this path counts as damaged instead of being read
        // through.
        const fs::file_status status = fs::symlink_status(storage.PathOf(key), error);
        if (!fs::exists(status)) return copy;
        if (!fs::is_regular_file(status)) return damaged("is not a file");
        try {
            copy.Bytes = Files::ReadStored(storage.PathOf(key), ProfileFolder::LargestFileBytes);
        } catch (const DamagedFileException&) {
            return damaged("is larger than any model's file");
        } catch (const IOException&) {
            return damaged("cannot be read");
        }
        // Whole copies therefore have bytes, and the clean-up in Read can take empty bytes to mean
        // that there is no source.
        if (copy.Bytes.empty()) return damaged("is empty");

        ModelStoredData record;
        try {
            record = ProfileSerializer::Deserialize(copy.Bytes);
        } catch (const Exception&) {
            return damaged("holds no record");
        }
        // Later failures name the file by this path.
        record.Path = key;
        // A record of an earlier build has neither a name nor a check. No flipped bit or cut makes one of a record
        // that has both: the keys go, or the text stops being JSON.
        if (!record.Model.empty() || !record.Check.empty()) {
            // Having either a name or a check is enough to require the check. A record that passes
            // but names another model is still refused, as when one model's file lies at another's
            // path.
            if (!Serializer.IsAuthentic(record)) return damaged("fails its check");
            // The tag vouches for the name, which is ours and not the player's.
            if (record.Model != Identifier) return damaged(Format("holds the model \"{0}\"", record.Model));
        }
        copy.Parsed = Serializer.Parse(std::move(record));
        // A parsing failure is carried in the result, so it has to be looked at here before the
        // copy counts as whole.
        if (copy.Parsed.Failure) return damaged("holds data that cannot be read");
        copy.Found = FileCopy::State::Whole;
        return copy;
    }
};

/// For the cloud's records.
void ReportUnreadable(const ModelStoredData& record, const std::exception_ptr& failure) {
    if (record.Data.empty()) {
        CrashReports::Log("ProfileManager:: Null Data");
    } else {
        // Tells two failures apart: a record in the expected form whose contents could not be
        // read, and text that is not even in the encrypted form.
        const bool hasShape = record.IsPlain() || ProfileEncryption::IsValidString(record.Data);
        CrashReports::Log(record.Data);
        CrashReports::Log(Format(hasShape ? "ProfileManager::Failed to deserialize file - {0} - {1}"
                                          : "ProfileManager:: Invalid Encrypted Data - {0} - {1}",
                                 record.Version, record.Path));
    }
    CrashReports::LogVovezurException("ProfileManager::Failed to Deserialize", failure);
}

const char* NameOf(ModelRestoration::Source source) {
    switch (source) {
        case ModelRestoration::Source::PreviousCopy:
            return "its previous copy";
        case ModelRestoration::Source::Cloud:
            return "the cloud save";
        case ModelRestoration::Source::Nothing:
            break;
    }
    // Reached for `Nothing`. With no default case, a compiler that checks switches can point out a
    // source added later without words here.
    return "nothing";
}

}  // namespace

std::string ModelRestoration::Describe() const {
    // Problem has to read on after "file": with "is missing" this gives "The stats model's file is
    // missing; it is restored from its previous copy".
    return Format("The {0} model's file {1}; it is restored from {2}", Identifier, Problem, SourceName());
}

std::string_view ModelRestoration::SourceName() const {
    return NameOf(From);
}

// Register uses the rules before the last initializer moves them away. Members are initialized in
// the order of their declaration, so _entries has to be declared before _rules.
ModelLocalStreamer::ModelLocalStreamer(const ModelDeclarationBase& declaration, std::string identifier,
                                       std::string path, Shared<ProfileFolder> folder, ProfileSerializer serializer,
                                       Shared<ProfileRules> rules)
    : _currentVersion(declaration.Version()),
      _entries(declaration.Register(*rules)),
      _identifier(std::move(identifier)),
      _path(std::move(path)),
      _folder(std::move(folder)),
      _serializer(std::move(serializer)),
      _rules(std::move(rules)) {}

// Returns null when neither file gives a model. Damage is not thrown but left in _restoration;
// cancellation does end the read with an exception.
Task<Shared<ModelBase>> ModelLocalStreamer::Read(CancellationToken token) {
    // Cleared first, so that a restoration found by an earlier read is not taken for this one's.
    _restoration = std::nullopt;
    FileReading reading = co_await _folder->Run(token, [reader = FileReader{_path, _identifier, _serializer}](
                                                           FileStorage& storage) { return reader.Read(storage); });

    std::exception_ptr failure;
    Shared<ModelBase> model;
    FileCopy* source = nullptr;
    // The current file comes first; the previous copy is converted only if the current one gives
    // no model.
    for (FileCopy* copy : {&reading.Current, &reading.Previous}) {
        if (copy->Found != FileCopy::State::Whole) continue;
        model = TryToConvert(copy->Parsed, copy->Problem, failure);
        if (model) {
            source = copy;
            break;
        }
        // The file passed its inspection but could not be converted, so from here on it is
        // treated, reported and set aside like other damage.
        copy->Found = FileCopy::State::Damaged;
    }

    const bool isCurrent = source == &reading.Current;
    const bool currentIsDamaged = reading.Current.Found == FileCopy::State::Damaged;
    // A missing file is a loss only if the previous copy gave a model. With both files absent
    // there is nothing to restore, and no restoration is recorded.
    const bool currentIsLost = reading.Current.Found == FileCopy::State::Absent && source;
    if (currentIsDamaged || currentIsLost || (!source && reading.Previous.Found == FileCopy::State::Damaged)) {
        ModelRestoration restoration{.Type = typeid(void), .Identifier = _identifier};
        restoration.Problem = currentIsDamaged ? reading.Current.Problem
                              : currentIsLost  ? "is missing"
                                               : "is missing, and its previous copy is damaged";
        // A model found here must come from the previous copy, since the current file is damaged
        // or absent whenever this block runs with one.
        if (model) {
            restoration.Type = model->GetCachedType();
            restoration.From = ModelRestoration::Source::PreviousCopy;
            restoration.LastSaved = model->LastSaved;
        } else {
            // Only a failed conversion sets a failure. Damage found during inspection has just its
            // words, so an exception is made from them.
            restoration.Failure =
                failure ? failure : std::make_exception_ptr(InvalidDataException("The file " + restoration.Problem));
        }
        _restoration = std::move(restoration);
    }

    // Puts the files right: the whole one is kept as the other, and what could not be used is set aside first.
    const bool previousIsStale =
        source && (reading.Previous.Found != FileCopy::State::Whole || reading.Previous.Bytes != reading.Current.Bytes);
    // Skipped when both files are whole and equal, and when neither exists. Without a source, the
    // damaged files are still set aside.
    if (previousIsStale || (!source && (currentIsDamaged || reading.Previous.Found == FileCopy::State::Damaged))) {
        try {
            co_await _folder->Run(
                token, [path = _path, bytes = source ? source->Bytes : std::string(), isCurrent,
                        setAsideCurrent = currentIsDamaged,
                        setAsidePrevious = reading.Previous.Found == FileCopy::State::Damaged](FileStorage& storage) {
                    const std::string previous = ProfileFolder::PreviousKey(path);
                    // Setting aside comes before the writes, which would otherwise replace the
                    // damaged files and lose what they held.
                    if (setAsidePrevious) ProfileFolder::SetAside(storage, previous);
                    if (setAsideCurrent) ProfileFolder::SetAside(storage, path);
                    if (bytes.empty()) return;
                    // The current file is written before its copy. If the work stops between the
                    // two, the next read finds the current file whole and brings the copy up to
                    // date.
                    if (!isCurrent) storage.WriteTransactional(path, bytes);
                    storage.WriteTransactional(previous, bytes);
                });
        } catch (const OperationCanceledException&) {
            // Lets a cancelled read end as cancelled instead of going on to return a model.
            throw;
        } catch (const IOException&) {
            // The next write sets aside what is in the way, and writes both files again.
            _mustSetAside = currentIsDamaged;
            // Being dirty also makes the write-back below try again, with the setting aside done
            // first if it is still due.
            if (model) model->MarkAsDirty();
        }
    }

    // A failed write-back does not fail the read: the profile's files are read together, so one full disk would fault
    // the whole load, leave the boot waiting for it for ever, and lose the model that was read. The failure is
    // reported, and the model stays dirty for the next save point to write.
    if (model && model->Dirty()) {
        const Task<> writeBack = Write(model, token);
        // Waits for the end without letting the failure out here; it is looked at and reported
        // below.
        co_await writeBack.Settled();
        if (writeBack.IsFaulted()) {
            CrashReports::LogVovezurException("[ModelLocalStreamer]::Write::" + _path, writeBack.Error());
        }
    }
    co_return model;
}

// Unlike FromStoredData, this reports nothing itself and hands the words and the failure to Read.
// A failure from the current file stays set even if the previous copy then converts, so it counts
// only when there is no model.
Shared<ModelBase> ModelLocalStreamer::TryToConvert(const ParsedModelData& parsed, std::string& problem,
                                                   std::exception_ptr& failure) const {
    const ModelStoredData& record = parsed.Record;
    const auto entry = _entries.find(record.Version);
    if (entry == _entries.end()) {
        problem = Format("is of the version {0}, which this build does not read", record.Version);
        failure = std::make_exception_ptr(NotSupportedException(
            Format("ProfileManager::Version not supported - {0} - {1}", record.Version, record.Path)));
        return nullptr;
    }
    try {
        Shared<ModelBase> model = ToCurrentModel(parsed, *entry->second);
        // A record of an earlier build has no check; it is written again with one.
        if (record.Check.empty()) model->MarkAsDirty();
        return model;
    } catch (...) {
        problem = "holds data that does not fit the model";
        // The message of a failure to map the data may quote it.
        failure =
            std::make_exception_ptr(InvalidDataException("ProfileManager::Failed to Deserialize - " + record.Path));
        return nullptr;
    }
}

Task<> ModelLocalStreamer::Write(Shared<ModelBase> model, CancellationToken token) {
    // Noted before the model is turned into JSON. Taken after the wait, it could include a change
    // made meanwhile that the file does not hold, and that change would pass for saved.
    const uint64_t revision = model->Revision();
    // PrepareWrite takes the model's text before the task starts, so later changes to the model
    // cannot mix into this write.
    co_await _folder->Run(token, PrepareWrite(*model));
    MarkWritten(*model, revision);
}

// The same steps as Write, but finished before it returns. If the write throws, MarkWritten is not
// reached and the model is not marked as saved.
void ModelLocalStreamer::WriteNow(ModelBase& model) {
    const uint64_t revision = model.Revision();
    PrepareWrite(model)(_folder->Blocking());
    MarkWritten(model, revision);
}

void ModelLocalStreamer::MarkWritten(ModelBase& model, uint64_t revision) {
    // Reached only after a write that did not throw; until then, setting the file aside remains
    // due.
    _mustSetAside = false;
    model.MarkSaved(revision);
}

ProfileFolder::PendingFile ModelLocalStreamer::Pending(ModelBase& model) const {
    // Stamped before the model is serialized, so the stored text carries the time too.
    model.LastSaved = Clock::UtcNow();
    return PendingRecord(GetStoredModel(model));
}

// Bytes is a function that owns its record and serializer. The record becomes text only when the
// function is called, on the worker in the case of Write.
ProfileFolder::PendingFile ModelLocalStreamer::PendingRecord(ModelStoredData record) const {
    record.Model = _identifier;
    return {.Key = _path,
            .Bytes = [record = std::move(record),
                      serializer = _serializer] { return serializer.SerializeAsString(record); },
            .SetAsideFirst = _mustSetAside,
            .KeepsPrevious = true};
}

std::function<void(FileStorage&)> ModelLocalStreamer::PrepareWrite(ModelBase& model) const {
    // Pending runs now, while the model may be read; the returned function works from its own data
    // and needs neither the model nor the streamer.
    return [file = Pending(model)](FileStorage& storage) {
        // A write of several that was cut short would otherwise land later, over this newer file.
        if (storage.Exists(ProfileFolder::CommitFile)) ProfileFolder::FinishInterruptedWrite(storage);
        if (file.SetAsideFirst || !storage.Exists(file.Key)) ProfileFolder::SetAside(storage, file.Key);
        ProfileFolder::WriteModelFile(storage, file.Key, file.Bytes());
    };
}

void ModelLocalStreamer::Delete() {
    // Both files have to go: a previous copy left behind would be taken by the next Read as the
    // source of a lost model.
    FileStorage& storage = _folder->Blocking();
    storage.Delete(_path);
    storage.Delete(ProfileFolder::PreviousKey(_path));
}

// Goes through the stored form and back, so the copy shares no data with the model. The record has
// the current version and needs no migration, and a copy that cannot be read throws instead of
// returning null.
Shared<ModelBase> ModelLocalStreamer::Copy(const ModelBase& model) const {
    ModelStoredData record = GetStoredModel(model);
    record.Path = _path;
    Shared<ModelBase> copy = FromStoredData(_serializer.Parse(std::move(record)));
    if (!copy) throw InvalidDataException("A copy of the " + _identifier + " model cannot be read");
    return copy;
}

ModelStoredData ModelLocalStreamer::GetStoredModel(const ModelBase& model) const {
    // The version is the one the declaration gives, whatever version the model was loaded from.
    return {_currentVersion, JsonApi::Serialize(model), {}};
}

// Reports each failure itself and returns null. The version is checked before the parsing failure,
// so a record of an unknown version is reported as such even if its data is unreadable too.
Shared<ModelBase> ModelLocalStreamer::FromStoredData(const ParsedModelData& parsed) const {
    if (parsed.IsNullEntry) {
        CrashReports::Log("ProfileManager:: Null entry");
        CrashReports::LogVovezurException("ProfileManager::Failed to Deserialize",
                                          std::make_exception_ptr(InvalidDataException("The record is null.")));
        return nullptr;
    }
    const ModelStoredData& record = parsed.Record;
    const auto entry = _entries.find(record.Version);
    if (entry == _entries.end()) {
        CrashReports::Log(record.Data);
        CrashReports::LogVovezurException(
            Format("ProfileManager::Version not supported - {0} - {1}", record.Version, record.Path));
        return nullptr;
    }
    if (parsed.Failure) {
        ReportUnreadable(record, parsed.Failure);
        return nullptr;
    }
    try {
        return ToCurrentModel(parsed, *entry->second);
    } catch (...) {
        // The message of a failure to map the data may quote it.
        ReportUnreadable(record, std::make_exception_ptr(InvalidDataException("The data does not fit the model.")));
    }
    return nullptr;
}

// The data is read as the type its version had, then migrated. A stats record of version 1 becomes
// a UserStatsModelV1, then a UserStatsModel, and is marked dirty because 1 is not the current 2.
// Failures are thrown, and both callers catch them.
Shared<ModelBase> ModelLocalStreamer::ToCurrentModel(const ParsedModelData& parsed, const TypeInfo& storedType) const {
    if (parsed.Failure) std::rethrow_exception(parsed.Failure);
    const TypedValue stored = JsonApi::ReflectionDeserializeDom(storedType, parsed.Fields);
    Shared<ModelBase> model = _rules->Migrators.Migrate(stored.As<ModelBase>());
    // Makes Read write a migrated model back, so that its file is of the current version the next
    // time.
    if (parsed.Record.Version != _currentVersion) model->MarkAsDirty();
    model->WasLoaded = true;
    return model;
}

}  // namespace Brantel::Vovezur
