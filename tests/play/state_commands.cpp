// Commands that print and test what the features report through StateKey.

#include <nlohmann/json.hpp>

#include "platform/base/text.h"
#include "tests/play/driver.h"

namespace Brantel::Testing {

using Json = nlohmann::json;

// The part before the first dot picks the key and the rest becomes a JSON pointer:
// "offers.board_pick.name" calls the reader of "offers" and looks up "/board_pick/name". Without a
// dot the pointer is empty and yields the whole value. An unknown key throws, but a missing inner
// path gives null.
Json ReadState(const std::string& path) {
    const std::string name = path.substr(0, path.find('.'));
    const auto key = StateKey::All().find(name);
    if (key == StateKey::All().end()) throw ScriptFailure(fmt::format("the state has no key \"{}\"", name));
    const Json value = key->second();
    const Json::json_pointer inner(Strings::Replace(path.substr(name.size()), ".", "/"));
    return value.contains(inner) ? value.at(inner) : Json();
}

namespace {

std::string ToText(const Json& value) {
    // An indent of -1 keeps the output on one line, and invalid UTF-8 is replaced because the
    // default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// "KEY [OPERATOR] VALUE", where the value is JSON or a bare text.
class Expectation {
public:
    explicit Expectation(CommandArguments& arguments) : _path(arguments.Word()) {
        // Peeks at the next word through a copy, so a word that is no operator stays in the
        // arguments and becomes part of the value.
        if (const std::string word = CommandArguments(arguments).Word(); IsOperator(word)) _operator = arguments.Word();
        _text = arguments.Text();
    }

    // Reads the state anew on each call, so one expectation can be tested repeatedly; nullopt
    // means that it holds.
    std::optional<std::string> Mismatch() const {
        const Json actual = ReadState(_path);
        if (Holds(actual)) return std::nullopt;
        return fmt::format("{} is {}", _path, ToText(actual));
    }

private:
    static bool IsOperator(std::string_view word) {
        return word == "!=" || word == "<" || word == "<=" || word == ">" || word == ">=";
    }

    bool Holds(const Json& actual) const {
        // Text is compared as typed, so `shop.section store` needs no quotes. For other types, a
        // value that is not valid JSON equals nothing, and `!=` then holds.
        const Json expected = actual.is_string() ? Json(_text) : Json::parse(_text, nullptr, false);
        const bool isEqual = !expected.is_discarded() && actual == expected;
        if (_operator.empty()) return isEqual;
        if (_operator == "!=") return !isEqual;
        if (!actual.is_number() || !expected.is_number()) return false;
        if (isEqual) return _operator.ends_with('=');
        // Equality is settled above, so "not less" means greater here: for 5 > 3 both sides are
        // false, and the result is true.
        return _operator.starts_with('<') == (actual < expected);
    }

    std::string _path;
    std::string _operator;
    std::string _text;
};

/// Runs the rest of the line as a command, each "{PATH}" in it replaced by what the state holds there (a text without
/// its quotes), so that a script can check the screens against what the game drew at random: `with-state expect-text
/// {offers.board_pick.name}`.
void WithState(Driver& driver, CommandArguments& arguments) {
    std::string line = arguments.Text();
    for (size_t open = line.find('{'); open != std::string::npos; open = line.find('{', open)) {
        const size_t close = line.find('}', open);
        if (close == std::string::npos) throw ScriptFailure("an unclosed { in " + line);
        const std::string path = line.substr(open + 1, close - open - 1);
        const Json value = ReadState(path);
        // A mistyped inner path also ends here, since ReadState returns null for it.
        if (value.is_null()) throw ScriptFailure(fmt::format("{} is null", path));
        const std::string text = value.is_string() ? value.get<std::string>() : ToText(value);
        line.replace(open, close - open + 1, text);
        // Skips the inserted text, so braces inside a state value are not expanded in turn.
        open += text.size();
    }
    CommandArguments inner(line);
    const auto found = DriverCommand::All().find(inner.Word());
    if (found == DriverCommand::All().end()) throw ScriptFailure("no such command: " + line);
    found->second->Run(driver, inner);
    // Checked after the run, since the command itself takes its arguments from `inner`; by then it
    // has already acted.
    if (!inner.IsEmpty()) throw ScriptFailure("too many arguments for " + found->second->Usage);
}

void PrintState(Driver&, CommandArguments&) {
    Json state = Json::object();
    for (const auto& [name, read] : StateKey::All()) {
        state[name] = read();
    }
    fmt::print("{}\n", ToText(state));
}

void ExpectState(Driver&, CommandArguments& arguments) {
    if (const auto mismatch = Expectation(arguments).Mismatch()) throw ScriptFailure(*mismatch);
}

void WaitForState(Driver& driver, CommandArguments& arguments) {
    // Parsed once, before the wait, because reading the arguments consumes them; the lambda then
    // only repeats the comparison.
    const Expectation expectation(arguments);
    driver.WaitUntil([&] { return expectation.Mismatch(); });
}

const DriverCommand kState("state", &PrintState);
const DriverCommand kWithState("with-state COMMAND...", &WithState);
const DriverCommand kExpectState("expect-state KEY [!=|<|<=|>|>=] VALUE", &ExpectState);
const DriverCommand kWaitState("wait-state KEY [!=|<|<=|>|>=] VALUE", &WaitForState);

}  // namespace
}  // namespace Brantel::Testing
