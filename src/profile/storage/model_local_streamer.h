#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/base/ordered_map.h"
#include "platform/base/task.h"
#include "profile/models/model_declaration.h"
#include "profile/storage/profile_folder.h"
#include "profile/storage/profile_serializer.h"

namespace Brantel::Vovezur {

/// How a read found a model's file, when it was not simply whole.
struct ModelRestoration {
    enum class Source { PreviousCopy, Cloud, Nothing };

    std::type_index Type;
    std::string Identifier;
    /// What was wrong with the file, in words that hold nothing of the player's data.
    std::string Problem;
    Source From = Source::Nothing;
    /// When the restored copy was written; unset if nothing was restored.
    DateTime LastSaved;
    /// Set when nothing could be restored: the failure as it is reported.
    std::exception_ptr Failure;

    /// The warning that tells the player's log of it.
    std::string Describe() const;
    /// "its previous copy", "the cloud save" or "nothing".
    std::string_view SourceName() const;
};

/// Owns the file of one model type, and reads every format version that the type still supports. Each file carries a
/// check and the model's identifier, and each write that reads back whole is kept as the file's previous generation,
/// so that a damaged file, or another model's, gives way to the last one that was whole. With the file alone, a write
/// cut short or a flipped bit would either read as the model's defaults, which the next save writes over the file, or,
/// where the damage still parses, as other numbers than the player's: coins, items or progress lost or changed for
/// good. The check tells such damage from a whole file; the previous copy gives back what was lost.
class ModelLocalStreamer : public Object {
public:
    /// Registers the declaration's rules.
    ModelLocalStreamer(const ModelDeclarationBase& declaration, std::string identifier, std::string path,
                       Shared<ProfileFolder> folder, ProfileSerializer serializer, Shared<ProfileRules> rules);

    /// Gives null if there is no usable file or previous copy. A file that cannot be used is set aside, and replaced by
    /// its previous copy when that is whole; `TakeRestoration` then tells of it, for the caller to report. A model of
    /// an older version is written back at once, or else stays dirty.
    Task<Shared<ModelBase>> Read(CancellationToken token);
    /// What the last `Read` restored or lost, once.
    std::optional<ModelRestoration> TakeRestoration() { return std::exchange(_restoration, std::nullopt); }
    /// A fresh model of the current type with the same saved fields; it counts as loaded.
    Shared<ModelBase> Copy(const ModelBase& model) const;
    std::string_view Identifier() const { return _identifier; }
    const std::string& Path() const { return _path; }
    /// Writes the model as it is now. It then counts as saved, but for later changes.
    Task<> Write(Shared<ModelBase> model, CancellationToken token);
    /// The same, before it returns.
    void WriteNow(ModelBase& model);
    /// Stamps the model, and gives its file for a write of several together (`ProfileFolder::WriteTogether`).
    ProfileFolder::PendingFile Pending(ModelBase& model) const;
    /// Once the file of `Pending` is down: the model counts as saved as it was at `revision`.
    void MarkWritten(ModelBase& model, uint64_t revision);
    void Delete();

    /// With plain data.
    ModelStoredData GetStoredModel(const ModelBase& model) const;
    /// The current model; null, after a report, if the record cannot be read.
    Shared<ModelBase> FromStoredData(const ParsedModelData& parsed) const;
    int CurrentVersion() const { return _currentVersion; }

    /// A record in the cloud's form as this model's file, for a write of several together.
    ProfileFolder::PendingFile PendingRecord(ModelStoredData record) const;

private:
    /// Stamps the model, and returns the job that writes its snapshot.
    std::function<void(FileStorage&)> PrepareWrite(ModelBase& model) const;
    Shared<ModelBase> ToCurrentModel(const ParsedModelData& parsed, const TypeInfo& storedType) const;
    /// Null, with `problem` set, if the record does not make a model.
    Shared<ModelBase> TryToConvert(const ParsedModelData& parsed, std::string& problem,
                                   std::exception_ptr& failure) const;

    int _currentVersion;
    StoredModelTypes _entries;
    std::string _identifier;
    std::string _path;
    Shared<ProfileFolder> _folder;
    ProfileSerializer _serializer;
    Shared<ProfileRules> _rules;
    /// A file that could be neither read nor moved is still in the way.
    bool _mustSetAside = false;
    std::optional<ModelRestoration> _restoration;
};

/// By model type.
using ModelStreamers = OrderedMap<std::type_index, Shared<ModelLocalStreamer>>;

}  // namespace Brantel::Vovezur
