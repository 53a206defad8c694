#pragma once

#include <optional>
#include <string>
#include <string_view>

// The strict JSON of the library's records: member names are exact, unknown ones are skipped, and a null text is empty.
// It exists for both manifests, `ClientExperiment`, `PinnedGamedata`, `GamedataReference` and its index.

namespace Brantel::Daraver::DaraverJson {

/// Nothing for "null". Throws `ParsingException`.
template <class T>
std::optional<T> Deserialize(std::string_view json);

template <class T>
std::string Serialize(const T& record);

/// Only the plain fields: maps are left out.
template <class T>
std::string SerializePlain(const T& record);

}  // namespace Brantel::Daraver::DaraverJson
