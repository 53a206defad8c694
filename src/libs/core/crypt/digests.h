#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

/// Digests and random bytes. Bytes are held in a `std::string`; `Strings::ToHex` prints them. Any thread.
namespace Brantel::Crypt {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// A SHA-1 digest fed piece by piece, for bytes that pass through without being held. One thread at a time.
class Sha1Digest {
public:
    Sha1Digest();
    ~Sha1Digest();
    Sha1Digest(const Sha1Digest&) = delete;
    Sha1Digest& operator=(const Sha1Digest&) = delete;

    void Update(std::string_view bytes);
    /// The 20 bytes of the digest. Later calls give the same, and later updates are refused.
    std::string Finish();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Compares secrets in a time that does not depend on where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// From the system's cryptographically strong generator.
std::string RandomBytes(std::size_t count);

}  // namespace Brantel::Crypt
