#pragma once

#include <optional>
#include <string>
#include <string_view>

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

private:
    std::string CheckOf(const ModelStoredData& record) const;

    std::optional<ProfileEncryption> _encryption;
    std::string _checkKey;
};

}  // namespace Brantel::Vovezur
