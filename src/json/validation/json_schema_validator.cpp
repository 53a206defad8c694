/*
 * Walks a JSON value and its schema side by side and gathers each breach as a path and a message,
 * without stopping at the first. Validate starts one Walk at the root with an empty path. Check
 * applies the rules that fit a value of any kind, then hands over to helpers by kind, and those
 * call Check again for members and items with a longer path. Conditions run in a second Walk whose
 * findings only decide whether they hold.
 */
#include "json/validation/json_schema_validator.h"

#include <map>
#include <regex>

#include <fmt/core.h>

#include "json/validation/json_schema.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

using namespace JsonSchemaExtensions;

// Only references that start with this are followed: "#/definitions/Item" looks up "Item".
constexpr std::string_view kDefinitionsPrefix = "#/definitions/";

// Gives null both for a missing key and for a value that is no object, so a keyword such as
// "additionalProperties", which may also be false, can be tested in one step.
Shared<JsonDict> Node(const JsonValue* value) {
    return value ? value->AsDict() : nullptr;
}

/// Whether a value equals a "const" or an "enum" member as the reader would take it: a key that is left out as the
/// zero that it leaves, numbers by value, and texts (enum names) in any case.
bool SameAs(const JsonValue& value, const JsonValue& fixed) {
    if (value.IsNull()) {
        // A null equals null, false, 0 and an empty text, so it meets a "const" of 0 but not one
        // of 1 or true.
        return fixed.IsNull() || fixed.AsBool() == false || fixed.AsNumber() == 0.0 ||
               (fixed.AsString() && fixed.AsString()->empty());
    }
    if (value.AsString() && fixed.AsString()) return Strings::EqualsIgnoreCase(*value.AsString(), *fixed.AsString());
    // Booleans are settled here, before the comparison by number below could set true against 1.
    if (value.AsBool() || fixed.AsBool()) return value == fixed;
    if (const std::optional<double> number = value.AsNumber(); number && fixed.AsNumber()) {
        return *number == *fixed.AsNumber();
    }
    return value == fixed;
}

