/*
 * Turns JSON sources into outputs: single documents and sets, language tables, game data with its
 * manifests, and links to installed typefaces. Files are read through ReadJson, which resolves
 * palette colours and names the file in its errors. Game data shares are merged by section first,
 * because each manifest carries hashes of what was written before it. The reads go through the
 * job's SourceReader, whose hashes the baker keeps to tell when a job is out of date.
 */
#include "bake/documents.h"

#include <nlohmann/json.hpp>

#include "bake/bake_error.h"
#include "bake/dated_content.h"
#include "bake/files.h"
#include "bake/text.h"

namespace Brantel::Bake {
namespace {

// Relative to the output folder; the sections and both manifests go below it.
constexpr std::string_view kServiceFolder = "daraver";
/// The detail of `x.dated.gamedata.json`, which is a recipe of shares of other sections.
constexpr std::string_view kDatedRecipe = "dated";

/// Only a whole text or a tag is taken for a colour, since prose may hold "#gold" as well.
void ResolveColors(Json& value, const Palette& palette) {
    // Visits the values alone, so a member name that looks like a colour is left as it is.
    if (value.is_structured()) {
        for (Json& child : value)
            ResolveColors(child, palette);
    } else if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        std::string_view rest = text;
        // `rest` must be empty after the colour is taken, which means that the text held nothing
        // else. "=#" finds a colour inside a tag.
        if ((palette.Take(rest) && rest.empty()) || text.find("=#") != text.npos) text = palette.Resolve(text);
    }
}

Json ReadJson(const SourceFile& file, SourceReader& reader) {
    return Blaming(file.path, [&] {
        Json document = ParseJson(reader.Read(file.path));
        ResolveColors(document, reader.Tree().Colors());
        return document;
    });
}

Json ReadObject(const SourceFile& file, SourceReader& reader) {
    Json document = ReadJson(file, reader);
    if (!document.is_object()) throw BakeError(file.path, "must hold a JSON object");
    return document;
}

// Adds one file's share to what earlier files gave. A missing or null value takes the addition,
// objects merge member by member, lists are joined in file order, and other values must be equal.
// So {"a": [1]} and {"a": [2], "b": 3} give {"a": [1, 2], "b": 3}. `field` grows into a path such
// as manifest.version for the error, to which the caller's Blaming adds the file.
void Merge(Json& into, const Json& addition, const std::string& field) {
    if (into.is_null()) {
        into = addition;
    } else if (into.is_object() && addition.is_object()) {
        for (const auto& [name, value] : addition.items())
            Merge(into[name], value, field + '.' + name);
    } else if (into.is_array() && addition.is_array()) {
        into.insert(into.end(), addition.begin(), addition.end());
    } else if (into != addition) {
        throw BakeError(fmt::format("{} already has another value from an earlier file", field));
    }
}

Json ReadClientManifest(const std::vector<SourceFile>& files, SourceReader& reader) {
    Json manifest;
    for (const SourceFile& file : files) {
        if (file.kind != SourceKind::ClientManifest) continue;
        Blaming(file.path, [&] { Merge(manifest, ReadObject(file, reader), "manifest"); });
    }
    for (const char* member : {"game", "version"}) {
        // Without any client manifest `manifest` is null; indexing turns it into an object with a
        // null member, so this reports the lack.
        if (!manifest[member].is_string())
            throw BakeError(fmt::format("client.manifest.json must give \"{}\"", member));
    }
    return manifest;
}

}  // namespace

Outputs BakeDocuments(const SourceFile& file, SourceReader& reader) {
    if (file.kind == SourceKind::Document) return {MakeAsset(file, file.key, ".json", ReadJson(file, reader).dump())};
    const Json documents = ReadObject(file, reader);
    Outputs outputs;
    // Each member of a set becomes an asset of its own, with the member's name as its key.
    for (const auto& [key, document] : documents.items()) {
        outputs.push_back(MakeAsset(file, key, ".json", document.dump()));
    }
    return outputs;
}

