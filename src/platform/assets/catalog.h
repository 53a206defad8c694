#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/content_node.h"

namespace Brantel {

/// What the catalog says of one asset.
struct CatalogEntry {
    std::string Key;
    std::string Kind;
    /// The file that it was baked from, for messages.
    std::string Source;
    /// As text rather than a path, which would hold each of its parts again: some 500 bytes for each of thousands.
    std::string File;
    /// Stands in for the file when set.
    std::optional<std::string> Bytes;
    /// The whole entry, with the members that are special to its kind; in the packaged catalog, only those.
    ContentNode Details;

    /// From a member of a catalog's "assets". The caller says where the file is.
    static CatalogEntry FromJson(const ContentNode& details);

    std::string ReadBytes() const;
    ContentNode ReadJson() const;
};

/// The list of all assets: the packaged `catalog.json`, read on first use, and whatever was added since.
class Catalog {
public:
    /// By lower-case key.
    using Entries = std::map<std::string, CatalogEntry, std::less<>>;

    static const Entries& All();
    /// Ignores case.
    static const CatalogEntry* Find(std::string_view key);

    /// Adds an entry, or replaces the one of that key. An asset that is already loaded stays as it is.
    static void Add(CatalogEntry entry);
    /// Adds an asset whose file is given here, which suits tests.
    static void AddInline(std::string_view key, std::string_view kind, std::string bytes);
    static void Remove(std::string_view key);
    /// Forgets everything; the next use reads the packaged catalog again.
    static void Reset();
};

}  // namespace Brantel
