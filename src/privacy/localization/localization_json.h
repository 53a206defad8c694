#pragma once

#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

/// Keys to texts, in the order of their file.
using StringTable = OrderedMap<std::string, std::string>;

/// Reads and writes string tables: one JSON object whose members are all texts.
namespace LocalizationJson {

/// Throws `FormatException` for anything else.
StringTable Deserialize(std::string_view json);
std::string Serialize(const StringTable& table);
std::string SerializePretty(const StringTable& table);

}  // namespace LocalizationJson

}  // namespace Brantel::Vovezur
