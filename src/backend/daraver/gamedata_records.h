#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/daraver/gamedata_manifest.h"
#include "platform/base/date_time.h"

namespace Brantel::Daraver {

struct GamedataObject {
    GamedataObjectIdentifier Identifier;
    /// Absent when the object has no content at all.
    std::optional<std::string> Bytes;
};

using GamedataObjects = std::vector<GamedataObject>;

struct GamedataSet {
    /// Resolved: its key is a hash.
    GamedataIdentifier Identifier;
    GamedataManifest Manifest;
};

/// A named pointer to a set.
struct GamedataReference {
    std::string ToString() const {
        return Reference + ' ' + Branch + '/' + Version + " (" + LastModified.ToString() + ')';
    }
    bool operator==(const GamedataReference&) const = default;

    std::string Reference;
    std::string Version;
    std::string Branch;
    DateTime LastModified;
};

struct GamedataReferenceIndex {
    std::vector<GamedataReference> References;
};

}  // namespace Brantel::Daraver
