#include "profile/storage/profile_serializer.h"

#include "json/json_api.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {

DESCRIBE(ModelStoredData) {
    FIELD(Version, "version");
    FIELD(Data, "data");
}

std::string ProfileSerializer::SerializeAsString(ModelStoredData record) const {
    if (_encryption) record.Data = _encryption->Encrypt(record.Data);
    return JsonApi::Serialize(record);
}

ModelStoredData ProfileSerializer::Deserialize(std::string_view text) {
    return JsonApi::ReflectionDeserializeDom<ModelStoredData>(ParseObject(text));
}

ParsedModelData ProfileSerializer::Parse(ModelStoredData record) const {
    ParsedModelData parsed;
    try {
        const bool isEncrypted = _encryption && !record.IsPlain();
        parsed.Fields = ParseObject(isEncrypted ? _encryption->Decrypt(record.Data) : record.Data);
    } catch (...) {
        parsed.Failure = std::current_exception();
    }
    parsed.Record = std::move(record);
    return parsed;
}

Shared<JsonDict> ProfileSerializer::ParseObject(std::string_view json) {
    Shared<JsonDict> object = JsonApi::DeserializeDom(json).AsDict();
    if (!object) throw InvalidDataException("The text is no JSON object.");
    return object;
}

}  // namespace Brantel::Vovezur
