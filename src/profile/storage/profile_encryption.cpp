/*
 * Encrypts profile text with AES and then Base64, and decrypts in the reverse order, using a key
 * and vector whose sizes are checked once, at construction. The settings hold both as Base64,
 * which is decoded before it reaches a constructor. The shape test uses no key, so passing it does
 * not mean that a text will decrypt.
 */
#include "profile/storage/profile_encryption.h"

#include "libs/core/crypt/aes.h"
#include "libs/core/crypt/base64.h"
#include "libs/core/crypt/digests.h"
#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

/// Both are Base64.
struct ProfileSettings {
    std::string Key;
    std::string Vector;
};

DESCRIBE(ProfileSettings) {
    ATTRIBUTE(SettingsAttribute("brantel.vovezur.profile"));
    FIELD(Key);
    FIELD(Vector);
}

namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kMaxPadding = 3;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ProfileEncryption::ProfileEncryption(std::string key, std::string vector)
    : _key(std::move(key)), _vector(std::move(vector)) {
    // Counts decoded bytes, not Base64 digits: a 32-byte key takes 44 characters in the settings.
    if (_key.size() != kKeyBytes || _vector.size() != Crypt::kAesBlockSize) {
        throw ArgumentException("The profile's key must have 32 bytes, and its vector 16.");
    }
}

ProfileEncryption::ProfileEncryption(std::string key)
    : ProfileEncryption(std::move(key), Base64::Decode(Settings::Fetch<ProfileSettings>()->Vector)) {}

ProfileEncryption ProfileEncryption::FromSettings() {
    const Shared<ProfileSettings> settings = Settings::Fetch<ProfileSettings>();
    return {Base64::Decode(settings->Key), Base64::Decode(settings->Vector)};
}

std::string ProfileEncryption::KeyFromSettings() {
    return Base64::Decode(Settings::Fetch<ProfileSettings>()->Key);
}

std::string ProfileEncryption::Encrypt(std::string_view text) const {
    return Base64::Encode(Crypt::AesCbcEncrypt(_key, _vector, text));
}

std::string ProfileEncryption::Decrypt(std::string_view base64) const {
    std::string text = Crypt::AesCbcDecrypt(_key, _vector, Base64::Decode(base64));
    // Encrypt adds no such mark, so text that began with one comes back three bytes shorter.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

std::string ProfileEncryption::CheckKey() const {
    // The label is part of the result: with another one, checks already stored in files would no
    // longer match.
    return Crypt::HmacSha256(_key, "profile file check");
}

bool ProfileEncryption::IsValidString(std::string_view text) {
    if (text.empty()) return false;
    const std::string trimmed(Strings::Trim(text));
    // Without padding the search gives npos, which min turns into the length. "QUI=" gives 3,
    // leaving one character, which must be '='.
    const size_t digits = std::min(trimmed.find_first_not_of(kBase64Digits), trimmed.size());
    return trimmed.size() % 4 == 0 && trimmed.size() - digits <= kMaxPadding &&
           trimmed.find_first_not_of('=', digits) == std::string::npos;
}

}  // namespace Brantel::Vovezur
