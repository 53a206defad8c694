/*
 * Passes calls on to the parser, for text and trees, or to the reflection parser, for trees and
 * described types. Typed reading goes from text to tree to object, and typed writing goes back the
 * same way. The state of a run sits in a `JsonContext`, either the caller's or one made for the
 * call. Objects handed in by pointer are only borrowed, so the caller keeps them alive meanwhile.
 */
#include "json/json_api.h"

#include <fmt/core.h>

#include "json/json_errors.h"
#include "json/json_parser.h"
#include "json/json_reflection_parser.h"

namespace Brantel::JsonApi {
namespace {

/// The caller's context, or a default one for the length of the call.
class RunContext {
public:
    explicit RunContext(JsonContext* given) : _context(given ? *given : _own.emplace()) {}

    operator JsonContext&() const { return _context; }

private:
    // Has to stay declared above `_context`: members are initialised in this order, and the
    // initialiser of `_context` fills this one when no context is given.
    std::optional<JsonContext> _own;
    JsonContext& _context;
};

}  // namespace

void FormatJsonAppendNewLine(bool quoted, std::string& builder, int indent) {
    if (quoted) return;
    builder += '\n';
    // A level of 0 or less adds no tabs, so text with too many closing brackets still comes
    // through.
    for (int level = 0; level < indent; ++level) {
        builder += kIndentString;
    }
}

JsonValue DeserializeDom(std::string_view json) {
    return JsonParser::DeserializeDom(json);
}

std::optional<std::string> SerializeDom(const JsonValue& value, JsonContext* context) {
    return JsonParser::SerializeDom(value, RunContext(context));
}

bool LastDecodeSuccessful() {
    return JsonParser::LastDecodeSuccessful();
}

int GetLastErrorIndex() {
    return JsonParser::GetLastErrorIndex();
}

std::string GetLastErrorSnippet() {
    return JsonParser::GetLastErrorSnippet();
}

TypedValue Deserialize(std::string_view json, const TypeInfo& type, JsonContext* context) {
    return ReflectionDeserializeDom(type, JsonDict::Deserialize(json), context);
}

std::string Serialize(TypedPointer value, JsonContext* context) {
    // Throws where the writer refuses the tree, rather than giving no text: every caller stores or sends the text as it
    // stands, so a missing one would be saved as an empty file or sent as an empty body, losing the record while the
    // write reported success. `JsonParser::Serialize` gives the text or nothing for a caller that checks.
    const RunContext run(context);
    // Both steps use the one `run`. Passing `context` to each would give them separate default
    // contexts when it is null.
    return JsonParser::SerializeDomOrThrow(JsonReflectionParser::Serialize(JsonBorrow(value), run), run);
}

TypedValue ReflectionDeserializeDom(const TypeInfo& type, const JsonValue& json, JsonContext* context) {
    // An abstract type cannot be created, so it gives the same empty value as null does.
    if (json.IsNull() || type.IsAbstract()) return {};
    TypedValue value = type.Create();
    JsonReflectionParser::Deserialize(value, json, RunContext(context));
    return value;
}

void ReflectionDeserializeDom(TypedPointer target, const JsonValue& json, JsonContext* context) {
    JsonReflectionParser::Deserialize(JsonBorrow(target), json, RunContext(context));
}

JsonValue ReflectionSerializeDom(TypedPointer value, JsonContext* context) {
    return JsonReflectionParser::Serialize(JsonBorrow(value), RunContext(context));
}

TypedValue ReflectionDeserializeDomAsType(const TypeInfo& type, const JsonDict& json, JsonContext* context) {
    return JsonReflectionParser::ReflectionDeserialize(type, json, RunContext(context));
}

Shared<JsonDict> ReflectionSerializeDomAsType(const TypeInfo& type, TypedPointer object, JsonContext* context) {
    // A null object passes this check. For another, `As` below finds its `type` part, and the
    // mapper is told `type` rather than the object's own type.
    if (object && !object.type->IsA(type)) {
        throw InvalidCastException(fmt::format("A {} is no {}.", object.type->FullName(), type.FullName()));
    }
    return JsonReflectionParser::ReflectionSerialize(JsonBorrow({&type, object.As(type)}), RunContext(context));
}

void DeserializeOnto(TypedPointer object, const JsonDict& json, JsonContext* context) {
    const RunContext run(context);
    JsonContext& active = run;
    // The fields are read between begin and end, unlike in `ReflectionDeserializeDomAsType`, which
    // opens no such bracket itself.
    active.BeginDeserialize();
    JsonReflectionParser::ReflectionDeserializeOnto(JsonBorrow(object), json, active);
    active.EndDeserialize();
}

void PrepareReflectionForSerialization(std::initializer_list<const TypeInfo*> types) {
    JsonReflectionParser::PrepareReflectionForSerialization(types);
}

std::string BeautifyJson(std::string_view json) {
    std::string text;
    int indent = 0;
    bool quoted = false;
    bool escaped = false;
    for (const char character : json) {
        if (character == '"' && !escaped) quoted = !quoted;
        // Comes after the quote test, which needs the state left by the previous character. The
        // second of two backslashes clears the flag, so the quote after an escaped backslash does
        // close the string.
        escaped = character == '\\' && !escaped;
        // A closing bracket goes on a new line one level out, so the break comes before it is
        // added. `{"a":[1,2]}` becomes six lines, with 1 and 2 two tabs in and `]` one tab in.
        if (!quoted && (character == '}' || character == ']')) FormatJsonAppendNewLine(quoted, text, --indent);
        text += character;
        if (quoted) continue;
        if (character == '{' || character == '[') FormatJsonAppendNewLine(quoted, text, ++indent);
        if (character == ',') FormatJsonAppendNewLine(quoted, text, indent);
        if (character == ':') text += ' ';
    }
    return text;
}

int BuilderCapacity() {
    return JsonParser::BuilderCapacity();
}

void SetBuilderCapacity(int capacity) {
    JsonParser::SetBuilderCapacity(capacity);
}

}  // namespace Brantel::JsonApi
