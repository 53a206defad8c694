/*
 * Small text helpers that treat characters as single bytes.
 */
#include "bake/text.h"

#include <algorithm>
#include <cctype>

namespace Brantel::Bake {

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last part `end` is npos: substr then stops at the end of the text, and the next
        // search finds nothing.
        parts.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return parts;
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    // Goes on behind the inserted text, so a `to` that contains `from` is not replaced again.
    // `from` must not be empty, or the loop would not end.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string LowerCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

size_t NameLength(std::string_view text) {
    return std::ranges::find_if_not(text, IsNameCharacter) - text.begin();
}

}  // namespace Brantel::Bake
