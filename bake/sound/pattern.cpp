/*
 * Turns the text of a pattern into notes on a grid of steps. Parse splits it into words; one made
 * only of hits, rests and ties goes to AddSymbol character by character, any other goes whole to
 * AddChord. Both place notes at pattern.steps and then move it on, so it is cursor and final
 * length in one.
 */
#include "bake/sound/pattern.h"

#include <regex>

#include "bake/bake_error.h"
#include "bake/text.h"

namespace Brantel::Bake {
namespace {

constexpr float kAccent = 1.4f;
constexpr float kGhost = 0.5f;

int ParsePitch(const std::string& name) {
    static const std::regex kNote("([a-g])([#b]?)([0-8])");
    // Octaves are counted from c, so c to g lie below the a of the same number: c4 is -9, c#4 is
    // -8 and a5 is 12.
    constexpr int kSemitonesFromA[] = {0, 2, -9, -7, -5, -4, -2};
    std::smatch match;
    if (!std::regex_match(name, match, kNote)) throw BakeError(fmt::format("{} is no note", name));
    const int accidental = (match[2] == "#") - (match[2] == "b");
    return kSemitonesFromA[name.front() - 'a'] + accidental + 12 * (name.back() - '4');
}

void AddSymbol(Pattern& pattern, char symbol) {
    if (symbol == '-') {
        // Lengthens whatever ends exactly here, so a whole chord is held. After a rest nothing
        // matches, and the tie is just another silent step.
        for (PatternNote& note : pattern.notes)
            note.length += note.step + note.length == pattern.steps;
    } else if (symbol != '.') {
        pattern.notes.push_back({.step = pattern.steps,
                                 .velocity = symbol == 'X'   ? kAccent
                                             : symbol == 'o' ? kGhost
                                                             : 1});
    }
    ++pattern.steps;
}

void AddChord(Pattern& pattern, const std::string& word) {
    static const std::regex kChord("([^:]+)(?::([1-9][0-9]?))?");
    std::smatch match;
    if (!std::regex_match(word, match, kChord)) throw BakeError(fmt::format("{} is no note", word));
    const int length = match[2].matched ? std::stoi(match[2]) : 1;
    // A rest can have a length too: `.:4` skips four steps.
    if (match[1] != ".") {
        for (const std::string& name : Split(match.str(1), "+")) {
            pattern.notes.push_back({pattern.steps, length, ParsePitch(name)});
        }
    }
    pattern.steps += length;
}

}  // namespace

Pattern Pattern::Parse(std::string_view text) {
    Pattern pattern;
    for (const std::string& word : Split(text, " \t\r\n|")) {
        if (word.find_first_not_of("xXo.-") == word.npos) {
            for (const char symbol : word)
                AddSymbol(pattern, symbol);
        } else {
            AddChord(pattern, word);
        }
    }
    if (pattern.notes.empty()) throw BakeError("the pattern has no notes");
    return pattern;
}

}  // namespace Brantel::Bake
