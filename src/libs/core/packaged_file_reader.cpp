/*
 * Resolves paths against a root folder and reads the files from the packaged assets. The stream
 * and text readers are built on the virtual `ReadBytes`, so an implementation supplies only the
 * bytes, and a stream is opened over a file already read whole.
 */
#include "libs/core/packaged_file_reader.h"

#include <algorithm>
#include <sstream>

#include "libs/core/storage/convert.h"
#include "platform/assets/packaged_files.h"
#include "platform/base/errors.h"

namespace Brantel {
namespace {

std::string WithoutLeadingSlashes(std::string path) {
    // A path of nothing but slashes gives `npos`, which `min` cuts to the length, so the result is
    // empty: "//a/b" becomes "a/b" and "//" becomes "".
    return path.erase(0, std::min(path.find_first_not_of('/'), path.size()));
}

}  // namespace

std::unique_ptr<std::istream> IPackagedFileReader::ReadStream(std::string_view path) const {
    return Convert::ToStream(ReadBytes(path));
}

std::string IPackagedFileReader::ReadString(std::string_view path) const {
    return Convert::ToString(ReadBytes(path));
}

std::shared_ptr<PackagedFileReader> PackagedFileReader::MakeScoped(std::string root) {
    return std::make_shared<PackagedFileReader>(std::move(root));
}

std::string PackagedFileReader::PathTo(std::string_view path) const {
    if (path.empty()) return Root;
    // The leading slash is kept here, so a reader scoped to such a path has a root beginning with
    // "/"; it is stripped only when the file is looked up.
    if (Root.empty() || path.starts_with('/')) return std::string(path);
    const bool endsWithSeparator = Root.ends_with('/') || Root.ends_with('\\');
    // Root "settings" or "settings/" with "ui.json" gives "settings/ui.json" either way.
    return Root + (endsWithSeparator ? "" : "/") + std::string(path);
}

std::shared_ptr<PackagedFileReader> PackagedFileReader::ScopeTo(std::string_view path) const {
    // Scopes add up: "b" within a reader rooted at "a" gives root "a/b".
    return MakeScoped(PathTo(path));
}

bool PackagedFileReader::FileExists(std::string_view path) const {
    return PackagedFiles().Exists(WithoutLeadingSlashes(PathTo(path)));
}

std::string PackagedFileReader::ReadBytes(std::string_view path) const {
    const std::string fullPath = PathTo(path);
    // Reached only when both the root and the path are empty, as an empty path alone stands for
    // the root.
    if (fullPath.empty()) throw ArgumentException("The path of a packaged file cannot be empty.");
    return PackagedFiles().Read(WithoutLeadingSlashes(fullPath));
}

}  // namespace Brantel
