#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "libs/core/crypt/digests.h"

namespace Brantel::Daraver {

/// A stream that passes reads and writes through to another, and feeds the bytes that pass to a SHA-1 digest, so that a
/// file is hashed as it is copied rather than held for it. Seeking moves the inner stream and leaves the digest as it
/// is: bytes skipped are not part of it. The inner stream stays the caller's, open after the hasher is gone.
///
///     SHA1Hasher hasher(*file);
///     while (const size_t read = hasher.Read(block.data(), block.size())) copy.append(block.data(), read);
///     if (hasher.Hash() != expected) ...
class SHA1Hasher {
public:
    explicit SHA1Hasher(std::istream& inner) : _input(&inner) {}
    explicit SHA1Hasher(std::ostream& inner) : _output(&inner) {}

    bool CanRead() const { return _input != nullptr; }
    bool CanWrite() const { return _output != nullptr; }
    bool CanSeek() const;
    /// -1 when the inner stream cannot tell.
    std::streamoff Length() const;
    std::streamoff Position() const;
    void SetPosition(std::streamoff position);
    void Seek(std::streamoff offset, std::ios_base::seekdir from);
    void Flush();

    /// The bytes that the inner stream gave, at most `count`; 0 at its end.
    size_t Read(char* buffer, size_t count);
    void Write(const char* buffer, size_t count);

    /// Finishes the digest, with `extra` fed last, and gives its 20 bytes. Once finished, the digest takes no more.
    std::string GetHash(std::string_view extra = {});
    /// The finished digest as 40 lower-case hexadecimal digits.
    std::string GetStringHash();
    /// `GetStringHash` at the first call, and the same text after.
    const std::string& Hash();

private:
    std::istream* _input = nullptr;
    std::ostream* _output = nullptr;
    Crypt::Sha1Digest _algo;
    std::optional<std::string> _hash;
};

}  // namespace Brantel::Daraver
