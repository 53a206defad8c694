#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "platform/base/ordered_map.h"
#include "platform/base/task.h"
#include "profile/models/model_declaration.h"
#include "profile/storage/profile_folder.h"
#include "profile/storage/profile_serializer.h"

namespace Brantel::Vovezur {

/// Owns the file of one model type, and reads every format version that the type still supports.
class ModelLocalStreamer : public Object {
public:
    /// Registers the declaration's rules.
    ModelLocalStreamer(const ModelDeclarationBase& declaration, std::string path, Shared<ProfileFolder> folder,
                       ProfileSerializer serializer, Shared<ProfileRules> rules);

    /// Gives null if there is no usable file; one that cannot be used is reported and set aside. A model of an older
    /// version is written back at once, or else stays dirty.
    Task<Shared<ModelBase>> Read(CancellationToken token);
    /// Writes the model as it is now. It then counts as saved, but for later changes.
    Task<> Write(Shared<ModelBase> model, CancellationToken token);
    /// The same, before it returns.
    void WriteNow(ModelBase& model);
    /// Stamps the model, and gives its file for a write of several together (`ProfileFolder::WriteTogether`).
    ProfileFolder::PendingFile Pending(ModelBase& model) const;
    /// Once the file of `Pending` is down: the model counts as saved as it was at `revision`.
    void MarkWritten(ModelBase& model, uint64_t revision);
    /// Keeps whatever file there is out of the way of later writes.
    Task<> SetAside();
    void Delete();

    /// With plain data.
    ModelStoredData GetStoredModel(const ModelBase& model) const;
    /// The current model; null, after a report, if the record cannot be read.
    Shared<ModelBase> FromStoredData(const ParsedModelData& parsed) const;
    int CurrentVersion() const { return _currentVersion; }

private:
    /// Stamps the model, and returns the job that writes its snapshot.
    std::function<void(FileStorage&)> PrepareWrite(ModelBase& model) const;
    Shared<ModelBase> ToCurrentModel(const ParsedModelData& parsed, const TypeInfo& storedType) const;

    int _currentVersion;
    StoredModelTypes _entries;
    std::string _path;
    Shared<ProfileFolder> _folder;
    ProfileSerializer _serializer;
    Shared<ProfileRules> _rules;
    /// A file that could be neither read nor moved is still in the way.
    bool _mustSetAside = false;
};

/// By model type.
using ModelStreamers = OrderedMap<std::type_index, Shared<ModelLocalStreamer>>;

}  // namespace Brantel::Vovezur
