#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "json/json_parser.h"
#include "json/string_cache.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

constexpr int kSnippetBefore = 5;
constexpr int kSnippetAfter = 15;
constexpr size_t kMostDigitsOfShortHex = 8;
constexpr size_t kDigitsOfEscape = 4;

enum class Token {
    None,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null
};

struct LastError {
    int index = -1;
    std::string snippet;
};

thread_local LastError lastError;
thread_local StringCache commonStrings;
/// Shared by every string that a parse on this thread reads, so that escaped strings do not allocate each time.
thread_local std::string stringParsingBuffer;
constexpr size_t kStringParsingBufferCapacity = 1024;
/// The number of `JsonParser::Quiet` scopes that live on this thread.
thread_local int quietScopes = 0;
/// The number of `JsonParser::Strict` scopes that live on this thread.
thread_local int strictScopes = 0;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsNumberCharacter(char character) {
    return IsDigit(character) || (character >= 'a' && character <= 'f') || (character >= 'A' && character <= 'F') ||
           character == '.' || character == '-' || character == '+' || character == 'x' || character == 'X';
}

int HexToInt(char digit) {
    if (IsDigit(digit)) return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    throw Exception(
        fmt::format("Invalid Hex char {0} ({1})", digit, static_cast<int>(static_cast<unsigned char>(digit))));
}

template <class Number, class... Base>
Number Convert(std::string_view digits, Base... base) {
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, base...);
    if (stop != end || error == std::errc::invalid_argument) {
        throw FormatException(fmt::format("'{}' is not a number.", digits));
    }
    // A real number that is too small to tell from zero is zero.
    if (error != std::errc() && !Strings::ContainsIgnoreCase(digits, "e-")) {
        throw OverflowException(fmt::format("The number {} is out of range.", digits));
    }
    return number;
}

JsonValue ParseHex(std::string_view digits) {
    const auto bits = Convert<uint64_t>(digits, 16);
    if (digits.size() <= kMostDigitsOfShortHex) return static_cast<int32_t>(bits);
    return static_cast<int64_t>(bits);
}

/// The part of `count` characters from `start` that lies inside the text.
std::string_view Piece(std::string_view text, int64_t start, int64_t count) {
    const auto first = static_cast<size_t>(std::clamp<int64_t>(start, 0, std::ssize(text)));
    const auto last = static_cast<size_t>(std::clamp<int64_t>(start + count, 0, std::ssize(text)));
    return text.substr(first, last - first);
}

void RecordFailure(std::string_view json, int index) {
    using JsonParser::kParseErrorContextSize;
    if (quietScopes > 0) {
        lastError = {index, {}};
        return;
    }
    lastError = {index, std::string(Piece(json, index - kSnippetBefore, kSnippetBefore + 1 + kSnippetAfter))};
    AppLegacyLoggers::Instance().Json.Error(
        fmt::format("Failed to parse Json at index {0} / {1} \n\"{2}\" --> \"{3}\" <-- \"{4}\"", index, json.size(),
                    Piece(json, index - kParseErrorContextSize, kParseErrorContextSize), Piece(json, index, 1),
                    Piece(json, int64_t{index} + 1, kParseErrorContextSize)));
}

}  // namespace

/// One pass over a text. Each step returns false for malformed text, and fills its result in place.
class JsonTextReader {
public:
    explicit JsonTextReader(std::string_view text)
        : _text(text), _stringParsingBuffer(stringParsingBuffer), _strict(strictScopes > 0) {
        if (_stringParsingBuffer.capacity() < kStringParsingBufferCapacity) {
            _stringParsingBuffer.reserve(kStringParsingBufferCapacity);
        }
    }

    int Position() const { return SaturatingCast<int>(_position); }

    /// `value` must be null. False where no value can begin; a malformed object, array or string is a null value and
    /// the reading goes on after the point where it broke off, unless the reading is strict.
    bool ParseValue(JsonValue& value, int depth) {
        const size_t start = _position;
        switch (NextToken()) {
            case Token::CurlyOpen:
                return Settled(ParseObject(value, Deeper(depth)), value);
            case Token::SquaredOpen:
                return Settled(ParseArray(value, Deeper(depth)), value);
            case Token::String:
                return Settled(ParseStringValue(value), value);
            case Token::Number:
                --_position;
                value = ParseNumber();
                return true;
            case Token::True:
                value = true;
                return true;
            case Token::False:
                value = false;
                return true;
            case Token::Null:
                return true;
            default:
                _position = start;
                return false;
        }
    }

private:
    /// The bound on the recursion ends the whole reading, strict or not.
    int Deeper(int depth) const {
        if (depth >= JsonParser::kMaximumDepth) throw FormatException("The text is nested too deeply.");
        return depth + 1;
    }

