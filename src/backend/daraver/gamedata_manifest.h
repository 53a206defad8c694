#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Daraver {

/// Names a game-data set. The default one is empty and names none.
struct GamedataIdentifier {
    /// A new identifier of two empty texts.
    static GamedataIdentifier Empty() { return {}; }
    /// Absent, or of two empty texts.
    static bool IsNullOrEmpty(const std::optional<GamedataIdentifier>& identifier) {
        return !identifier || identifier->IsEmpty();
    }

    bool IsEmpty() const { return Game.empty() && Key.empty(); }
    std::string ToString() const { return Game + '/' + Key; }
    bool operator==(const GamedataIdentifier&) const = default;

    std::string Game;
    /// The SHA-1 of the set's manifest, or a reference name that is yet to be resolved.
    std::string Key;
};

struct GamedataObjectIdentifier {
    /// An object of that set, which gives the game and the set's key.
    static GamedataObjectIdentifier Of(const GamedataIdentifier& set, std::string name, std::string file,
                                       std::string hash) {
        return {set.Game, set.Key, std::move(name), std::move(file), std::move(hash)};
    }

    std::string ToString() const { return File + '@' + Hash; }
    bool operator==(const GamedataObjectIdentifier&) const = default;

    std::string Game;
    std::string Set;
    std::string Name;
    std::string File;
    std::string Hash;
};

struct GamedataManifestObject {
    std::string ToString() const { return Filename + '/' + Key; }
    bool operator==(const GamedataManifestObject&) const = default;

    std::string Filename;
    /// The object's SHA-1.
    std::string Key;
};

/// Lists the objects of a set.
struct GamedataManifest {
    using ObjectMap = OrderedMap<std::string, GamedataManifestObject>;

    const std::string& Variant() const { return RawVariant.empty() ? RawExperiment : RawVariant; }
    /// The object map is not checked: loads, pulls and prunes of a set without one fail on their own.
    bool IsValid() const { return !Game.empty() && !Version.empty(); }

    std::string Game;
    std::string Spec;
    std::string Version;
    std::string RawVariant;
    std::string RawExperiment;
    /// Absent only where the text says null.
    std::optional<ObjectMap> Objects = ObjectMap();
};

}  // namespace Brantel::Daraver
