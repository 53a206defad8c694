#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Digests and random bytes. Bytes are held in a `std::string`; `Strings::ToHex` prints them. Any thread.
namespace Brantel::Crypt {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Compares secrets in a time that does not depend on where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// From the system's cryptographically strong generator.
std::string RandomBytes(std::size_t count);

}  // namespace Brantel::Crypt
