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
    /// Without encryption.
    ProfileSerializer() = default;
    explicit ProfileSerializer(ProfileEncryption encryption) : _encryption(std::move(encryption)) {}

    /// Takes a record with plain data.
    std::string SerializeAsString(ModelStoredData record) const;
    /// Leaves the data as it is. Throws if the text holds no record.
    static ModelStoredData Deserialize(std::string_view text);
    /// Plain data is always accepted.
    ParsedModelData Parse(ModelStoredData record) const;
    /// Throws `InvalidDataException` unless the text is a JSON object.
    static Shared<JsonDict> ParseObject(std::string_view json);

private:
    std::optional<ProfileEncryption> _encryption;
};

}  // namespace Brantel::Vovezur
