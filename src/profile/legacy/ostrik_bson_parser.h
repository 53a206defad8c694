#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "json/json_dom.h"

namespace Brantel::Vovezur::Migration {

/// Reads the binary document of the earlier edition's save into the game's JSON tree. The bytes come from a file
/// that anyone can write, so every length and size in them is checked against the bytes that are left, before it is
/// used, and documents nest at most `MaximumDepth` deep. Anything else throws `InvalidDataException`, with the
/// element's key, kind and position where there is one.
///
/// Documents become objects and arrays lists (their keys are ignored); texts, numbers, flags and null become the same
/// in the tree; a date becomes its UTC text, kept within the game's dates; binary data and object ids become bytes
/// (a GUID of 16 bytes becomes the GUID), and 128-bit decimals decimal numbers. A key that occurs twice in one
/// document, a NaN or infinite double, the kinds that the format has dropped and those that the save never held are
/// refused.
class OstrikBsonParser {
public:
    static constexpr int MaximumDepth = 64;

    /// The one document that `bytes` begins with.
    static Shared<JsonDict> Parse(std::string_view bytes);
};

/// The earlier edition's save file: a header with a hash, then the document.
class OstrikBsonApi {
public:
    static constexpr int32_t HASH_SIZE = 20;
    /// The document after a header with a hash; the rest of the header.
    static constexpr size_t HeaderBytes = 28;

    /// The header's hash, or nothing when its first word is not `HASH_SIZE`; in that case the document begins after
    /// that word. Throws `InvalidDataException` for a file too short for its header.
    static std::optional<std::string> ReadHash(std::string_view file, size_t& documentStart);
    /// Two lower-case hexadecimal digits for each byte.
    static std::string FormatHash(std::string_view bytes);
    /// The file's document. The hash is not checked: nothing says of what it was taken.
    static Shared<JsonDict> DeserializeFile(std::string_view file);
    /// A file as a server sends it: Base64 text of the gzipped file. Throws `FormatException` for text that is no
    /// Base64 and `InvalidDataException` for damaged compression, a result of more than `GzippedSizeLimit` bytes
    /// or a bad file.
    static Shared<JsonDict> DeserializeBase64GZippedResponse(std::string_view base64);

    /// Far above any save that the earlier edition wrote, and far below what a hostile stream could inflate to.
    static constexpr size_t GzippedSizeLimit = size_t{16} << 20;
};

}  // namespace Brantel::Vovezur::Migration
