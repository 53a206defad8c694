/*
 * Turns model records into text and back, with encryption of the data if there is any. On the way
 * out the data is encrypted first and the check is then taken over the result. On the way in
 * `Deserialize` reads only the envelope, and `IsAuthentic` and `Parse` each work on the record as
 * it was stored. The encryption and the check's key are set in the constructor, and no method here
 * changes them.
 */
#include "profile/storage/profile_serializer.h"

#include <fmt/core.h>

#include "json/json_api.h"
#include "json/json_parser.h"
#include "libs/core/crypt/base64.h"
#include "libs/core/crypt/digests.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {

DESCRIBE(ModelStoredData) {
    FIELD(Version, "version");
    FIELD(Data, "data");
    FIELD(Model, "model");
    FIELD(Check, "check");
}

// `_checkKey` is read from the member, not from the moved parameter, and so relies on
// `_encryption` being declared before it.
ProfileSerializer::ProfileSerializer(ProfileEncryption encryption)
    : _encryption(std::move(encryption)), _checkKey(_encryption->CheckKey()) {}

std::string ProfileSerializer::SerializeAsString(ModelStoredData record) const {
    if (_encryption) record.Data = _encryption->Encrypt(record.Data);
    // Taken after the encryption, so that a stored record can be tested without decrypting it. A
    // check that the caller passed in is replaced.
    record.Check = record.Model.empty() ? std::string() : CheckOf(record);
    return JsonApi::Serialize(record);
}

ModelStoredData ProfileSerializer::Deserialize(std::string_view text) {
    return JsonApi::ReflectionDeserializeDom<ModelStoredData>(ParseObject(text));
}

// Failures are returned in `Failure` and not thrown. The record comes back either way, with its
// data still in the stored form.
ParsedModelData ProfileSerializer::Parse(ModelStoredData record) const {
    ParsedModelData parsed;
    try {
        const JsonParser::Quiet quiet;
        const bool isEncrypted = _encryption && !record.IsPlain();
        parsed.Fields = ParseObject(isEncrypted ? _encryption->Decrypt(record.Data) : record.Data);
    } catch (const CryptographicException&) {
        parsed.Failure = std::current_exception();
    } catch (const FormatException&) {
        // The reader's own message may quote the text.
        parsed.Failure = std::make_exception_ptr(InvalidDataException("The data is no valid JSON or Base64 text."));
    } catch (...) {
        parsed.Failure = std::make_exception_ptr(InvalidDataException("The data cannot be read."));
    }
    // Moved only here, because the block above still reads the record's data.
    parsed.Record = std::move(record);
    return parsed;
}

bool ProfileSerializer::IsAuthentic(const ModelStoredData& record) const {
    return !record.Check.empty() && Crypt::SecretsEqual(record.Check, CheckOf(record));
}

// Model `Ab`, version 3 and data `{}` give the text `2:Ab`, `3` and `2:{}`, on three lines.
std::string ProfileSerializer::CheckOf(const ModelStoredData& record) const {
    // The lengths keep the parts apart, so that no two records share a text.
    const std::string text = fmt::format("{}:{}\n{}\n{}:{}", record.Model.size(), record.Model, record.Version,
                                         record.Data.size(), record.Data);
    return Base64::Encode(Crypt::HmacSha256(_checkKey, text));
}

std::string ProfileSerializer::SerializeAsString(TypedPointer object) {
    return JsonApi::Serialize(object);
}

std::string ProfileSerializer::SerializeEncrypted(TypedPointer object) const {
    std::string text = SerializeAsString(object);
    return _encryption ? _encryption->Encrypt(text) : text;
}

TypedValue ProfileSerializer::Deserialize(std::string_view text, const TypeInfo& type) {
    return JsonApi::Deserialize(text, type);
}

TypedValue ProfileSerializer::DeserializeDecrypted(std::string_view text, const TypeInfo& type) const {
    return _encryption ? Deserialize(_encryption->Decrypt(text), type) : Deserialize(text, type);
}

Shared<JsonDict> ProfileSerializer::ParseObject(std::string_view json) {
    const JsonParser::Quiet quiet;
    // A damaged record is refused whole, so that nothing of it is read as absent and then saved over.
    const JsonParser::Strict strict;
    Shared<JsonDict> object = JsonApi::DeserializeDom(json).AsDict();
    // Reached by valid JSON of another kind, such as `[1]`.
    if (!object) throw InvalidDataException("The text is no JSON object.");
    return object;
}

}  // namespace Brantel::Vovezur
