/*
 * Splits recipe text into nested statements without evaluating anything. ParseBlock and
 * ParseStatement call each other for the bodies between braces, and TakeWord cuts out the words.
 * They share the cursor _rest and the line count, so a line break may be consumed only through
 * Take, or the places named in errors would drift.
 */
#include "bake/recipe/parser.h"

#include <algorithm>

#include "bake/bake_error.h"
#include "bake/text.h"

namespace Brantel::Bake {
namespace {

bool IsOneOf(char c, std::string_view set) {
    return set.find(c) != set.npos;
}

class Parser {
public:
    Parser(std::string_view text, const std::string& file) : _rest(text), _file(file) {}

    std::vector<Statement> ParseFile() {
        std::vector<Statement> statements = ParseBlock();
        if (!_rest.empty()) throw BakeError(Where(), "} closes nothing");
        return statements;
    }

private:
    std::vector<Statement> ParseBlock() {
        std::vector<Statement> statements;
        // Stops at a closing brace without taking it: ParseStatement takes it, and ParseFile
        // treats it as an error.
        for (Skip(" \t\r\n;"); !_rest.empty() && _rest.front() != '}'; Skip(" \t\r\n;")) {
            statements.push_back(ParseStatement());
        }
        return statements;
    }

    Statement ParseStatement() {
        // Members are initialised in order, so Where() runs before TakeWord moves on and names the
        // line where the command starts.
        Statement statement{.where = Where(), .command = TakeWord()};
        if (statement.command.empty()) throw BakeError(statement.where, "{ must be on the line of its command");
        for (Skip(" \t\r"); !_rest.empty() && !IsOneOf(_rest.front(), "\n;{}"); Skip(" \t\r")) {
            const std::string word = TakeWord();
            const size_t name = NameLength(word);
            // size=2 is an option, while i==1 stays an argument to be evaluated. For a= or a bare
            // name the indexing may reach the string's terminating null, which is allowed.
            if (name > 0 && word[name] == '=' && word[name + 1] != '=') {
                statement.options.emplace_back(word.substr(0, name), word.substr(name + 1));
            } else {
                statement.arguments.push_back(word);
            }
        }
        if (_rest.starts_with('{')) {
            Take();
            statement.body = ParseBlock();
            if (_rest.empty()) throw BakeError(statement.where, "{ is never closed");
            Take();
        }
        return statement;
    }

    /// A word ends at a blank, except between quotes or parentheses, where it may run over several lines.
    std::string TakeWord() {
        const std::string start = Where();
        std::string word;
        int depth = 0;
        bool isQuoted = false;
        while (!_rest.empty() && (isQuoted || depth > 0 || !IsOneOf(_rest.front(), " \t\r\n;{}"))) {
            // Comments are dropped inside parentheses too, but not in quotes, where // is ordinary
            // text.
            if (!isQuoted && SkipComment()) continue;
            word += Take();
            if (word.back() == '"') isQuoted = !isQuoted;
            // Parentheses within quotes do not count. A lone ) makes the depth negative and is
            // refused after the loop.
            if (!isQuoted) depth += (word.back() == '(') - (word.back() == ')');
        }
        if (isQuoted || depth != 0) throw BakeError(start, "quotes or parentheses do not match");
        return word;
    }

    /// Also skips comments, and the end of a line after a backslash.
    void Skip(std::string_view blanks) {
        while (!_rest.empty()) {
            if (_rest.starts_with("\\\n")) {
                Take();
                Take();
            } else if (IsOneOf(_rest.front(), blanks)) {
                Take();
            } else if (!SkipComment()) {
                return;
            }
        }
    }

    bool SkipComment() {
        if (!_rest.starts_with("//")) return false;
        // Leaves the line break in place, to be counted by Take and to end the statement.
        _rest.remove_prefix(std::min(_rest.find('\n'), _rest.size()));
        return true;
    }

    char Take() {
        const char c = _rest.front();
        _rest.remove_prefix(1);
        _line += c == '\n';
        return c;
    }

    std::string Where() const { return fmt::format("{}:{}", _file, _line); }

    std::string_view _rest;
    const std::string& _file;
    int _line = 1;
};

}  // namespace

std::vector<Statement> ParseRecipe(std::string_view text, const std::string& file) {
    return Parser(text, file).ParseFile();
}

}  // namespace Brantel::Bake
