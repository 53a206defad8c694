#include "identity/auth/auth_json.h"

#include <cctype>
#include <charconv>
#include <istream>
#include <iterator>
#include <limits>
#include <vector>

#include <fmt/core.h>

#include "identity/auth/auth_exception.h"

namespace Brantel::Auth::AuthJson {
namespace {

// Every record has a formatter of its own, which writes its keys from ready byte sequences (with the brace or comma
// before and the colon after) and reads by matching the raw bytes of a key, without a document in between.

[[noreturn]] void ThrowMalformed(std::string message) {
    throw ParseException(std::make_exception_ptr(FormatException(std::move(message))));
}

[[noreturn]] void ThrowNullRecord() {
    throw InvalidOperationException("typecode is null, struct not supported");
}

/// Compact UTF-8 output with standard escaping.
class Writer {
public:
    void Raw(std::string_view bytes) { _out += bytes; }
    void Null() { _out += "null"; }
    void Unsigned(uint64_t value) { _out += std::to_string(value); }

    void String(std::string_view text) {
        _out += '"';
        for (std::size_t at = 0; at < text.size();) {
            const auto byte = static_cast<unsigned char>(text[at]);
            if (byte < 0x80) {
                Ascii(static_cast<char>(byte));
                ++at;
                continue;
            }
            const std::size_t length = SequenceLength(text, at);
            if (length == 0) {
                _out += "\xEF\xBF\xBD";  // A byte that starts no character is written as the replacement character.
                ++at;
                continue;
            }
            _out.append(text, at, length);
            at += length;
        }
        _out += '"';
    }
    void TextOrNull(const std::optional<std::string>& text) { text ? String(*text) : Null(); }
    void TextOrNullIfEmpty(const std::string& text) { text.empty() ? Null() : String(text); }

    std::string Take() { return std::move(_out); }

private:
    void Ascii(char c) {
        switch (c) {
            case '"':
                _out += "\\\"";
                return;
            case '\\':
                _out += "\\\\";
                return;
            case '\b':
                _out += "\\b";
                return;
            case '\f':
                _out += "\\f";
                return;
            case '\n':
                _out += "\\n";
                return;
            case '\r':
                _out += "\\r";
                return;
            case '\t':
                _out += "\\t";
                return;
            default:
                break;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            _out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        } else {
            _out += c;
        }
    }

    /// The length of the well-formed UTF-8 sequence at `at`, or 0.
    static std::size_t SequenceLength(std::string_view text, std::size_t at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        uint32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07;
        } else {
            return 0;
        }
        if (at + length > text.size()) return 0;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return 0;
            code = code << 6 | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        return overlong || surrogate || code > 0x10FFFF ? 0 : length;
    }

    std::string _out;
};

/// Reads one JSON value from the front of a text, by hand.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    /// Fails unless only white space follows the value.
    void End() {
        SkipSpace();
        if (_at != _text.size()) Fail("Unexpected text after the value");
    }

    /// True, and the null consumed, when the next value is null.
    bool Null() {
        SkipSpace();
        if (_text.substr(_at, 4) != "null") return false;
        _at += 4;
        return true;
    }

    /// Calls `member` with the raw bytes of each key, with the reader at its value; `member` reads the value or
    /// returns false to have it skipped.
    template <class Member>
    void Object(std::string_view what, Member&& member) {
        Sequence('{', '}', "an object", what, [&] {
            if (!member(Key())) SkipValue();
        });
    }

    /// Calls `element` once for each element, with the reader at it.
    template <class Element>
    void Array(std::string_view what, Element&& element) {
        Sequence('[', ']', "an array", what, element);
    }

    std::optional<std::string> TextOrNull(std::string_view what) {
        if (Null()) return std::nullopt;
        if (Peek() != '"') {
            if (Peek() == '\0' || !StartsValue(Peek())) Fail("Expected a value");
            ThrowMalformed(fmt::format("Expected a string for {}", what));
        }
        return Decode(RawString());
    }

    std::string Text(std::string_view what) { return TextOrNull(what).value_or(""); }

