/*
 * Lists the content folder and tells from each path alone what a file is and which key it gets.
 * Classify looks for special folders first and leaves the rest to a table of suffixes. The tree
 * classifies all files before it loads the palettes, because it finds those by their kind.
 * SourceReader then reads single files for a job and keeps the hash of each.
 */
#include "bake/source_tree.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bake/bake_error.h"
#include "bake/files.h"
#include "bake/json.h"
#include "bake/text.h"

namespace Brantel::Bake {
namespace {

struct SuffixRule {
    std::string_view suffix;
    SourceKind kind;
    /// Absent where the word before the suffix is the detail.
    const char* detail;
};

// The first match decides.
constexpr SuffixRule kSuffixRules[] = {
    {".strings.json", SourceKind::Strings, nullptr},
    {".gamedata.json", SourceKind::GameData, nullptr},
    {".set.json", SourceKind::DocumentSet, nullptr},
    {".manifest.json", SourceKind::ClientManifest, ""},
    {".typefaces.json", SourceKind::Typefaces, "typeface"},
    {".palette.json", SourceKind::Palette, ""},
    {".json", SourceKind::Document, nullptr},
    {".sheet.svg", SourceKind::Sheet, "sprite"},
    {".video.svg", SourceKind::VideoRecipe, "video"},
    {".defs.svg", SourceKind::SharedDrawing, ""},
    {".svg", SourceKind::Drawing, "sprite"},
    {".png", SourceKind::Picture, "sprite"},
    {".jpg", SourceKind::Picture, "sprite"},
    {".model", SourceKind::ModelRecipe, "model"},
    {".sound", SourceKind::SoundRecipe, "sound"},
    {".parts", SourceKind::Include, ""},
    {".voices", SourceKind::Include, ""},
    {".glb", SourceKind::Verbatim, "model"},
    {".wav", SourceKind::Verbatim, "sound"},
    {".ttf", SourceKind::Verbatim, "typeface"},
    {".otf", SourceKind::Verbatim, "typeface"},
    {".txt", SourceKind::Verbatim, "text"},
    {".md", SourceKind::Ignored, ""},
};

SourceFile ClassifyBySuffix(const std::string& path, std::string stem) {
    // Long suffixes must stand above the short ones that they end in: if `.svg` came before
    // `.sheet.svg`, `a.sheet.svg` would be a drawing with the key `a.sheet`.
    const auto rule = std::ranges::find_if(kSuffixRules, [&](const auto& it) { return stem.ends_with(it.suffix); });
    if (rule == std::end(kSuffixRules)) return {path};
    stem.resize(stem.size() - rule->suffix.size());
    // An empty detail in the table is still a fixed one; only a null pointer leads on to the word
    // before the suffix. `Tree.png` gets the key `tree` and the detail `sprite`.
    if (rule->detail) return {path, rule->kind, LowerCase(stem), rule->detail};

    // `Menu.en.strings.json` gives the key `menu` and the detail `en`. With no such word, game
    // data uses the whole stem as its section, and any other file stays Unknown.
    const size_t dot = stem.rfind('.');
    if (dot != stem.npos) return {path, rule->kind, LowerCase(stem.substr(0, dot)), stem.substr(dot + 1)};
    return rule->kind == SourceKind::GameData ? SourceFile{path, rule->kind, "", stem} : SourceFile{path};
}

}  // namespace

SourceFile SourceFile::Classify(const std::string& path) {
    constexpr std::string_view kPackaged = "/packaged/";
    // This has to be tested before the data folder that contains it: `a/appdata/packaged/x` must
    // go to `x`, not to `../packaged/x`. The leading slash means that a folder at the very top
    // does not count.
    if (const size_t at = path.find(kPackaged); at != path.npos) {
        return {path, SourceKind::Packaged, "", path.substr(at + kPackaged.size())};
    }
    // The application's data folder is the one that holds the packaged folder.
    constexpr std::string_view kAppData = "/appdata/";
    if (const size_t at = path.find(kAppData); at != path.npos) {
        return {path, SourceKind::Packaged, "", std::string(kBesideOutput) + path.substr(at + kAppData.size())};
    }
    const std::string name = std::filesystem::path(path).filename();
    const std::string folder = std::filesystem::path(path).parent_path().filename();
    // A feature may itself be called "settings"; only a folder of that name inside a feature holds settings files.
    // The settings feature's own views, templates and texts (content/privacy/settings) keep their kinds.
    constexpr std::string_view kContentSuffixes[] = {".asset.json", ".template.json", ".strings.json", ".set.json"};
    const bool content =
        std::ranges::any_of(kContentSuffixes, [&](std::string_view suffix) { return name.ends_with(suffix); });
    // Two slashes mean that the folder lies inside another one: `privacy/settings/a.json` holds
    // settings, while `settings/a.json` belongs to a feature of that name.
    if (folder == "settings" && name.ends_with(".json") && !content && std::ranges::count(path, '/') > 1) {
        return {path, SourceKind::Settings, "", "settings/" + name};
    }
    SourceFile file = ClassifyBySuffix(path, name);
    // A plus in a file name stands for a slash in the key, so `kit/ui+Button.png` becomes
    // `kit/ui/button`. Only the folder right above the file is compared with `kit`.
    file.key = (folder == "kit" ? "kit/" : "") + Replace(file.key, "+", "/");
    return file;
}

SourceTree::SourceTree(std::filesystem::path root) : _root(std::move(root)) {
    if (!is_directory(_root)) throw BakeError(_root.string(), "no such folder");
    for (const std::string& path : ListFiles(_root))
        _files.push_back(SourceFile::Classify(path));
    for (const SourceFile& file : FilesOfKind(SourceKind::Palette)) {
        Blaming(file.path, [&] { LoadPalette(file.path); });
    }
}

// Returns copies, in the order of the tree.
std::vector<SourceFile> SourceTree::FilesOfKind(SourceKind kind) const {
    std::vector<SourceFile> files;
    std::ranges::copy_if(_files, std::back_inserter(files), [&](const auto& file) { return file.kind == kind; });
    return files;
}

void SourceTree::LoadPalette(const std::string& path) {
    const Json colors = ParseJson(ReadFile(_root / path));
    for (const auto& [name, color] : colors.items())
        _palette.Add(name, color.get<std::string>());
    // Chains the hashes, so the last one depends on each palette and on their order. It covers the
    // parsed colors, so blanks in the file make no difference.
    _paletteHash = Sha1(_paletteHash + colors.dump());
}

std::string SourceReader::Read(const std::string& path) {
    std::string bytes = ReadFile(_tree.Root() / path);
    // Reading a path again replaces its hash, so the latest content counts. If the read throws,
    // nothing is noted.
    _hashes[path] = Sha1(bytes);
    return bytes;
}

}  // namespace Brantel::Bake
