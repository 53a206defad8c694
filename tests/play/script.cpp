/*
 * Feeds the driver its commands one line at a time from a queue, and then from standard input if
 * the script was opened on it. Files go in at the front of the queue, so an included file runs
 * before the rest of the one that includes it. The queue, the current line and the input count
 * survive a restart as JSON.
 */
#include "tests/play/script.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "platform/assets/files.h"
#include "platform/base/text.h"

namespace Brantel::Testing {
namespace {

constexpr int kMaxIncludeDepth = 16;

}  // namespace

// `Serialize` and `Resume` convert the lines through this, so a field of `ScriptLine` that is not
// listed here is lost over a restart.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ScriptLine, file, number, text, depth)

CommandArguments::CommandArguments(std::string_view text) : _rest(Strings::Trim(text)) {}

std::string CommandArguments::Word() {
    if (IsEmpty()) throw ScriptFailure("an argument is missing");
    const bool isQuoted = _rest.starts_with('"');
    if (isQuoted) _rest.remove_prefix(1);
    const size_t end = _rest.find_first_of(isQuoted ? "\"" : " \t");
    if (isQuoted && end == std::string_view::npos) throw ScriptFailure("a quote is not closed");
    std::string word(_rest.substr(0, end));
    // Skips the closing quote or blank too: `"a b" c` gives `a b` and leaves `c`.
    _rest = end == std::string_view::npos ? "" : Strings::TrimStart(_rest.substr(end + 1));
    return word;
}

int CommandArguments::Integer() {
    const std::string word = Word();
    if (const auto value = Strings::ParseInt(word)) return *value;
    throw ScriptFailure(fmt::format("\"{}\" is no whole number", word));
}

double CommandArguments::Number() {
    const std::string word = Word();
    if (const auto value = Strings::ParseDouble(word); value && std::isfinite(*value)) return *value;
    throw ScriptFailure(fmt::format("\"{}\" is no number", word));
}

bool CommandArguments::Switch() {
    const std::string word = Word();
    if (word != "on" && word != "off") throw ScriptFailure(fmt::format("\"{}\" is neither on nor off", word));
    return word == "on";
}

std::string CommandArguments::Text() {
    // The second quote must be the last character: `"a b"` loses its quotes, while `"a" "b"` is
    // kept as it stands.
    const bool isQuoted = _rest.starts_with('"') && _rest.find('"', 1) == _rest.size() - 1;
    return isQuoted || IsEmpty() ? Word() : std::string(std::exchange(_rest, {}));
}

Script Script::Open(const std::string& path) {
    Script script;
    if (path == "-") {
        // Zero, not unset: having a value is what makes `TakeLine` read on from standard input.
        script._inputLines = 0;
    } else {
        script.Prepend(path, 0);
    }
    return script;
}

Script Script::Resume(const std::string& serialized) {
    const auto saved = nlohmann::json::parse(serialized);
    Script script;
    saved.at("lines").get_to(script._lines);
    saved.at("current").get_to(script._current);
    if (saved.contains("inputLines")) script._inputLines = saved.at("inputLines").get<int>();
    return script;
}

std::string Script::Serialize() const {
    nlohmann::json saved{{"lines", _lines}, {"current", _current}};
    if (_inputLines) saved["inputLines"] = *_inputLines;
    return saved.dump();
}

bool Script::Advance() {
    while (std::optional<ScriptLine> line = TakeLine()) {
        line->text = std::string(Strings::Trim(line->text));
        if (line->text.empty() || line->text.starts_with('#')) continue;
        _current = *std::move(line);
        return true;
    }
    return false;
}

void Script::Include(const std::filesystem::path& path) {
    // Lines of the opened script have depth 0, so sixteen nested includes pass and the seventeenth
    // fails.
    if (_current.depth == kMaxIncludeDepth) throw ScriptFailure("the includes go round in a circle");
    const std::filesystem::path beside = std::filesystem::path(_current.file).parent_path() / path;
    Prepend(std::filesystem::exists(beside) ? beside : path, _current.depth + 1);
}

void Script::Prepend(const std::filesystem::path& file, int depth) {
    std::vector<ScriptLine> lines;
    for (std::string& text : Strings::Split(Files::Read(file), '\n')) {
        // Blank lines are queued as well, so that the numbers match the file.
        lines.push_back({file.string(), static_cast<int>(lines.size()) + 1, std::move(text), depth});
    }
    _lines.insert(_lines.begin(), lines.begin(), lines.end());
}

std::optional<ScriptLine> Script::TakeLine() {
    if (!_lines.empty()) {
        ScriptLine line = std::move(_lines.front());
        _lines.pop_front();
        return line;
    }
    // Unbuffered, so that the process after a restart finds the lines that this one did not run.
    [[maybe_unused]] static const int unbuffered = std::setvbuf(stdin, nullptr, _IONBF, 0);
    std::string text;
    // The count is tested first, so a script from a file ends without waiting for input.
    if (!_inputLines || !std::getline(std::cin, text)) return std::nullopt;
    return ScriptLine{"(input)", ++*_inputLines, std::move(text)};
}

}  // namespace Brantel::Testing