// Gives "price" under an empty path and "products[3].price" under "products[3]", so the root adds
// no leading dot.
std::string Join(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

class Walk {
public:
    explicit Walk(const JsonDict& document) : _document(document) {}

    // Keywords add up: a "$ref" does not end the check, so rules that stand beside it count as
    // well, at the same path.
    void Check(const JsonDict& schema, const JsonValue& value, const std::string& path) {
        if (const JsonValue* reference = schema.Find(kRefKey)) {
            if (const Shared<JsonDict> target = Definition(reference->ToString())) Check(*target, value, path);
        }
        if (const Shared<JsonList> all = schema.GetList(kAllOfKey)) {
            for (const JsonValue& part : *all) {
                if (const Shared<JsonDict> node = part.AsDict()) Check(*node, value, path);
            }
        }
        if (const Shared<JsonDict> condition = Node(schema.Find(kIfKey)); condition && Holds(*condition, value)) {
            if (const Shared<JsonDict> then = Node(schema.Find(kThenKey))) Check(*then, value, path);
        }
        if (const Shared<JsonDict> negated = Node(schema.Find(kNotKey)); negated && Holds(*negated, value)) {
            Add(path, fmt::format("{} is not allowed here", value.ToString()));
        }
        // Comes before the null test below, so a null still has to match a "const".
        if (const JsonValue* fixed = schema.Find(kConstKey); fixed && !SameAs(value, *fixed)) {
            Add(path, fmt::format("{} must be {}", value.ToString(), fixed->ToString()));
        }
        // A null has no bounds, form, keys or items to check. Whether a key may be left out is
        // decided by "required" in the record around it.
        if (value.IsNull()) return;
        CheckNumber(schema, value, path);
        CheckText(schema, value, path);
        if (const Shared<JsonDict> record = value.AsDict()) CheckObject(schema, *record, path);
        if (const Shared<JsonList> list = value.AsList()) CheckList(schema, *list, path);
    }

    std::vector<JsonSchemaViolation> violations;

private:
    static constexpr std::string_view kRefKey = JsonSchema::kRefKey;

    // Null for a reference of another form or an unknown name; Check then skips it.
    Shared<JsonDict> Definition(std::string_view reference) const {
        if (!reference.starts_with(kDefinitionsPrefix)) return nullptr;
        return Node(_document.GetDict(JsonSchema::kDefinitionsKey)->Find(reference.substr(kDefinitionsPrefix.size())));
    }

    /// An "if" or a "not" holds when its own rules find nothing wrong; its keys that are left out count as zeros.
    bool Holds(const JsonDict& condition, const JsonValue& value) {
        // The trial gets the same document, so that references inside the condition resolve, but
        // its own list of violations, so that its findings do not reach the caller.
        Walk trial(_document);
        trial.Check(condition, value, "");
        if (!trial.violations.empty()) return false;
        const Shared<JsonDict> record = value.AsDict();
        // Held by name: an absent key gives a fresh empty record, which a range over the call would outlive.
        const Shared<JsonDict> properties = condition.GetDict(JsonSchema::kPropertiesKey);
        // The trial visits only keys that the record has, so absent ones are weighed here. For an
        // empty record, a "const" of 0 holds and one of true does not. A value that is no record
        // counts as lacking every key.
        for (const auto& [key, property] : *properties) {
            const Shared<JsonDict> node = property.AsDict();
            const JsonValue* fixed = node ? node->Find(kConstKey) : nullptr;
            if (fixed && !(record && record->ContainsKey(key)) && !SameAs(JsonValue(), *fixed)) return false;
        }
        return true;
    }

    void CheckNumber(const JsonDict& schema, const JsonValue& value, const std::string& path) {
        if (value.AsString() || value.AsBool()) return;
        const std::optional<double> number = value.AsNumber();
        if (!number) return;
        // Bounds are inclusive: with a minimum of 0, 0 passes and -1 is reported.
        if (const JsonValue* minimum = schema.Find(JsonSchema::kMinimumKey); minimum && *number < minimum->AsNumber()) {
            Add(path, fmt::format("{} is below the least allowed, {}", value.ToString(), minimum->ToString()));
        }
        if (const JsonValue* maximum = schema.Find(JsonSchema::kMaximumKey); maximum && *number > maximum->AsNumber()) {
            Add(path, fmt::format("{} is above the most allowed, {}", value.ToString(), maximum->ToString()));
        }
    }

    void CheckText(const JsonDict& schema, const JsonValue& value, const std::string& path) {
        const std::string* text = value.AsString();
        // An empty or missing "enum" sets no rule, and only its text members are compared.
        if (const Shared<JsonList> members = schema.GetList(JsonSchema::kEnumKey); text && !members->empty()) {
            const bool known = std::ranges::any_of(
                *members, [&](const JsonValue& member) { return member.AsString() && SameAs(value, member); });
            if (!known) Add(path, fmt::format("\"{}\" is none of the allowed values", *text));
        }
        if (const JsonValue* pattern = schema.Find(JsonSchema::kPatternKey); text && pattern && pattern->AsString()) {
            // A search finds the form anywhere in the text, so a pattern meant to cover all of it
            // needs its own ^ and $.
            if (!std::regex_search(*text, Pattern(*pattern->AsString()))) {
                Add(path, fmt::format("\"{}\" does not have the form {}", *text, *pattern->AsString()));
            }
        }
    }

    void CheckObject(const JsonDict& schema, const JsonDict& record, const std::string& path) {
        const Shared<JsonList> required = schema.GetList(JsonSchema::kRequiredKey);
        for (const JsonValue& key : *required) {
            if (!record.ContainsKey(key.ToString())) Add(path, fmt::format("\"{}\" is required", key.ToString()));
        }
        CheckCount(schema, JsonSchema::kMinPropertiesKey, JsonSchema::kMaxPropertiesKey, record.Count(), "entries",
                   path);
        const Shared<JsonDict> properties = schema.GetDict(JsonSchema::kPropertiesKey);
        const JsonValue* others = schema.Find(JsonSchema::kAdditionalPropertiesKey);
        // A declared key takes its own schema. Only the others fall to "additionalProperties",
        // which is either a schema for their values or false, which refuses the key; without it
        // they pass unchecked.
        for (const auto& [key, member] : record) {
            const std::string memberPath = Join(path, key);
            if (const Shared<JsonDict> property = Node(properties->Find(key))) {
                Check(*property, member, memberPath);
            } else if (const Shared<JsonDict> values = Node(others)) {
                Check(*values, member, memberPath);
            } else if (others && others->AsBool() == false) {
                Add(path, fmt::format("\"{}\" is not a key of this record", key));
            }
        }
    }

    void CheckList(const JsonDict& schema, const JsonList& list, const std::string& path) {
        CheckCount(schema, JsonSchema::kMinItemsKey, JsonSchema::kMaxItemsKey, list.Count(), "items", path);
        const Shared<JsonDict> items = Node(schema.Find(JsonSchema::kItemsKey));
        if (!items) return;
        for (int index = 0; index < list.Count(); ++index) {
            Check(*items, list[index], fmt::format("{}[{}]", path, index));
        }
    }

    // Shared by records and lists. An absent bound sets no limit, and a count equal to a bound
    // passes.
    void CheckCount(const JsonDict& schema, std::string_view least, std::string_view most, int count,
                    std::string_view what, const std::string& path) {
        if (const JsonValue* bound = schema.Find(least); bound && count < bound->AsInteger()) {
            Add(path, fmt::format("{} {} are fewer than the least allowed, {}", count, what, bound->ToString()));
        }
        if (const JsonValue* bound = schema.Find(most); bound && count > bound->AsInteger()) {
            Add(path, fmt::format("{} {} are more than the most allowed, {}", count, what, bound->ToString()));
        }
    }

    // Compiles each pattern once per walk, as every item of a list may ask for the same one. The
    // reference stays valid when more are added, because a std::map does not move its entries. A
    // malformed pattern makes std::regex throw.
    const std::regex& Pattern(const std::string& pattern) {
        auto found = _patterns.find(pattern);
        if (found == _patterns.end()) found = _patterns.emplace(pattern, std::regex(pattern)).first;
        return found->second;
    }

    void Add(const std::string& path, std::string message) { violations.push_back({path, std::move(message)}); }

    // Only borrowed, so the document must outlive the walk.
    const JsonDict& _document;
    std::map<std::string, std::regex> _patterns;
};

}  // namespace

// The document serves both as the schema of the value itself and as the place where references are
// looked up. An empty result means that no rule was broken.
std::vector<JsonSchemaViolation> JsonSchemaValidator::Validate(const JsonSchema& document, const JsonValue& value) {
    Walk walk(document);
    walk.Check(document, value, "");
    return std::move(walk.violations);
}

}  // namespace Brantel
