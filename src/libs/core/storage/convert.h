#pragma once

#include <iosfwd>
#include <memory>
#include <string>

/// Conversions between streams, bytes and text. Bytes are held in a `std::string`.
namespace Brantel::Convert {

std::unique_ptr<std::iostream> ToStream(std::string bytes);
/// Everything from the stream's position to its end.
std::string ToBytes(std::istream& stream);

/// UTF-8 text. A byte-order mark at the start (UTF-8, UTF-16 or UTF-32) selects the encoding and is dropped.
std::string ToString(std::string bytes);
std::string ToString(std::istream& stream);

}  // namespace Brantel::Convert
