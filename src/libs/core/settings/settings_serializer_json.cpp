/*
 * Walks a parsed JSON tree side by side with a type's description and writes each value to the
 * address that the description gives. `Deserialize` fills a new object and settles the fields that
 * the text leaves out; `Populate` works on the caller's object and leaves those alone. `Read` and
 * its helpers call each other down through the containers until a plain value is parsed from its
 * text. A value that does not fit throws midway, and what was written before it stays written.
 */
#include "libs/core/settings/settings_serializer_json.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "libs/core/ordered_json.h"
#include "libs/core/settings/settings.h"
#include "libs/core/storage/convert.h"
#include "platform/base/errors.h"

namespace Brantel {
namespace {

using Node = nlohmann::ordered_json;

// What happens to a field for which the text has no value, be it absent or "null". The choice
// holds for nested objects too, since one `NodeReader` does the whole walk.
enum class Unnamed { Reset, Keep };

/// A plain value has no "null": a copy always has something to say about it.
bool IsPlainValue(const TypeInfo& type) {
    return type.IsPrimitive() || type.Kind() == TypeKind::Enum || type.Kind() == TypeKind::Leaf;
}

void Require(bool fits, const TypeInfo& type, std::string_view name) {
    if (!fits) throw InvalidDataException(fmt::format("The value of '{}' is no {}.", name, type.Name()));
}

class NodeReader {
public:
    explicit NodeReader(Unnamed unnamed) : _unnamed(unnamed) {}

    std::vector<const FieldInfo*> ReadObject(const Node& node, const TypeInfo& type, void* object,
                                             std::string_view name) const {
        Require(node.is_object(), type, name);
        std::vector<const FieldInfo*> withValue;
        for (const auto& [key, value] : node.items()) {
            const FieldInfo* field = type.FindField(key);
            // A "null" is treated like a missing key. Under `Reset`, `{"volume": null}` with a
            // declared default of "5" ends as 5 in the loop below, and the field is listed as
            // having a value.
            if (field == nullptr || value.is_null()) continue;
            Read(value, *field->type, field->Address(object), key);
            withValue.push_back(field);
        }
        for (const FieldInfo& field : type.Fields()) {
            // Compares addresses, not names, so `FindField` has to return pointers to the very
            // elements of `Fields()`.
            if (_unnamed == Unnamed::Keep || std::ranges::count(withValue, &field) > 0) continue;
            if (ResetField(field, object)) withValue.push_back(&field);
        }
        return withValue;
    }

private:
    /// Returns whether the field has a value afterwards.
    static bool ResetField(const FieldInfo& field, void* object) {
        if (const auto* declared = field.attributes.Find<SettingsDefaultAttribute>()) {
            // The declared default takes the same way from text as a value in the file. One that
            // its type cannot parse therefore throws, but only when a copy leaves the field out.
            Require(field.type->FromText(field.Address(object), declared->Text), *field.type, field.name);
            return true;
        }
        field.type->Reset(field.Address(object));
        return IsPlainValue(*field.type);
    }

    void Read(const Node& node, const TypeInfo& type, void* value, std::string_view name) const {
        // Matters for the elements of lists and maps, as `ReadObject` has already skipped "null"
        // fields: in `[1, null, 3]` the middle element stays as `Resize` made it.
        if (node.is_null()) return;
        switch (type.Kind()) {
            case TypeKind::Optional:
                type.Resize(value, 1);
                return Read(node, type.Element(), type.At(value, 0), name);
            case TypeKind::List:
                return ReadList(node, type, value, name);
            case TypeKind::Map:
                return ReadMap(node, type, value, name);
            case TypeKind::Shared:
                // Puts a new object in place even under `Keep`, so other holders of the old one do
                // not see the change. A nested class, by contrast, is filled where it lies and
                // keeps the fields that the text omits.
                type.SetShared(value, type.Element().Create());
                return Read(node, type.Element(), type.Target(value).address, name);
            case TypeKind::Class:
                ReadObject(node, type, value, name);
                return;
            default:
                Require(node.is_primitive() && type.HasTextForm(), type, name);
                // `dump` would leave the quotes around a string, so strings are taken out
                // directly. Both `5` and `"5"` reach `FromText` as the text 5.
                Require(type.FromText(value, node.is_string() ? node.get<std::string>() : node.dump()), type, name);
        }
    }

    void ReadList(const Node& node, const TypeInfo& type, void* list, std::string_view name) const {
        Require(node.is_array(), type, name);
        // Emptied first so that no old element shows through: with 7 in the list before, `[null]`
        // must not leave the 7.
        type.Reset(list);
        type.Resize(list, node.size());
        for (std::size_t i = 0; i < node.size(); ++i) {
            Read(node[i], type.Element(), type.At(list, i), name);
        }
    }

    void ReadMap(const Node& node, const TypeInfo& type, void* map, std::string_view name) const {
        Require(node.is_object(), type, name);
        type.Reset(map);
        // One key value is parsed into again for each entry, so `Insert` must not hold on to its
        // address.
        const TypedValue key = type.Key().Create();
        for (const auto& [text, value] : node.items()) {
            Require(type.Key().FromText(key.Address(), text), type.Key(), text);
            Read(value, type.Element(), type.Insert(map, key.Address()), text);
        }
    }

    Unnamed _unnamed;
};

Node Parse(std::string_view text) {
    try {
        return OrderedJson::Parse(text, {.ignoreComments = true});
    } catch (const Node::exception&) {
        // `Deserialize` takes this node for "no copy", while in `Populate` it fails the test for
        // an object and so throws.
        return Node(Node::value_t::discarded);
    }
}

}  // namespace

std::optional<SettingsCopy> SettingsSerializerJson::Deserialize(const TypeInfo& type, std::istream& stream) const {
    return Deserialize(type, Convert::ToString(stream));
}

std::optional<SettingsCopy> SettingsSerializerJson::Deserialize(const TypeInfo& type, std::string_view text) {
    const Node root = Parse(text);
    if (root.is_discarded() || root.is_null()) return std::nullopt;
    SettingsCopy copy{.object = type.Create()};
    copy.fieldsWithValue = NodeReader(Unnamed::Reset).ReadObject(root, type, copy.object.Address(), type.Name());
    return copy;
}

void SettingsSerializerJson::Populate(TypedPointer object, std::string_view text) {
    NodeReader(Unnamed::Keep).ReadObject(Parse(text), *object.type, object.address, object.type->Name());
}

}  // namespace Brantel
