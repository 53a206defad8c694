#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "backend/daraver/daraver_exceptions.h"
#include "backend/daraver/daraver_json.h"

namespace Brantel::Daraver::Validated {

template <class T>
concept IValidatable = requires(const T& record) { record.IsValid(); };

/// In lower-case hexadecimal.
std::string CalculateSHA1(std::string_view bytes);
/// The same over the stream from its position to its end, read in blocks and never held whole.
std::string CalculateSHA1(std::istream& stream);
/// Hashes the stream from its position and seeks it back to its start, for the caller to store or hand on.
std::string HashAndRewind(std::istream& stream);
/// Whether the whole text has the form of such a hash.
bool IsSHA1(std::string_view text);
/// Whether the text holds such a hash as a word of its own, as a key that needs no resolving does.
bool HoldsSHA1Word(std::string_view text);

/// The message leaves out a client manifest's secret, which would otherwise reach the log and the crash reports.
template <IValidatable T>
ValidationException CreateValidationException(std::optional<T> record) {
    if constexpr (requires { record->Secret; }) {
        if (record && !record->Secret.empty()) record->Secret = "***";
    }
    const std::string text = record ? DaraverJson::SerializePlain(*record) : "result was null";
    return ValidationException(FullTypeName(typeid(T)) + " was invalid with: " + text);
}

/// Throws `ParsingException` or `ValidationException`.
template <IValidatable T>
T Deserialize(std::string_view json) {
    std::optional<T> record = DaraverJson::Deserialize<T>(json);
    if (!record || !record->IsValid()) throw CreateValidationException(std::move(record));
    return std::move(*record);
}

}  // namespace Brantel::Daraver::Validated
