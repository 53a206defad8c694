#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/type.h"
#include "profile/storage/model_stored_data.h"
#include "profile/storage/profile_encryption.h"

namespace Brantel::Vovezur {

/// Turns the records of models into the text of their files, and back. Any thread.
class ProfileSerializer {
public:
    /// Without encryption. Its checks are plain digests.
    ProfileSerializer() = default;
    /// Its checks are keyed by the profile's key too.
    explicit ProfileSerializer(ProfileEncryption encryption);

    /// Takes a record with plain data. One that names its model is given its check.
    std::string SerializeAsString(ModelStoredData record) const;
    /// Leaves the data as it is. Throws if the text holds no record. Nothing of the text reaches the log.
    static ModelStoredData Deserialize(std::string_view text);
    /// Plain data is always accepted. Nothing of the data reaches the log, nor the failure's message.
    ParsedModelData Parse(ModelStoredData record) const;
    /// Whether the record's check fits its model, version and data. False for a record without one.
    bool IsAuthentic(const ModelStoredData& record) const;
    /// Throws `InvalidDataException` unless the text is a JSON object. Nothing of the text reaches the log.
    static Shared<JsonDict> ParseObject(std::string_view json);

    /// Any described object, such as a model or the cloud's map, as its JSON text; never encrypted. The text is also
    /// its UTF-8 bytes.
    static std::string SerializeAsString(TypedPointer object);
    /// The same, and then, with the encryption, its cipher as Base64.
    std::string SerializeEncrypted(TypedPointer object) const;
    /// Parses JSON text as the type; never decrypts. Throws what the JSON reader throws.
    static TypedValue Deserialize(std::string_view text, const TypeInfo& type);
    /// With the encryption, decrypts the Base64 text first; then parses it as the type. Throws `FormatException`,
    /// `CryptographicException` or what the JSON reader throws.
    TypedValue DeserializeDecrypted(std::string_view text, const TypeInfo& type) const;
    /// Whether the text has the shape of the encryption's Base64.
    bool IsValidString(std::string_view text) const { return ProfileEncryption::IsValidString(text); }

private:
    std::string CheckOf(const ModelStoredData& record) const;

    std::optional<ProfileEncryption> _encryption;
    std::string _checkKey;
};

}  // namespace Brantel::Vovezur