    int32_t Integer(std::string_view what) {
        if (Null()) return 0;
        const char first = Peek();
        if (first != '-' && (first < '0' || first > '9')) {
            if (first == '\0' || !StartsValue(first)) Fail("Expected a value");
            ThrowMalformed(fmt::format("Expected a 32-bit integer for {}", what));
        }
        const auto [digits, integral] = Number();
        int64_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (!integral || error != std::errc() || value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            ThrowMalformed(fmt::format("Expected a 32-bit integer for {}", what));
        }
        return static_cast<int32_t>(value);
    }

    /// Skips one value of any kind and depth, holding only the closing brackets still due.
    void SkipValue() {
        std::vector<char> closers;
        for (;;) {
            SkipSpace();
            switch (Peek()) {
                case '{':
                    ++_at;
                    SkipSpace();
                    if (Peek() == '}') {
                        ++_at;
                        break;
                    }
                    closers.push_back('}');
                    Key();
                    continue;
                case '[':
                    ++_at;
                    SkipSpace();
                    if (Peek() == ']') {
                        ++_at;
                        break;
                    }
                    closers.push_back(']');
                    continue;
                case '"':
                    RawString();
                    break;
                case 't':
                    Literal("true");
                    break;
                case 'f':
                    Literal("false");
                    break;
                case 'n':
                    Literal("null");
                    break;
                default:
                    if (Peek() != '-' && (Peek() < '0' || Peek() > '9')) Fail("Expected a value");
                    Number();
                    break;
            }
            // A value is complete: close what it completes, up to the next one still due.
            for (;;) {
                if (closers.empty()) return;
                SkipSpace();
                if (Peek() == ',') {
                    ++_at;
                    if (closers.back() == '}') Key();
                    break;
                }
                Expect(closers.back());
                closers.pop_back();
            }
        }
    }

private:
    static bool StartsValue(char c) {
        return c == '{' || c == '[' || c == '"' || c == 't' || c == 'f' || c == 'n' || c == '-' ||
               (c >= '0' && c <= '9');
    }

    /// Reads a bracketed, comma-separated run of items between `open` and `close`, calling `item` with the reader
    /// at each.
    template <class Item>
    void Sequence(char open, char close, std::string_view kind, std::string_view what, Item&& item) {
        SkipSpace();
        if (Peek() != open) {
            if (Peek() == '\0' || !StartsValue(Peek())) Fail("Expected a value");
            ThrowMalformed(fmt::format("Expected {} for {}", kind, what));
        }
        ++_at;
        SkipSpace();
        if (Peek() == close) {
            ++_at;
            return;
        }
        for (;;) {
            item();
            SkipSpace();
            if (Peek() != ',') break;
            ++_at;
        }
        Expect(close);
    }

    // The position alone: the reader's text may hold a token. Bytes are counted from 1, as the game's other JSON
    // readers count them, so that one damaged answer reads the same in every log.
    [[noreturn]] void Fail(std::string_view what) const {
        ThrowMalformed(fmt::format("The JSON is malformed at byte {}: {}", _at + 1, what));
    }

