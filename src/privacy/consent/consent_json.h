#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/base/date_time.h"
#include "platform/base/shared.h"

namespace Brantel::Consent {

class ConsentData;

namespace DataProtection {

/// Whether the player is in a region where the consent question must be asked.
struct GdprResponse {
    bool IsGdprRegion = false;
};

/// A data-protection service's job: gathering the player's data or erasing it.
struct DataProcessingJob {
    int32_t Kind = 0;
    int32_t State = 0;
    std::optional<std::string> Url;
    DateTime createdAt;
    DateTime endedAt;

    /// Every field, the address compared byte by byte.
    bool operator==(const DataProcessingJob& other) const = default;
    int32_t GetHashCode() const;
};

/// A data-protection service's reply about a job.
struct DataProcessingResponse {
    bool IsSuccess = false;
    int32_t StatusCode = 0;
    std::optional<std::string> RawResponse;
    Shared<DataProcessingJob> Job;
};

/// Asks a data-protection service to erase the data of the player with these advertising ids.
struct DeleteDataRequest {
    std::optional<std::string> Idfa;
    std::optional<std::string> Gaid;
};

/// Two jobs, or two nulls, by their fields.
bool JobsEqual(const Shared<DataProcessingJob>& one, const Shared<DataProcessingJob>& other);

}  // namespace DataProtection

/// The consent library's JSON form of its records: the keys in a fixed order, each written once, with no whitespace;
/// a null record is the value null. A reader takes the keys in any order, skips those that a record does not have,
/// and leaves a missing one at its default. Dates are written as `ConsentDateText` writes them.
class ConsentJson {
public:
    static std::string Serialize(const Shared<ConsentData>& value);
    static std::string Serialize(const Shared<DataProtection::GdprResponse>& value);
    static std::string Serialize(const Shared<DataProtection::DataProcessingJob>& value);
    static std::string Serialize(const Shared<DataProtection::DataProcessingResponse>& value);
    static std::string Serialize(const Shared<DataProtection::DeleteDataRequest>& value);

    /// Null for the value null; throws `FormatException` for text that is no such record.
    template <class T>
    static Shared<T> Deserialize(std::istream& stream);
};

}  // namespace Brantel::Consent
