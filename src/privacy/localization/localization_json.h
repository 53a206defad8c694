#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

/// Keys to texts, in the order of their file.
using StringTable = OrderedMap<std::string, std::string>;

/// Reads and writes string tables: one JSON object whose members are all texts, in UTF-8.
namespace LocalizationJson {

/// Throws `Daraver::ParsingException`, with the reader's failure inside, for anything else.
StringTable Deserialize(std::string_view json);
StringTable Deserialize(std::span<const uint8_t> bytes);
StringTable Deserialize(std::istream& stream);

std::string Serialize(const StringTable& table);
/// Writes the table into `stream` and returns it.
std::ostream& Serialize(const StringTable& table, std::ostream& stream);
std::string SerializePretty(const StringTable& table);
std::vector<uint8_t> SerializeToBytes(const StringTable& table);

}  // namespace LocalizationJson

}  // namespace Brantel::Vovezur