    char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }

    void SkipSpace() {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\t' || _text[_at] == '\n' || _text[_at] == '\r')) {
            ++_at;
        }
    }

    void Expect(char c) {
        if (Peek() != c) Fail(fmt::format("Expected '{}'", c));
        ++_at;
    }

    void Literal(std::string_view word) {
        if (_text.substr(_at, word.size()) != word) Fail("Expected a value");
        _at += word.size();
    }

    /// The raw bytes of a member's key, and the colon after it.
    std::string_view Key() {
        SkipSpace();
        if (Peek() != '"') Fail("Expected a key");
        const std::string_view key = RawString();
        SkipSpace();
        Expect(':');
        return key;
    }

    /// The bytes between the quotes of the string at the reader, escapes left as they are.
    std::string_view RawString() {
        Expect('"');
        const std::size_t start = _at;
        while (_at < _text.size() && _text[_at] != '"') {
            const auto byte = static_cast<unsigned char>(_text[_at]);
            if (byte < 0x20) Fail("A control character in a string");
            if (byte == '\\') {
                ++_at;
                if (_at >= _text.size()) break;
                const char escaped = _text[_at];
                if (escaped == 'u') {
                    for (int i = 1; i <= 4; ++i) {
                        if (_at + i >= _text.size() || !std::isxdigit(static_cast<unsigned char>(_text[_at + i]))) {
                            Fail("A broken escape in a string");
                        }
                    }
                    _at += 4;
                } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                    Fail("A broken escape in a string");
                }
            }
            ++_at;
        }
        if (_at >= _text.size()) Fail("An unterminated string");
        const std::string_view raw = _text.substr(start, _at - start);
        ++_at;
        return raw;
    }

    /// The text of a string whose escapes `RawString` has checked.
    std::string Decode(std::string_view raw) const {
        std::string text;
        text.reserve(raw.size());
        for (std::size_t at = 0; at < raw.size(); ++at) {
            if (raw[at] != '\\') {
                text += raw[at];
                continue;
            }
            const char escaped = raw[++at];
            switch (escaped) {
                case 'b':
                    text += '\b';
                    break;
                case 'f':
                    text += '\f';
                    break;
                case 'n':
                    text += '\n';
                    break;
                case 'r':
                    text += '\r';
                    break;
                case 't':
                    text += '\t';
                    break;
                case 'u': {
                    uint32_t code = Hex(raw.substr(at + 1, 4));
                    at += 4;
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        if (raw.substr(at + 1, 2) != "\\u") Fail("A lone surrogate in a string");
                        const uint32_t low = Hex(raw.substr(at + 3, 4));
                        if (low < 0xDC00 || low > 0xDFFF) Fail("A lone surrogate in a string");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        at += 6;
                    } else if (code >= 0xDC00 && code <= 0xDFFF) {
                        Fail("A lone surrogate in a string");
                    }
                    AppendUtf8(text, code);
                    break;
                }
                default:
                    text += escaped;
                    break;
            }
        }
        return text;
    }

    static uint32_t Hex(std::string_view digits) {
        uint32_t value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        return value;
    }

    static void AppendUtf8(std::string& text, uint32_t code) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | code >> 6);
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | code >> 12);
            text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | code >> 18);
            text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    /// The number at the reader, checked against the JSON grammar, and whether it has neither fraction nor exponent.
    std::pair<std::string_view, bool> Number() {
        const std::size_t start = _at;
        const auto digit = [&] { return Peek() >= '0' && Peek() <= '9'; };
        const auto digits = [&] {
            if (!digit()) Fail("A broken number");
            while (digit())
                ++_at;
        };
        if (Peek() == '-') ++_at;
        if (Peek() == '0') {
            ++_at;
        } else {
            digits();
        }
        bool integral = true;
        if (Peek() == '.') {
            ++_at;
            digits();
            integral = false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++_at;
            if (Peek() == '+' || Peek() == '-') ++_at;
            digits();
            integral = false;
        }
        return {_text.substr(start, _at - start), integral};
    }

    std::string_view _text;
    std::size_t _at = 0;
};

std::string DateText(DateTime date) {
    const bool hasFraction = date.Ticks() % TimeSpan::kTicksPerSecond != 0;
    return date.ToString(hasFraction ? "yyyy-MM-dd'T'HH:mm:ss.fffffff'Z'" : "yyyy-MM-dd'T'HH:mm:ss'Z'");
}

DateTime ReadDate(Reader& reader) {
    const std::optional<std::string> text = reader.TextOrNull("\"expiresAt\"");
    if (!text) return DateTime::MinValue();
    // A year or a month alone stands for its first day.
    for (const char* ending : {"", "-01", "-01-01"}) {
        if (const auto date = DateTime::TryParse(*text + ending)) return date->WithKind(DateTimeKind::Utc);
    }
    throw InvalidOperationException("invalid datetime format. value:" + *text);
}

// Writers.

