/*
 * Plans the jobs of a bake and makes the outputs of each. PlanJobs gives most files a job of their
 * own, which BakeFile sends to the right builder by kind, while texts are gathered by language and
 * game data into one job. MakeAsset turns a builder's bytes into an output with its path, key and
 * catalog entry. A job's signature covers what its recorded inputs cannot show, such as a file
 * that was added.
 */
#include "bake/job.h"

#include <nlohmann/json.hpp>

#include "bake/bake_error.h"
#include "bake/documents.h"
#include "bake/model/gltf_writer.h"
#include "bake/model/model_builder.h"
#include "bake/sound/sound_builder.h"
#include "bake/sprite/sprite_sheet.h"
#include "bake/text.h"
#include "bake/video/video_builder.h"

namespace Brantel::Bake {
namespace {

// Includes the dot, as MakeAsset expects.
std::string Extension(const SourceFile& file) {
    return std::filesystem::path(file.path).extension();
}

// One recipe may build several models. The names of meshes and clips go into the catalog entry,
// where they can be read without opening the model.
Outputs BakeModels(const SourceFile& file, SourceReader& reader) {
    Outputs outputs;
    for (const Model& model : BuildModels(file, reader)) {
        Json details = {{"meshes", Json::array()}, {"clips", Json::array()}, {"triangles", model.TriangleCount()}};
        for (const Mesh& mesh : model.meshes)
            details["meshes"].push_back(mesh.name);
        for (const Clip& clip : model.clips)
            details["clips"].push_back(clip.name);
        outputs.push_back(MakeAsset(file, model.name, ".glb", WriteGltf(model), details));
    }
    return outputs;
}

Outputs BakeSounds(const SourceFile& file, SourceReader& reader) {
    Outputs outputs;
    for (const Sound& sound : BuildSounds(file, reader)) {
        // The cast comes before the division, which would otherwise drop the fraction of a second.
        Json details = {{"seconds", static_cast<double>(sound.samples.size()) / kSampleRate}, {"loop", sound.loop}};
        // So that the checks of every baked sound's level know a silence that was meant from one that slipped.
        if (sound.silent) details["silent"] = true;
        outputs.push_back(MakeAsset(file, sound.name, ".wav", WriteWave(sound.samples), details));
    }
    return outputs;
}

Outputs BakeSprites(const SourceFile& file, SourceReader& reader) {
    Outputs outputs;
    for (const Sprite& sprite : DrawSprites(file, reader)) {
        Json details = {{"width", sprite.image.Width()}, {"height", sprite.image.Height()}};
        if (sprite.border) details["border"] = *sprite.border;
        outputs.push_back(MakeAsset(file, sprite.name, ".png", sprite.image.EncodePng(), details));
    }
    return outputs;
}

Outputs BakeVideo(const SourceFile& file, SourceReader& reader) {
    return {MakeAsset(file, file.key, ".ogv", BuildVideo(file, reader))};
}

Outputs BakePicture(const SourceFile& file, SourceReader& reader) {
    const std::string bytes = reader.Read(file.path);
    // Decoded for its size only; the asset keeps the source's bytes.
    const Image image = Image::Decode(bytes);
    return {MakeAsset(file, file.key, Extension(file), bytes, {{"width", image.Width()}, {"height", image.Height()}})};
}

Outputs BakeFile(const SourceFile& file, SourceReader& reader) {
    switch (file.kind) {
        case SourceKind::Packaged:
            // Without a key, so the file gets no catalog entry. Here and for settings the detail
            // is the output path.
            return {{file.detail, reader.Read(file.path)}};
        case SourceKind::Settings:
            return {{file.detail, ParseJson(reader.Read(file.path)).dump(2)}};
        case SourceKind::Verbatim:
            return {MakeAsset(file, file.key, Extension(file), reader.Read(file.path))};
        case SourceKind::Document:
        case SourceKind::DocumentSet:
            return BakeDocuments(file, reader);
        case SourceKind::Typefaces:
            return BakeTypefaces(file, reader);
        case SourceKind::Drawing:
        case SourceKind::Sheet:
            return BakeSprites(file, reader);
        case SourceKind::Picture:
            return BakePicture(file, reader);
        case SourceKind::ModelRecipe:
            return BakeModels(file, reader);
        case SourceKind::SoundRecipe:
            return BakeSounds(file, reader);
        case SourceKind::VideoRecipe:
            return BakeVideo(file, reader);
        case SourceKind::Strings:
        case SourceKind::GameData:
        case SourceKind::ClientManifest:
            // PlanJobs gathers these kinds from other content into joint jobs, so only test files
            // get here.
            throw BakeError("test content may not add texts or game data");
        case SourceKind::Unknown:
            throw BakeError("unknown kind of file; docs/content.md lists the suffixes");
        default:
            // Kinds without a case, such as shared drawings, make nothing by themselves. The baker
            // keeps their empty record but does not list them as baked.
            return {};
    }
}

// Goes into signatures, so that adding, removing or renaming a file redoes the job. Changed
// content is noticed through the input hashes instead.
std::string ListPaths(const std::vector<SourceFile>& files) {
    std::string paths;
    for (const SourceFile& file : files)
        paths += file.path + '\n';
    return paths;
}

}  // namespace

Output MakeAsset(const SourceFile& source, const std::string& key, std::string_view extension, std::string bytes,
                 const Json& details) {
    // The key becomes part of a path, and ".." could lead out of the assets folder.
    if (key.empty() || key.find("..") != key.npos || key.find_first_of("{}#") != key.npos) {
        throw BakeError(fmt::format("\"{}\" cannot be a key", key));
    }
    // Keys are in lower case: "UI/Door" as a .png gives the key ui/door and the file
    // assets/ui/door.png. Two keys that differ only in case therefore clash.
    Output output{.bytes = std::move(bytes), .key = LowerCase(key)};
    output.path = fmt::format("assets/{}{}", output.key, extension);
    Json entry = {{"kind", source.detail}, {"file", output.path}, {"source", source.path}};
    // A detail of the same name replaces one of the three members above.
    entry.update(details);
    if (source.IsForTests()) entry["test"] = true;
    output.entry = entry.dump();
    return output;
}

Output MakeAsset(const SourceFile& source, const std::string& key, std::string_view extension, std::string bytes) {
    return MakeAsset(source, key, extension, std::move(bytes), Json::object());
}

// Job names serve as the keys of the baker's records, so they must differ from each other and stay
// the same between runs.
std::vector<Job> PlanJobs(const SourceTree& tree, bool shipping) {
    // What can change the look of a file without a change in the file itself: the palette, and
    // which shared drawings there are.
    const std::string look = tree.PaletteHash() + ListPaths(tree.FilesOfKind(SourceKind::SharedDrawing));
    std::vector<Job> jobs;
    std::map<std::string, std::vector<SourceFile>> languages;
    std::vector<SourceFile> gameData;
    for (const SourceFile& file : tree.Files()) {
        const bool isGameData = file.kind == SourceKind::GameData || file.kind == SourceKind::ClientManifest;
        // Test content is left out when shipping. Otherwise each test file gets a job of its own,
        // even for texts, which BakeFile then refuses.
        if (file.IsForTests() && shipping) continue;
        if (!file.IsForTests() && file.kind == SourceKind::Strings) {
            // The code is put in lower case first, so files marked EN and en share one table.
            languages[LowerCase(file.detail)].push_back(file);
        } else if (!file.IsForTests() && isGameData) {
            gameData.push_back(file);
        } else {
            // Sounds leave out `look`, so a new colour does not redo them.
            const std::string signature = file.kind == SourceKind::SoundRecipe ? "" : look;
            // bind_front stores copies of its arguments, so a job stays valid after the local
            // lists here are gone.
            jobs.push_back({file.path, signature, std::bind_front(BakeFile, file)});
        }
    }
    const auto english = languages.find("en");
    for (const auto& [code, files] : languages) {
        // English needs no fallback, and without English files there is none to give.
        const bool isEnglish = english == languages.end() || code == "en";
        const std::vector<SourceFile> fallback = isEnglish ? std::vector<SourceFile>() : english->second;
        // The fallback's paths count too: a new English file redoes the tables of the other
        // languages.
        jobs.push_back({"texts in " + code, look + ListPaths(files) + ListPaths(fallback),
                        std::bind_front(BakeStrings, code, files, fallback)});
    }
    // Without game data there is no job, and so no demand for a client manifest.
    if (!gameData.empty()) {
        jobs.push_back({"game data", look + ListPaths(gameData), std::bind_front(BakeGameData, gameData)});
    }
    return jobs;
}

}  // namespace Brantel::Bake
