/*
 * Turns the consent and data-protection records into JSON text and back. Writing goes through
 * Write, which deals with a null record and prints the rest without whitespace; reading goes
 * through Read, which accepts only an object or null. The readers then pick out members with Flag,
 * Number, Text and Date, which all rest on Member: a missing member and a null one count alike,
 * while one of the wrong type throws FormatException. A job has one writer and one reader, used
 * both when it stands alone and when it sits inside a response.
 */
#include "privacy/consent/consent_json.h"

#include <functional>
#include <istream>

#include <nlohmann/json.hpp>

#include "platform/base/errors.h"
#include "privacy/consent/consent_data.h"

namespace Brantel::Consent {
namespace {

using Json = nlohmann::ordered_json;
using namespace DataProtection;

// An absent text is written as null and its key is kept, so the set of keys does not depend on the
// values.
Json Optional(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

/// The member, or null when it is missing or null.
const Json* Member(const Json& json, const char* key) {
    // The result points into the given JSON, so it must not outlive it.
    const auto found = json.find(key);
    return found == json.end() || found->is_null() ? nullptr : &*found;
}

bool Flag(const Json& json, const char* key) {
    const Json* value = Member(json, key);
    if (!value) return false;
    // Nothing is converted: 1 or "true" throws, just as any other value that is not a boolean
    // does.
    if (!value->is_boolean()) throw FormatException(fmt::format("The consent record's {} is no flag.", key));
    return value->get<bool>();
}

int32_t Number(const Json& json, const char* key) {
    const Json* value = Member(json, key);
    if (!value) return 0;
    // A number written as 15.0 is refused too, because the parser holds it as floating point.
    if (!value->is_number_integer())
        throw FormatException(fmt::format("The consent record's {} is no whole number.", key));
    const auto number = value->get<int64_t>();
    // Tested while still 64 bits wide: 2147483648 is refused here, where a plain cast would have
    // made it -2147483648.
    if (number < INT32_MIN || number > INT32_MAX)
        throw FormatException(fmt::format("The consent record's {} is too large.", key));
    return static_cast<int32_t>(number);
}

std::optional<std::string> Text(const Json& json, const char* key) {
    const Json* value = Member(json, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) throw FormatException(fmt::format("The consent record's {} is no text.", key));
    return value->get<std::string>();
}

DateTime Date(const Json& json, const char* key) {
    const std::optional<std::string> text = Text(json, key);
    // A missing date gives the default DateTime, which the caller cannot tell from a stored one.
    // Text that is there but cannot be parsed throws.
    if (!text) return {};
    const std::optional<DateTime> date = DateTime::TryParse(*text);
    if (!date) throw FormatException(fmt::format("The consent record's {} cannot be read.", key));
    return *date;
}

// The keys mix two styles and must match those in JobOf letter for letter; a key changed on one
// side only would be read back as a default, with no error.
Json JobJson(const DataProcessingJob& job) {
    return Json{{"kind", job.Kind},
                {"state", job.State},
                {"url", Optional(job.Url)},
                {"CreatedAt", ConsentDateText(job.createdAt)},
                {"EndedAt", ConsentDateText(job.endedAt)}};
}

Shared<DataProcessingJob> JobOf(const Json& json) {
    auto job = MakeShared<DataProcessingJob>();
    job->Kind = Number(json, "kind");
    job->State = Number(json, "state");
    job->Url = Text(json, "url");
    job->createdAt = Date(json, "CreatedAt");
    job->endedAt = Date(json, "EndedAt");
    return job;
}

/// The object, or null for the value null.
std::optional<Json> Read(std::istream& stream) {
    // With exceptions switched off, the parser marks bad input as discarded, and the next line
    // turns that into a FormatException. An empty stream ends there as well, and so does text
    // after the value; only the word null gives an empty result.
    Json json = Json::parse(stream, nullptr, false);
    if (json.is_discarded()) throw FormatException("The consent record is no JSON.");
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw FormatException("The consent record is no JSON object.");
    return json;
}

template <class T>
std::string Write(const Shared<T>& value, const std::function<Json(const T&)>& write) {
    // The type of record is named at each call, since it cannot be deduced from a lambda. The dump
    // throws if a text is not valid UTF-8.
    return value ? write(*value).dump() : "null";
}

// Folds the 64-bit tick count into 32 bits by XOR of its halves: 0x0000000100000002 gives 1 ^ 2 =
// 3.
int32_t DateHash(DateTime date) {
    const auto ticks = static_cast<uint64_t>(date.Ticks());
    return static_cast<int32_t>(static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32));
}

}  // namespace

// Covers the same five fields that the equality compares, so a field added to the job belongs here
// too. The text's part comes from std::hash, whose results may differ between library
// implementations and are not fit for storing.
int32_t DataProcessingJob::GetHashCode() const {
    // Each step is h * 397 ^ next, in wrapping 32-bit arithmetic.
    const auto fold = [](uint32_t hash, int32_t next) { return hash * 397u ^ static_cast<uint32_t>(next); };
    uint32_t hash = static_cast<uint32_t>(Kind);
    // With Kind 1 and State 2 this gives 1 * 397 ^ 2 = 399.
    hash = fold(hash, State);
    hash = fold(hash, Url ? static_cast<int32_t>(std::hash<std::string>{}(*Url)) : 0);
    hash = fold(hash, DateHash(createdAt));
    hash = fold(hash, DateHash(endedAt));
    return static_cast<int32_t>(hash);
}

bool DataProtection::JobsEqual(const Shared<DataProcessingJob>& one, const Shared<DataProcessingJob>& other) {
    // Two nulls are equal, and a null never equals a job. Past this line both can be dereferenced.
    if (!one || !other) return !one && !other;
    return *one == *other;
}

std::string ConsentJson::Serialize(const Shared<ConsentData>& value) {
    return Write<ConsentData>(value, [](const ConsentData& data) {
        Json json = Json::object();
        // Null stands for a question not yet answered, which for the consent is a different thing
        // from false.
        json["age"] = data.age ? Json(*data.age) : Json(nullptr);
        json["registrationDate"] =
            data.registrationDate ? Json(ConsentDateText(*data.registrationDate)) : Json(nullptr);
        json["gdprConsent"] = data.gdprConsent ? Json(*data.gdprConsent) : Json(nullptr);
        return json;
    });
}

std::string ConsentJson::Serialize(const Shared<GdprResponse>& value) {
    return Write<GdprResponse>(value,
                               [](const GdprResponse& response) { return Json{{"is_gdpr", response.IsGdprRegion}}; });
}

std::string ConsentJson::Serialize(const Shared<DataProcessingJob>& value) {
    return Write<DataProcessingJob>(value, JobJson);
}

// The raw response is written as a JSON string with its quotes escaped, even if it holds JSON
// itself.
std::string ConsentJson::Serialize(const Shared<DataProcessingResponse>& value) {
    return Write<DataProcessingResponse>(value, [](const DataProcessingResponse& response) {
        return Json{{"IsSuccess", response.IsSuccess},
                    {"StatusCode", response.StatusCode},
                    {"RawResponse", Optional(response.RawResponse)},
                    {"job", response.Job ? JobJson(*response.Job) : Json(nullptr)}};
    });
}

std::string ConsentJson::Serialize(const Shared<DeleteDataRequest>& value) {
    return Write<DeleteDataRequest>(value, [](const DeleteDataRequest& request) {
        return Json{{"idfa", Optional(request.Idfa)}, {"gaid", Optional(request.Gaid)}};
    });
}

template <>
Shared<ConsentData> ConsentJson::Deserialize<ConsentData>(std::istream& stream) {
    const std::optional<Json> json = Read(stream);
    if (!json) return nullptr;
    auto data = MakeShared<ConsentData>();
    // Tested first because Number gives 0 for a missing member, and an unknown age must stay
    // empty. {"age":15,"gdprConsent":null} yields age 15 with no date and no answer.
    if (Member(*json, "age")) data->age = Number(*json, "age");
    // Date is not used here, since it would put a default date where the record has none.
    if (const Json* date = Member(*json, "registrationDate")) {
        if (!date->is_string()) throw FormatException("The consent record's date is no text.");
        data->registrationDate = DateTime::TryParse(date->get<std::string>());
        if (!data->registrationDate) throw FormatException("The consent record's date cannot be read.");
    }
    // Flag would read a missing answer as false and so turn an unanswered question into a refusal.
    if (const Json* answer = Member(*json, "gdprConsent")) {
        if (!answer->is_boolean()) throw FormatException("The consent record's answer is no flag.");
        data->gdprConsent = answer->get<bool>();
    }
    return data;
}

template <>
Shared<GdprResponse> ConsentJson::Deserialize<GdprResponse>(std::istream& stream) {
    const std::optional<Json> json = Read(stream);
    if (!json) return nullptr;
    // An object without the key reads as false, that is, as outside the region.
    return MakeShared<GdprResponse>(GdprResponse{Flag(*json, "is_gdpr")});
}

template <>
Shared<DataProcessingJob> ConsentJson::Deserialize<DataProcessingJob>(std::istream& stream) {
    const std::optional<Json> json = Read(stream);
    return json ? JobOf(*json) : nullptr;
}

template <>
Shared<DataProcessingResponse> ConsentJson::Deserialize<DataProcessingResponse>(std::istream& stream) {
    const std::optional<Json> json = Read(stream);
    if (!json) return nullptr;
    auto response = MakeShared<DataProcessingResponse>();
    response->IsSuccess = Flag(*json, "IsSuccess");
    response->StatusCode = Number(*json, "StatusCode");
    response->RawResponse = Text(*json, "RawResponse");
    if (const Json* job = Member(*json, "job")) {
        // Without this test a job given as a number or a text would have no members to find and
        // would pass as a job full of defaults.
        if (!job->is_object()) throw FormatException("The consent record's job is no object.");
        response->Job = JobOf(*job);
    }
    return response;
}

template <>
Shared<DeleteDataRequest> ConsentJson::Deserialize<DeleteDataRequest>(std::istream& stream) {
    const std::optional<Json> json = Read(stream);
    if (!json) return nullptr;
    auto request = MakeShared<DeleteDataRequest>();
    // A missing or null id stays empty, while an empty string is kept as a text that is present.
    request->Idfa = Text(*json, "idfa");
    request->Gaid = Text(*json, "gaid");
    return request;
}

}  // namespace Brantel::Consent