void Write(Writer& writer, const CredentialParameter::List& parameters) {
    writer.Raw("{");
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (!first) writer.Raw(",");
        first = false;
        writer.String(key);
        writer.Raw(":");
        if (const auto* text = std::get_if<std::string>(&value)) {
            writer.String(*text);
        } else if (const auto* number = std::get_if<uint64_t>(&value)) {
            writer.Unsigned(*number);
        } else {
            Write(writer, std::get<CredentialParameter::List>(value));
        }
    }
    writer.Raw("}");
}

void Write(Writer& writer, const AuthUserLink& link) {
    writer.Raw(R"({"provider":)");
    writer.String(link.Provider.ID());
    writer.Raw(R"(,"id":)");
    writer.TextOrNullIfEmpty(link.ID);
    writer.Raw("}");
}

void Write(Writer& writer, const AuthUser& user) {
    writer.Raw(R"({"id":)");
    writer.TextOrNullIfEmpty(user.ID);
    writer.Raw(R"(,"name":)");
    writer.TextOrNull(user.Name);
    writer.Raw(R"(,"picture":)");
    writer.TextOrNull(user.ProfilePictureUrl);
    writer.Raw(R"(,"links":)");
    if (!user.Links) {
        writer.Null();
    } else {
        writer.Raw("[");
        for (std::size_t i = 0; i < user.Links->size(); ++i) {
            if (i > 0) writer.Raw(",");
            Write(writer, (*user.Links)[i]);
        }
        writer.Raw("]");
    }
    writer.Raw("}");
}

// Readers. Each returns false for a key it does not know, whose value is then skipped.

LinkResponse ReadLinkResponse(Reader& reader) {
    LinkResponse link;
    reader.Object("a link", [&](std::string_view key) {
        if (key == "type") return link.Type = reader.TextOrNull("\"type\""), true;
        if (key == "id") return link.ID = reader.Text("\"id\""), true;
        return false;
    });
    return link;
}

UserResponse ReadUserResponse(Reader& reader) {
    UserResponse user;
    reader.Object("\"user\"", [&](std::string_view key) {
        if (key == "id") return user.ID = reader.Text("\"id\""), true;
        if (key == "name") return user.Name = reader.TextOrNull("\"name\""), true;
        if (key == "picture") return user.ProfilePictureUrl = reader.TextOrNull("\"picture\""), true;
        if (key != "links") return false;
        user.Links.reset();
        if (reader.Null()) return true;
        user.Links.emplace();
        reader.Array("\"links\"", [&] {
            if (!reader.Null()) user.Links->push_back(ReadLinkResponse(reader));
        });
        return true;
    });
    return user;
}

/// A record of a stored identity, which may be absent but not null.
template <class Read>
void ReadRecord(Reader& reader, std::string_view what, Read&& read) {
    if (reader.Null()) ThrowNullRecord();
    reader.Object(what, read);
}

AuthUserLink ReadStoredLink(Reader& reader) {
    AuthUserLink link;
    ReadRecord(reader, "a link", [&](std::string_view key) {
        if (key == "id") return link.ID = reader.Text("\"id\""), true;
        if (key != "provider") return false;
        const std::optional<std::string> provider = reader.TextOrNull("\"provider\"");
        link.Provider = provider ? AuthProvider(*provider) : AuthProvider();
        return true;
    });
    return link;
}

AuthUser ReadStoredUser(Reader& reader) {
    AuthUser user;
    ReadRecord(reader, "\"user\"", [&](std::string_view key) {
        if (key == "id") return user.ID = reader.Text("\"id\""), true;
        if (key == "name") return user.Name = reader.TextOrNull("\"name\""), true;
        if (key == "picture") return user.ProfilePictureUrl = reader.TextOrNull("\"picture\""), true;
        if (key != "links") return false;
        user.Links.reset();
        if (reader.Null()) return true;
        user.Links.emplace();
        reader.Array("\"links\"", [&] { user.Links->push_back(ReadStoredLink(reader)); });
        return true;
    });
    return user;
}