    bool Settled(bool wellFormed, JsonValue& value) const {
        if (wellFormed) return true;
        if (_strict) return false;
        value = nullptr;
        return true;
    }

    void EatWhitespace() {
        while (_position < _text.size()) {
            const char character = _text[_position];
            if (character != ' ' && character != '\n' && character != '\t' && character != '\r') return;
            ++_position;
        }
    }

    bool Eat(std::string_view literal) {
        const bool matches = _text.substr(_position).starts_with(literal);
        if (matches) _position += literal.size();
        return matches;
    }

    Token NextToken() {
        EatWhitespace();
        if (_position == _text.size()) return Token::None;
        // clang-format off
        switch (const char character = _text[_position++]) {
            case '{': return Token::CurlyOpen;
            case '}': return Token::CurlyClose;
            case '[': return Token::SquaredOpen;
            case ']': return Token::SquaredClose;
            case ':': return Token::Colon;
            case ',': return Token::Comma;
            case '"': return Token::String;
            default:
                if (character == '-' || IsDigit(character)) return Token::Number;
        }
        // clang-format on
        --_position;
        if (Eat("false")) return Token::False;
        if (Eat("true")) return Token::True;
        return Eat("null") ? Token::Null : Token::None;
    }

    /// Passes any commas, and gives the token after them without consuming it.
    Token LookAheadPastCommas() {
        while (true) {
            EatWhitespace();
            const size_t start = _position;
            const Token token = NextToken();
            if (token != Token::Comma) {
                _position = start;
                return token;
            }
        }
    }

    // Each container is a new one, an empty one too. Handing out one shared empty object would let a reader that adds
    // to a parsed "{}" (as `GetOrCreateDict` does) change every empty object of every later parse.
    // Members and items are gathered on a stack shared by the whole reading, and each container takes its own when it
    // closes: its block is then exactly as large as it needs, and a malformed one allocates none. The stack is only
    // appended to once a member's value is whole, so the containers inside it have already taken theirs.
    bool ParseObject(JsonValue& value, int depth) {
        auto created = std::make_shared<JsonDict>();
        JsonDict& dict = *created;
        value._kind = JsonValue::Kind::Dict;
        value._container = std::move(created);
        const size_t first = _members.size();
        bool closed = false;
        for (Token token = LookAheadPastCommas(); token != Token::None; token = LookAheadPastCommas()) {
            ++_position;  // Whatever else stands here counts as the key's opening quotation mark.
            if (token == Token::CurlyClose) {
                closed = true;
                break;
            }
            const std::optional<std::string_view> key = ParseString();
            if (!key || NextToken() != Token::Colon) break;
            if (!dict.empty()) {
                // A large object is indexed, so it is filled in place.
                JsonValue& member = dict[*key];
                if (!member.IsNull()) member = nullptr;
                if (!ParseValue(member, depth)) break;
                continue;
            }
            std::string name(*key);
            JsonValue member;
            if (!ParseValue(member, depth)) break;
            AddMember(dict, first, std::move(name), std::move(member));
        }
        if (dict.empty()) {
            dict._entries.assign(std::make_move_iterator(_members.begin() + static_cast<std::ptrdiff_t>(first)),
                                 std::make_move_iterator(_members.end()));
        }
        _members.resize(first);
        return closed;
    }

    /// A key written twice keeps its first place and spelling and takes the later value, as `JsonDict::operator[]`.
    void AddMember(JsonDict& dict, size_t first, std::string name, JsonValue member) {
        for (size_t index = first; index < _members.size(); ++index) {
            if (dict.SameKey(_members[index].first, name)) {
                _members[index].second = std::move(member);
                return;
            }
        }
        _members.emplace_back(std::move(name), std::move(member));
        if (_members.size() - first > JsonDict::kMostUnindexedMembers) {
            dict._entries.assign(std::make_move_iterator(_members.begin() + static_cast<std::ptrdiff_t>(first)),
                                 std::make_move_iterator(_members.end()));
            dict.IndexFrom(0);
            _members.resize(first);
        }
    }

    bool ParseArray(JsonValue& value, int depth) {
        auto created = std::make_shared<JsonList>();
        JsonList& list = *created;
        value._kind = JsonValue::Kind::List;
        value._container = std::move(created);
        const size_t first = _items.size();
        bool closed = false;
        for (Token token = LookAheadPastCommas(); token != Token::None; token = LookAheadPastCommas()) {
            if (token == Token::SquaredClose) {
                ++_position;
                closed = true;
                break;
            }
            JsonValue item;
            if (!ParseValue(item, depth)) break;
            _items.push_back(std::move(item));
        }
        list._items.assign(std::make_move_iterator(_items.begin() + static_cast<std::ptrdiff_t>(first)),
                           std::make_move_iterator(_items.end()));
        _items.resize(first);
        return closed;
    }