Outputs BakeStrings(const std::string& language, const std::vector<SourceFile>& files,
                    const std::vector<SourceFile>& english, SourceReader& reader) {
    std::map<std::string, std::string> origins;
    Json table = Json::object();
    for (const SourceFile& file : files) {
        const Json texts = ReadObject(file, reader);
        for (const auto& [key, text] : texts.items()) {
            if (!text.is_string()) throw BakeError(file.path, fmt::format("{} must be a text", key));
            // A key may come from one file of the language only, and the error names the file that
            // had it first.
            if (const auto [origin, isNew] = origins.emplace(key, file.path); !isNew) {
                throw BakeError(file.path, fmt::format("{} is already defined in {}", key, origin->second));
            }
            table[key] = text;
        }
    }
    // A text that is not translated yet reads in English rather than as nothing.
    for (const SourceFile& file : english) {
        const Json texts = ReadObject(file, reader);
        for (const auto& [key, text] : texts.items()) {
            // English never replaces a translation. For the English table itself PlanJobs passes
            // an empty list.
            if (!table.contains(key)) table[key] = text;
        }
    }
    // Stands in for the many files in the catalog entry, whose source is then a pattern such as
    // *.de.strings.json.
    const SourceFile merged{.path = fmt::format("*.{}.strings.json", language), .detail = "text"};
    return {MakeAsset(merged, "localization_strings_" + language, ".json", table.dump())};
}

Outputs BakeGameData(const std::vector<SourceFile>& files, SourceReader& reader) {
    std::map<std::string, Json> sections;
    for (const SourceFile& file : files) {
        if (file.kind != SourceKind::GameData) continue;
        Blaming(file.path, [&] {
            // For a plain share the detail is the name of the section. A dated recipe can add to
            // several sections, so each of its shares is merged under its own name.
            if (file.detail != kDatedRecipe) return Merge(sections[file.detail], ReadJson(file, reader), file.detail);
            for (const auto& [name, share] : ExpandDatedContent(ReadJson(file, reader)))
                Merge(sections[name], share, name);
        });
    }

    Json client = ReadClientManifest(files, reader);
    Json manifest = {{"game", client["game"]}, {"version", client["version"]}, {"objects", Json::object()}};
    Outputs outputs;
    // The order matters from here on: the sections are hashed into the game data manifest, and
    // that manifest into the client's. A change in one section thereby changes both manifests.
    for (const auto& [name, section] : sections) {
        const std::string filename = LowerCase(name) + ".json";
        outputs.push_back({fmt::format("{}/gamedata/{}", kServiceFolder, filename), section.dump()});
        // The manifest keeps the section's own spelling as the name, while the file name is in
        // lower case.
        manifest["objects"][name] = {{"filename", filename}, {"key", Sha1(outputs.back().bytes)}};
    }
    outputs.push_back({fmt::format("{}/gamedata/manifest.json", kServiceFolder), manifest.dump(2)});
    client["gamedata"] = Sha1(outputs.back().bytes);
    outputs.push_back({fmt::format("{}/client/manifest.json", kServiceFolder), client.dump(2)});
    return outputs;
}

Outputs BakeTypefaces(const SourceFile& file, SourceReader& reader) {
    const Json typefaces = ReadObject(file, reader);
    Outputs outputs;
    for (const auto& [key, value] : typefaces.items()) {
        const std::filesystem::path installed = value.get<std::string>();
        // Checked here because a link can be created to a target that does not exist.
        if (!exists(installed)) {
            throw BakeError(fmt::format("{}: {} is missing; install packages.txt", key, installed.string()));
        }
        outputs.push_back(MakeAsset(file, key, installed.extension().string(), ""));
        // With a link target set, the baker links the installed font instead of writing the empty
        // bytes.
        outputs.back().linkTarget = installed;
    }
    return outputs;
}

// The first file that holds the key wins. The files are read through `reader`, so a job that asks
// for a typeface also depends on the typeface files it looked through.
std::string FindTypeface(const std::string& key, SourceReader& reader) {
    for (const SourceFile& file : reader.Tree().FilesOfKind(SourceKind::Typefaces)) {
        if (const Json typefaces = ReadObject(file, reader); typefaces.contains(key)) return typefaces[key];
    }
    throw BakeError(fmt::format("unknown typeface {}", key));
}

}  // namespace Brantel::Bake
