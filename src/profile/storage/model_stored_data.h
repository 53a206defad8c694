#pragma once

#include <exception>
#include <string>

#include "platform/base/shared.h"

namespace Brantel {
class JsonDict;
}

namespace Brantel::Vovezur {

/// One model as its file, or the cloud save, holds it.
struct ModelStoredData {
    bool IsPlain() const { return Data.starts_with('{') && Data.ends_with('}'); }

    int Version = 0;
    /// The model's JSON, plain or encrypted.
    std::string Data;
    /// The file that it came from, for messages. It is not stored.
    std::string Path;
    /// In a model's file: the identifier of the model that it holds, and a tag over that, the version and the data as
    /// they are stored, so that damage and a file in the wrong place are found before the data is read. Files of
    /// earlier builds, and the cloud's records, have neither; builds that know neither pass over them.
    std::string Model;
    std::string Check;
};

/// A model's record beside the model's identifier, as the cloud's map pairs them.
struct ModelStoredDataContainer {
    std::string Identifier;
    ModelStoredData Data;
};

/// A record with its data decrypted and parsed, which is as far as a worker may take it.
struct ParsedModelData {
    ModelStoredData Record;
    /// One of these two is set.
    Shared<JsonDict> Fields;
    std::exception_ptr Failure;
    /// The cloud's map held null for the model, where a record belongs.
    bool IsNullEntry = false;
};

}  // namespace Brantel::Vovezur