    bool ParseStringValue(JsonValue& value) {
        const std::optional<std::string_view> text = ParseString();
        if (!text) return false;
        value._kind = JsonValue::Kind::String;
        value._text = *text;
        return true;
    }

    /// Reads from after the opening quotation mark. The result is valid until the next string is read.
    std::optional<std::string_view> ParseString() {
        const std::string_view plain = PlainRun();
        if (Eat("\"")) return plain;
        _stringParsingBuffer = plain;
        while (Eat("\\") && ParseEscape()) {
            _stringParsingBuffer += PlainRun();
            if (Eat("\"")) return _stringParsingBuffer;
        }
        return std::nullopt;
    }

    std::string_view PlainRun() {
        const size_t start = _position;
        size_t end = start;
        while (end < _text.size() && _text[end] != '"' && _text[end] != '\\') {
            ++end;
        }
        _position = end;
        return _text.substr(start, end - start);
    }

    bool ParseEscape() {
        constexpr std::string_view kLetters = "\"\\/bfnrt";
        constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
        if (_position == _text.size()) return false;
        const char32_t letter = Strings::NextCodePoint(_text, _position);
        if (letter == 'u') return ParseCodeUnits();
        if (const auto known = std::ranges::find(kLetters, letter); known != kLetters.end()) {
            _stringParsingBuffer += kMeanings[static_cast<size_t>(known - kLetters.begin())];
        }
        return true;
    }

    /// Escapes that follow each other are decoded together, as they may be the halves of a pair.
    bool ParseCodeUnits() {
        std::u16string units;
        do {
            if (_text.size() - _position < kDigitsOfEscape) return false;
            units += ReadHex();
        } while (Eat("\\u"));
        _stringParsingBuffer += Strings::FromUtf16(units);
        return true;
    }

    char16_t ReadHex() {
        int unit = 0;
        for (size_t count = 0; count < kDigitsOfEscape; ++count) {
            unit = unit * 16 + HexToInt(_text[_position++]);
        }
        return static_cast<char16_t>(unit);
    }

    JsonValue ParseNumber() {
        const size_t start = _position;
        bool isReal = false;
        while (_position < _text.size() && IsNumberCharacter(_text[_position])) {
            isReal |= _text[_position++] == '.';
        }
        const std::string_view run = _text.substr(start, _position - start);
        if (run.size() > 2 && (run.starts_with("0x") || run.starts_with("0X"))) return ParseHex(run.substr(2));
        // The writer puts very large and very small numbers as "1E+20" and "1E-05", with no point. Read as integers,
        // they would fail the whole text, so that a record this game wrote itself could never be read back.
        isReal |= run.find_first_of("eE") != run.npos;
        return isReal ? JsonValue(Convert<double>(run)) : JsonValue(Convert<int64_t>(run));
    }

    std::string_view _text;
    size_t _position = 0;
    std::string& _stringParsingBuffer;
    std::vector<JsonDict::Entry> _members;
    std::vector<JsonValue> _items;
    bool _strict;
};

JsonValue JsonParser::DeserializeDom(std::string_view json) {
    // A file saved with a byte order mark, as some editors and tools do, would otherwise fail at its first character
    // and lose everything in it.
    json = Strings::WithoutByteOrderMark(json);
    if (json.empty()) return nullptr;
    JsonTextReader reader(json);
    try {
        if (JsonValue value; reader.ParseValue(value, 0)) {
            lastError = {};
            return value;
        }
    } catch (const Exception&) {
        // Its message may quote the text.
        if (quietScopes == 0) AppLegacyLoggers::Instance().Json.Exception(std::current_exception());
    }
    RecordFailure(json, reader.Position());
    return nullptr;
}

JsonParser::Strict::Strict() {
    ++strictScopes;
}

JsonParser::Strict::~Strict() {
    --strictScopes;
}

JsonParser::Quiet::Quiet() {
    ++quietScopes;
}

JsonParser::Quiet::~Quiet() {
    --quietScopes;
}

bool JsonParser::LastDecodeSuccessful() {
    return lastError.index < 0;
}

int JsonParser::GetLastErrorIndex() {
    return lastError.index;
}

std::string JsonParser::GetLastErrorSnippet() {
    return lastError.snippet;
}

void JsonParser::RegisterCommonString(std::string_view text) {
    commonStrings.Add(text);
}

const StringCache& JsonParser::CommonStrings() {
    return commonStrings;
}

}  // namespace Brantel
