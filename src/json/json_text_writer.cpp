/*
 * Turns a JsonValue tree into JSON text, and a typed object too by way of the tree that
 * JsonReflectionParser makes of it. One JsonTextWriter serves one tree: SerializeValue picks the
 * form by kind and recurses through SerializeObject and SerializeArray, all appending to one
 * buffer. A false from any depth travels straight up, and SerializeDom then drops the partial text
 * and returns no value. Infinity and NaN leave by exception instead. The starting buffer size is
 * shared by all threads as an atomic.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "json/json_class_info.h"
#include "json/json_context.h"
#include "json/json_errors.h"
#include "json/json_parser.h"
#include "json/json_reflection_parser.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

constexpr int kDefaultBuilderCapacity = 2000;
std::atomic<int> builderCapacity = kDefaultBuilderCapacity;

/// Writes one tree. Each step returns false for a value that text cannot hold.
class JsonTextWriter {
public:
    // Reads the shared capacity once, so a later SetBuilderCapacity reaches only the writers made
    // after it.
    explicit JsonTextWriter(bool indent) : _indent(indent) { _text.reserve(static_cast<size_t>(builderCapacity)); }

    // Moves the buffer out, so this is the last call to make on a writer.
    std::string TakeText() { return std::move(_text); }

    bool SerializeValue(const JsonValue& value) {
        using enum JsonValue::Kind;
        switch (value.GetKind()) {
            case Null:
                _text += "null";
                return true;
            case Bool:
                _text += *value.AsBool() ? "true" : "false";
                return true;
            case Int32:
            case Int64:
                _text += value.ToString();
                return true;
            case UInt64:
            case Double:
                SerializeNumber(*value.AsNumber());
                return true;
            case String:
            // A decimal keeps its invariant digits rather than the player's culture: "1,5" written on one phone would
            // read back as another number, or as none, on a phone set to another language.
            case Decimal:
                SerializeString(value.ToString());
                return true;
            // The bound fails the text where a tree nested without end, or holding itself, would overflow the stack.
            case Dict:
                return _indentation < JsonParser::kMaximumDepth && SerializeObject(*value.AsDict());
            case List:
                return _indentation < JsonParser::kMaximumDepth && SerializeArray(*value.AsList());
            default:
                return false;
        }
    }

private:
    // An early false leaves _indentation raised and the text cut off, so the writer must not be
    // used again after one.
    bool SerializeObject(const JsonDict& dict) {
        _text += '{';
        ++_indentation;
        // The separator is empty on the first pass and a comma from then on, so no comma follows
        // the last entry.
        for (std::string_view separator; const auto& [key, value] : dict) {
            _text += std::exchange(separator, ",");
            AppendIndentation();
            SerializeString(key);
            _text += ':';
            if (!SerializeValue(value)) return false;
        }
        --_indentation;
        AppendIndentation();
        _text += '}';
        return true;
    }

    bool SerializeArray(const JsonList& list) {
        _text += '[';
        ++_indentation;
        for (std::string_view separator; const JsonValue& value : list) {
            _text += std::exchange(separator, ",");
            AppendIndentation();
            if (!SerializeValue(value)) return false;
        }
        --_indentation;
        // When indenting, an empty list stays [] on one line, while an empty object gets its
        // closing brace on a new line.
        if (!list.empty()) AppendIndentation();
        _text += ']';
        return true;
    }

    void AppendIndentation() {
        if (_indent) _text += GetIndentationString(_indentation);
    }

    /// A line feed and one tab per level, built once per depth and kept for the thread's lifetime.
    static const std::string& GetIndentationString(int depth) {
        // Being per thread, the vector needs no lock. The returned reference holds only until a
        // deeper level grows the vector, so it must be appended at once. Depth 2 gives a line feed
        // and two tabs.
        thread_local std::vector<std::string> indentations;
        if (indentations.empty()) indentations.emplace_back("\n");
        while (static_cast<int>(indentations.size()) <= depth)
            indentations.push_back(indentations.back() + '\t');
        return indentations[static_cast<size_t>(depth)];
    }

    void SerializeString(std::string_view text) {
        const auto isPlain = [](char16_t unit) { return unit >= ' ' && unit <= '~' && unit != '"' && unit != '\\'; };
        _text += '"';
        // A UTF-8 byte of 0x80 or more, widened to char16_t, lies above '~' whether char is signed
        // or not, so text outside ASCII always takes the escaping path.
        if (std::ranges::all_of(text, isPlain)) {
            _text += text;
        } else {
            for (const char16_t unit : Strings::ToUtf16(text)) {
                if (isPlain(unit)) {
                    _text += static_cast<char>(unit);
                } else {
                    AppendEscape(unit);
                }
            }
        }
        _text += '"';
    }

    void AppendEscape(char16_t unit) {
        constexpr std::u16string_view kMeanings = u"\"\\\b\t\n\f\r";
        constexpr std::string_view kLetters = "\"\\btnfr";
        // The two tables run in parallel: a tab is found at index 3, where kLetters holds 't'. A
        // new entry must go into both at the same place.
        if (const size_t known = kMeanings.find(unit); known != kMeanings.npos) {
            _text.append(1, '\\').append(1, kLetters[known]);
        } else {
            _text += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
        }
    }

    void SerializeNumber(double number) {
        if (std::isinf(number)) throw JsonSerializationException("Cannot serialize infinity to JSON.");
        if (std::isnan(number)) throw JsonSerializationException("Cannot serialize NaN to JSON.");
        _text += FormatValue(number);
    }

    std::string _text;
    // Counts the open containers even when _indent is false, because the depth bound in
    // SerializeValue relies on it.
    int _indentation = 0;
    bool _indent;
};

}  // namespace

std::optional<std::string> JsonParser::SerializeDom(const JsonValue& value, const JsonContext& context) {
    JsonTextWriter writer(!context.RemoveWhitespace);
    return writer.SerializeValue(value) ? std::optional(writer.TakeText()) : std::nullopt;
}

std::optional<std::string> JsonParser::Serialize(TypedPointer object, JsonContext* context) {
    std::optional<JsonContext> own;
    // Binds a reference, not a copy, so building the tree and writing it use the same context. The
    // fallback lives in own until both are done.
    JsonContext& active = context ? *context : own.emplace();
    return SerializeDom(JsonReflectionParser::Serialize(JsonBorrow(object), active), active);
}

// Turns the empty result into the same exception type that infinity and NaN already raise, so
// callers have one type to catch.
std::string JsonParser::SerializeDomOrThrow(const JsonValue& value, const JsonContext& context) {
    std::optional<std::string> text = SerializeDom(value, context);
    if (!text) throw JsonSerializationException();
    return std::move(*text);
}

int JsonParser::BuilderCapacity() {
    return builderCapacity;
}

void JsonParser::SetBuilderCapacity(int capacity) {
    // A negative capacity would be reserved as a huge unsigned size, and every later write would fail to allocate.
    builderCapacity = std::max(capacity, 0);
}

}  // namespace Brantel
