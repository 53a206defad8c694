#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brantel {

/// Cuts text. Positions count UTF-16 units, and no character is ever cut in two: the text is UTF-8, which cannot hold
/// half of a pair, so such a cut would leave bytes that no reader decodes.
namespace StringUtility {

/// Keeps empty lines; a carriage return followed by a line feed is one break.
std::vector<std::string> SplitStringOnNewlines(std::string_view source);
/// The part of the window that lies inside the text.
std::string SafeSubString(std::string_view value, int start, int count);
/// From `start` up to `end`, which counts from the back when negative. Throws for bounds outside the text.
std::string Slice(std::string_view source, int start, int end);

}  // namespace StringUtility

namespace StringExtensions {

/// These change the case of the first character only.
std::string ToCamelCase(std::string_view text);
std::string ToPascalCase(std::string_view text);
bool IsEqualsIgnoreCasing(std::string_view text, std::string_view other);

}  // namespace StringExtensions
}  // namespace Brantel
