#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brantel::Bake {

/// Splits at any of `separators`, leaving out empty parts.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

std::string Replace(std::string text, std::string_view from, std::string_view to);
std::string LowerCase(std::string text);

bool IsDigit(char c);

/// A letter, a digit or an underscore.
bool IsNameCharacter(char c);

/// The length of the run of name characters at the start of `text`.
size_t NameLength(std::string_view text);

}  // namespace Brantel::Bake
