#include "platform/sdk/credential_store.h"

#include <filesystem>

#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/assets/stored_files.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Brantel::CredentialStore {
namespace {

/// Far more than any secret takes: a key is 32 bytes, a sign-in secret or session a few hundred, a provider's token a
/// few thousand. A larger file is none of ours.
constexpr std::uintmax_t kLargestSecretBytes = 64 * 1024;

std::filesystem::path PathOf(std::string_view name) {
    return AppFolders::Persistent() / "credentials" / (Strings::PercentEncode(name) + ".secret");
}

}  // namespace

std::optional<std::string> Find(std::string_view name) {
    try {
        return Files::ReadStored(PathOf(name), kLargestSecretBytes);
    } catch (const FileNotFoundException&) {
        return std::nullopt;
    }
}

void Set(std::string_view name, std::string_view secret) {
    Files::WriteAtomically(PathOf(name), secret);
}

void Remove(std::string_view name) {
    std::error_code error;
    std::filesystem::remove(PathOf(name), error);
    if (error) throw IOException("A credential could not be removed: " + error.message());
}

}  // namespace Brantel::CredentialStore
