#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Brantel::Testing {

/// Ends the script. The driver adds the file and the line.
class ScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a command, taken from the left. A word may be put in double quotes. Each method throws `ScriptFailure`
/// if what it asks for is not there.
class CommandArguments {
public:
    explicit CommandArguments(std::string_view text);

    bool IsEmpty() const { return _rest.empty(); }
    std::string Word();
    int Integer();
    double Number();
    /// "on" or "off".
    bool Switch();
    /// All that is left, without the quotes if it is quoted as a whole.
    std::string Text();

private:
    std::string_view _rest;
};

struct ScriptLine {
    std::string file;
    int number = 0;
    std::string text;
    /// How many includes led here.
    int depth = 0;
};

/// The commands that are still to run. Blank lines and lines that start with "#" are skipped.
class Script {
public:
    /// "-" is standard input, which is read a line at a time so that a person or a program can react.
    static Script Open(const std::string& path);
    /// Goes on, in a new process, where `Serialize` left off.
    static Script Resume(const std::string& serialized);
    std::string Serialize() const;

    /// Moves on to the next command; false at the end.
    bool Advance();
    const ScriptLine& Current() const { return _current; }
    /// Puts a file's commands next. It is looked for beside the current script, and then in the working folder.
    void Include(const std::filesystem::path& path);

private:
    void Prepend(const std::filesystem::path& file, int depth);
    std::optional<ScriptLine> TakeLine();

    std::deque<ScriptLine> _lines;
    ScriptLine _current;
    /// The number of lines read from standard input, if that follows `_lines`.
    std::optional<int> _inputLines;
};

}  // namespace Brantel::Testing
