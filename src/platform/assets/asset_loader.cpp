/*
 * Maps each catalog kind to the function that loads it, and supplies the loaders for "asset" and
 * "text". JSON assets take one path: `ReadExtended` merges the chain of "extends", then `Fill`
 * names the object, publishes it and reads its fields. Loaders register while static objects are
 * constructed, before anything is loaded through `ForKind`.
 */
#include "platform/assets/asset_loader.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "platform/assets/asset_cache.h"
#include "platform/assets/content_reader.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

// A local static exists from its first use, so loaders in other source files can register whatever
// the order of static construction.
std::map<std::string, AssetLoader::Function, std::less<>>& Loaders() {
    static std::map<std::string, AssetLoader::Function, std::less<>> loaders;
    return loaders;
}

/// The entry's JSON, laid over that of the asset it extends.
ContentNode ReadExtended(const CatalogEntry& entry, std::vector<std::string> chain = {}) {
    ContentNode own = entry.ReadJson();
    const ContentNode* extends = own.Find("extends");
    if (!extends) return own;

    const CatalogEntry* base = Catalog::Find(extends->AsText());
    if (!base || base->Kind != entry.Kind) {
        extends->Fail(fmt::format("there is no {} \"{}\"", entry.Kind, extends->AsText()));
    }
    // The own key goes in before the check, so an asset that extends itself is caught too. If `a`
    // extends `b` and `b` extends `a`, the second level holds `a, b`, finds `a` again and reports
    // `a -> b -> a`.
    chain.push_back(entry.Key);
    if (std::ranges::find(chain, base->Key) != chain.end()) {
        extends->Fail(fmt::format("a cycle: {} -> {}", Strings::Join(chain, " -> "), base->Key));
    }
    ContentNode merged = ReadExtended(*base, chain);
    // A name belongs to one asset: the base's is dropped before the merge, while one in `own`
    // survives it.
    merged.Remove("name");
    merged.Merge(own);
    merged.Remove("extends");
    return merged;
}

void Fill(const CatalogEntry& entry, const Shared<Asset>& asset, ContentNode fields) {
    const TypedPointer object = Reflect(*asset);
    // A type that describes a "name" field of its own gets the value through the reader instead.
    if (const ContentNode* name = fields.Find("name"); name && !object.type->FindField("name")) {
        asset->SetName(name->AsText());
        fields.Remove("name");
    }
    // Must come after the name, since publishing puts the key in place of an empty one, and before
    // the read, so that assets that refer back find this instance rather than failing as a cycle.
    AssetCache::Instance().Publish(entry.Key, asset);
    ContentReader().Read(fields, object);
}

Shared<Asset> LoadConfig(const CatalogEntry& entry) {
    ContentNode fields = ReadExtended(entry);
    // "$type" wins when both are there, which leaves "type" free as an ordinary field. As the
    // fields are merged already, the class may come from the base.
    const ContentNode className = fields.At(fields.Find("$type") ? "$type" : "type");
    const TypeInfo* type = FindType(className.AsText());
    if (!type || !type->IsA(TypeOf<Asset>()) || !type->CanCreate()) {
        className.Fail(fmt::format("\"{}\" is no described asset class that can be constructed", className.AsText()));
    }
    fields.Remove(className.Key());
    const Shared<Asset> asset = type->Create().As<Asset>();
    Fill(entry, asset, std::move(fields));
    return asset;
}

Shared<Asset> LoadText(const CatalogEntry& entry) {
    return MakeShared<TextAsset>(entry.ReadBytes());
}

const AssetLoader kConfigLoader("asset", &LoadConfig);
const AssetLoader kTextLoader("text", &LoadText);

}  // namespace

AssetLoader::AssetLoader(std::string_view kind, Function load) {
    // `emplace` keeps the first claim. For a loader at namespace scope the throw ends the program
    // at startup.
    if (!Loaders().emplace(kind, load).second) {
        throw InvalidOperationException(fmt::format("Two loaders claim the kind \"{}\".", kind));
    }
}

AssetLoader::Function AssetLoader::ForKind(std::string_view kind) {
    const auto found = Loaders().find(kind);
    return found == Loaders().end() ? nullptr : found->second;
}

void ReadDescribedAsset(const CatalogEntry& entry, const Shared<Asset>& asset) {
    Fill(entry, asset, ReadExtended(entry));
}

}  // namespace Brantel
