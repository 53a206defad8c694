#pragma once

#include <string>
#include <string_view>

/// Encrypts and authenticates the identity document, under a key that is made on first use and kept in the
/// `CredentialStore` twice, so that a copy stands in for a key that is lost or damaged (and restores it, which is
/// logged). A failure to reach the key throws `IOException`.
namespace Brantel::Auth::IdentityCipher {

std::string Seal(std::string_view document);
/// Throws `CryptographicException` if the bytes were changed or sealed under another key.
std::string Open(std::string_view sealed);

}  // namespace Brantel::Auth::IdentityCipher