std::ostream& WriteTo(const std::string& text, std::ostream& stream, bool rewind) {
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!rewind) return stream;
    if (stream.tellp() != std::streampos(-1)) stream.seekp(0);
    if (auto* input = dynamic_cast<std::istream*>(&stream); input && input->tellg() != std::streampos(-1)) {
        input->seekg(0);
    }
    return stream;
}

std::string ReadAll(std::istream& stream) {
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace

std::ostream& Serialize(const RefreshRequest& request, std::ostream& stream, bool rewind) {
    return WriteTo(Serialize(request), stream, rewind);
}

std::ostream& Serialize(const CredentialParameter::List& parameters, std::ostream& stream, bool rewind) {
    return WriteTo(Serialize(parameters), stream, rewind);
}

std::ostream& Serialize(const AuthStoredIdentity& identity, std::ostream& stream, bool rewind) {
    return WriteTo(Serialize(identity), stream, rewind);
}

template <>
StateResponse Deserialize(std::istream& stream) {
    return Deserialize<StateResponse>(std::string_view(ReadAll(stream)));
}

template <>
AuthStoredIdentity Deserialize(std::istream& stream) {
    return Deserialize<AuthStoredIdentity>(std::string_view(ReadAll(stream)));
}

std::string Serialize(const RefreshRequest& request) {
    Writer writer;
    writer.Raw(R"({"refreshToken":)");
    writer.TextOrNullIfEmpty(request.RefreshToken);
    writer.Raw(R"(,"fbAccessToken":)");
    writer.TextOrNull(request.FBAccessToken);
    writer.Raw("}");
    return writer.Take();
}

std::string Serialize(const CredentialParameter::List& parameters) {
    Writer writer;
    Write(writer, parameters);
    return writer.Take();
}

std::string Serialize(const AuthStoredIdentity& identity) {
    Writer writer;
    writer.Raw(R"({"user":)");
    Write(writer, identity.User);
    writer.Raw(R"(,"refreshToken":{"token":)");
    writer.TextOrNullIfEmpty(identity.RefreshToken.Token);
    writer.Raw(R"(},"identityToken":{"token":)");
    writer.TextOrNullIfEmpty(identity.IdentityToken.Token);
    writer.Raw(R"(,"expiresAt":)");
    writer.String(DateText(identity.IdentityToken.ExpiresAt));
    writer.Raw("}}");
    return writer.Take();
}

template <>
StateResponse Deserialize(std::string_view text) {
    Reader reader(text);
    StateResponse state;
    if (!reader.Null()) {
        reader.Object("the answer", [&](std::string_view key) {
            if (key == "idToken") return state.IdentityToken = reader.Text("\"idToken\""), true;
            if (key == "idTokenTtl") return state.IdentityTokenTTL = reader.Integer("\"idTokenTtl\""), true;
            if (key == "refreshToken") return state.RefreshToken = reader.Text("\"refreshToken\""), true;
            if (key != "user") return false;
            state.User.reset();
            if (!reader.Null()) state.User = ReadUserResponse(reader);
            return true;
        });
    }
    reader.End();
    return state;
}

template <>
AuthStoredIdentity Deserialize(std::string_view text) {
    Reader reader(text);
    AuthStoredIdentity identity;
    ReadRecord(reader, "the stored identity", [&](std::string_view key) {
        if (key == "user") return identity.User = ReadStoredUser(reader), true;
        if (key == "refreshToken") {
            identity.RefreshToken = {};
            ReadRecord(reader, "\"refreshToken\"", [&](std::string_view member) {
                if (member != "token") return false;
                return identity.RefreshToken.Token = reader.Text("\"token\""), true;
            });
            return true;
        }
        if (key != "identityToken") return false;
        identity.IdentityToken = {};
        ReadRecord(reader, "\"identityToken\"", [&](std::string_view member) {
            if (member == "token") return identity.IdentityToken.Token = reader.Text("\"token\""), true;
            if (member == "expiresAt") return identity.IdentityToken.ExpiresAt = ReadDate(reader), true;
            return false;
        });
        return true;
    });
    reader.End();
    return identity;
}

}  // namespace Brantel::Auth::AuthJson
