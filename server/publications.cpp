/*
 * Lists the publications of a content folder and reads their files from disk at each call.
 * `GamedataKey` hashes the text that `GamedataManifest` reads, so a changed manifest has a new key
 * at the next call.
 */
#include "server/publications.h"

#include <algorithm>

#include "libs/core/crypt/digests.h"
#include "platform/assets/files.h"
#include "platform/base/text.h"
#include "server/service.h"

namespace Brantel::Server {

std::vector<Publication> Publication::All(const std::filesystem::path& contentFolder) {
    std::vector<Publication> all = {{.folder = contentFolder / "daraver"}};
    std::error_code noVariants;
    // With an error code, a missing "variants" folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(all.front().folder / "variants", noVariants)) {
        all.push_back({entry.path().filename().string(), entry.path()});
    }
    std::erase_if(all, [](const Publication& candidate) { return !exists(candidate.folder / "client/manifest.json"); });
    // The plain one's empty variant sorts ahead of every name.
    std::ranges::sort(all, {}, &Publication::variant);
    return all;
}

std::string Publication::ClientManifest() const {
    return Files::Read(folder / "client/manifest.json");
}

std::string Publication::GamedataManifest() const {
    return Files::Read(folder / "gamedata/manifest.json");
}

std::string Publication::GamedataKey() const {
    return Strings::ToHex(Crypt::Sha1(GamedataManifest()));
}

HttpResponse FileReply(const std::filesystem::path& folder, const std::string& name) {
    std::error_code unreadable;
    if (!IsPlainName(name) || !is_regular_file(folder / name, unreadable))
        return ErrorReply(404, "There is no such file");
    return {.body = Files::Read(folder / name)};
}

bool IsPlainName(std::string_view name) {
    // The length of 2 keeps the NUL in the set, where the literal alone would end after "/". The
    // test for a leading dot rules out "." and "..".
    constexpr std::string_view kForbidden("/\0", 2);
    return !name.empty() && !name.starts_with('.') && name.find_first_of(kForbidden) == std::string_view::npos;
}

}  // namespace Brantel::Server
