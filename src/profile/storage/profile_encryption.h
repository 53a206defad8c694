#pragma once

#include <string>
#include <string_view>

namespace Brantel::Vovezur {

/// The cipher of the profile's files: AES-256 in CBC mode with a fixed vector, as Base64 text. Any thread.
class ProfileEncryption {
public:
    /// Throws `ArgumentException` unless they have 32 and 16 bytes.
    ProfileEncryption(std::string key, std::string vector);
    /// The key as given, whether bytes or a text's UTF-8, with the build's vector from the settings
    /// "brantel.vovezur.profile". Throws `ArgumentException` unless the key has 32 bytes.
    explicit ProfileEncryption(std::string key);
    /// With the key and vector of the settings "brantel.vovezur.profile". Files written under others cannot be read.
    static ProfileEncryption FromSettings();
    /// The key alone, for files of earlier editions that were written with another vector.
    static std::string KeyFromSettings();

    std::string Encrypt(std::string_view text) const;
    /// Throws `FormatException` or `CryptographicException`.
    std::string Decrypt(std::string_view base64) const;
    /// Whether the text has the shape of Base64.
    static bool IsValidString(std::string_view text);
    /// The key of the files' checks, drawn from the profile's key so that neither tells of the other.
    std::string CheckKey() const;

private:
    std::string _key;
    std::string _vector;
};

}  // namespace Brantel::Vovezur
