/*
 * Reads, writes, links, lists and hashes files for the rest of the baker. Writing and linking both
 * prepare a draft beside the target and rename it into place, so a failure leaves the old file
 * untouched.
 */
#include "bake/files.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>

#include <openssl/sha.h>
#include <unistd.h>

#include "bake/bake_error.h"

namespace Brantel::Bake {

namespace fs = std::filesystem;

namespace {

// The draft lies in the target's folder, since a rename replaces in one step only within one file
// system. The thread id keeps two threads apart that write the same path. `absolute` gives a bare
// file name a parent folder to create.
fs::path PrepareDraft(const fs::path& path) {
    fs::create_directories(fs::absolute(path).parent_path());
    return fmt::format("{}.{}.draft", path.string(), gettid());
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw BakeError(fmt::format("cannot read {}", path.string()));
    std::string bytes(fs::file_size(path), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    const fs::path draft = PrepareDraft(path);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    // Checked after `close`, because buffered bytes may fail only when they are flushed.
    if (!stream) throw BakeError(fmt::format("cannot write {}", path.string()));
    fs::rename(draft, path);
}

void LinkFile(const fs::path& path, const fs::path& target) {
    const fs::path draft = PrepareDraft(path);
    // A link cannot be created over an existing file, but the rename can replace one.
    fs::create_symlink(target, draft);
    fs::rename(draft, path);
}

std::vector<std::string> ListFiles(const fs::path& root) {
    std::vector<std::string> paths;
    if (!fs::is_directory(root)) return paths;
    // The added separator makes "out" four characters long, so "out/assets/a.png" yields
    // "assets/a.png".
    const size_t prefixLength = (root / "").string().size();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_directory() && !entry.path().filename().string().starts_with('.')) {
            paths.push_back(entry.path().string().substr(prefixLength));
        }
    }
    // Folders are walked in no fixed order, and stamps depend on the order.
    std::ranges::sort(paths);
    return paths;
}

std::string Sha1(std::string_view bytes) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    std::string text;
    for (const unsigned char byte : digest)
        text += fmt::format("{:02x}", byte);
    return text;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "bake-XXXXXX").string();
    // mkdtemp writes the chosen name into `pattern` itself.
    if (!mkdtemp(pattern.data())) throw BakeError("cannot create a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error instead of throwing, as a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace Brantel::Bake
