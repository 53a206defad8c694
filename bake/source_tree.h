#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/palette.h"

namespace Brantel::Bake {

enum class SourceKind {
    Unknown,
    Ignored,
    Packaged,
    Settings,
    Document,
    DocumentSet,
    Strings,
    GameData,
    ClientManifest,
    Typefaces,
    Palette,
    Include,
    Drawing,
    Sheet,
    SharedDrawing,
    Picture,
    ModelRecipe,
    SoundRecipe,
    VideoRecipe,
    Verbatim,
};

/// Where a packaged file goes that belongs beside the output folder, in the application's data folder.
inline constexpr std::string_view kBesideOutput = "../";

/// A file of the content folder, and what its name says about it.
struct SourceFile {
    /// Relative to the content folder.
    std::string path;
    SourceKind kind = SourceKind::Unknown;
    /// The asset key that the name gives.
    std::string key;
    /// The catalog kind; for texts the language, for game data the section, for a packaged file its destination.
    std::string detail;

    static SourceFile Classify(const std::string& path);

    bool IsForTests() const { return path.starts_with("testing/"); }
};

/// The content folder: its files in path order, and the palette that they share.
class SourceTree {
public:
    explicit SourceTree(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }
    const std::vector<SourceFile>& Files() const { return _files; }
    const Palette& Colors() const { return _palette; }
    const std::string& PaletteHash() const { return _paletteHash; }

    std::vector<SourceFile> FilesOfKind(SourceKind kind) const;

private:
    void LoadPalette(const std::string& path);

    std::filesystem::path _root;
    std::vector<SourceFile> _files;
    Palette _palette;
    std::string _paletteHash;
};

/// Reads sources for one job and remembers which, so that the job is redone when one of them changes.
class SourceReader {
public:
    explicit SourceReader(const SourceTree& tree) : _tree(tree) {}

    const SourceTree& Tree() const { return _tree; }
    std::string Read(const std::string& path);

    /// The SHA-1 of every file read, by path.
    const std::map<std::string, std::string>& Hashes() const { return _hashes; }

private:
    const SourceTree& _tree;
    std::map<std::string, std::string> _hashes;
};

}  // namespace Brantel::Bake
