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
};

/// A record with its data decrypted and parsed, which is as far as a worker may take it.
struct ParsedModelData {
    ModelStoredData Record;
    /// One of these two is set.
    Shared<JsonDict> Fields;
    std::exception_ptr Failure;
};

}  // namespace Brantel::Vovezur
