/*
 * Owns a uniquely named folder below the system's temporary one, from construction to destruction.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/base/errors.h"

namespace Brantel::Testing {

TempFolder::TempFolder() {
    // `mkdtemp` writes the chosen name over the six X's, so `pattern` holds the real path
    // afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "vovezur-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw IOException("Cannot create " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code `remove_all` reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& relative, std::string_view bytes) const {
    // The path must be relative: joining an absolute one would drop the folder.
    const std::filesystem::path path = _path / relative;
    std::filesystem::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << bytes)) throw IOException("Cannot write " + path.string());
    return path;
}

std::string TempFolder::Read(const std::filesystem::path& relative) const {
    std::ifstream file(_path / relative, std::ios::binary);
    if (!file) throw FileNotFoundException((_path / relative).string());
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace Brantel::Testing
