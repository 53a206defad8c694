#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

/// Conversions between streams, bytes and text. Bytes are held in a `std::string`.
namespace Brantel::Convert {

std::unique_ptr<std::iostream> ToStream(std::string bytes);
/// The UTF-8 `value` in the encoding that ICU knows by that name, such as "UTF-16LE" or "ISO-8859-1", without a
/// byte-order mark. Throws `ArgumentException` for an encoding that ICU does not know.
std::unique_ptr<std::iostream> ToStream(std::string_view value, std::string_view encoding);
/// Everything from the stream's position to its end. The stream stays open: its owner closes it.
std::string ToBytes(std::istream& stream);

/// UTF-8 text. A byte-order mark at the start (UTF-8, UTF-16 or UTF-32) selects the encoding and is dropped.
std::string ToString(std::string bytes);
std::string ToString(std::istream& stream);
/// The same for bytes in `encoding` (an ICU name), unless a byte-order mark at the start selects another. Throws
/// `ArgumentException` for an encoding that ICU does not know.
std::string ToString(std::istream& stream, std::string_view encoding);

}  // namespace Brantel::Convert
