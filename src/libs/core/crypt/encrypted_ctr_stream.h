#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace Brantel {

/// The encrypted file format: a 16-byte initial counter, a 16-byte key, then the data in AES-128 counter mode. The key
/// travels with the file, so this deters casual editing and no more; damage is not detected.
///
/// A stream either reads or writes, cannot seek, and throws when the underlying stream fails.
class EncryptedCTRStream final : public std::iostream {
public:
    static constexpr std::int64_t kHeadSize = 32;

    /// Decrypts what follows the head. A stream that is shorter than the head has no data.
    static std::unique_ptr<EncryptedCTRStream> ReadStream(std::unique_ptr<std::istream> stream);
    /// Starts a file with a random head, or appends to the file that the stream already holds.
    static std::unique_ptr<EncryptedCTRStream> WriteStream(std::unique_ptr<std::iostream> stream);

    /// A whole file at once.
    static std::string Encrypt(std::string_view data);
    static std::string Decrypt(std::string_view file);

    ~EncryptedCTRStream() override;

    /// These count data only, without the head.
    std::int64_t Length() const;
    std::int64_t Position() const;

private:
    class Buffer;

    explicit EncryptedCTRStream(std::unique_ptr<Buffer> buffer);

    std::unique_ptr<Buffer> _buffer;
};

}  // namespace Brantel
