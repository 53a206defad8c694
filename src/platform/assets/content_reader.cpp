/*
 * Fills described values from content nodes. Read is the hub: it offers a node to the registered
 * short forms first, then picks a reader by the kind of the target type, and those readers call
 * Read again for items, members and fields. A ContentException unwinds to the nearest
 * ReportFaults, which stands around each list item, map entry and field, so a fault costs only
 * that part; with none around it, it reaches the caller. The short forms and the observers are
 * shared by all readers.
 */
#include "platform/assets/content_reader.h"

#include <algorithm>
#include <list>
#include <ranges>

#include <fmt/core.h>

#include "platform/assets/asset_cache.h"
#include "platform/assets/content_attributes.h"
#include "platform/assets/reference_source.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "platform/base/type_description.h"

namespace Brantel {
namespace {

struct Form {
    const TypeInfo* type;
    ContentForm::Function read;
};

// Built on the first call, because ContentForm objects at namespace scope register during static
// initialisation, in an order across source files that C++ leaves open.
std::vector<Form>& Forms() {
    static std::vector<Form> forms;
    return forms;
}

// A list, since each hold keeps an iterator to its own entry, which stays valid while others are
// added or erased.
std::list<ContentReader::FieldObserver>& Observers() {
    static std::list<ContentReader::FieldObserver> observers;
    return observers;
}

// Forms are tried in the order of registration until one returns true, so one that declines leaves
// the node to later ones. A form for a base class gets the address of that base inside the object.
bool ReadByForm(const ContentNode& node, TypedPointer value, ContentReader& reader) {
    const bool isClass = value.type->Kind() == TypeKind::Class;
    return std::ranges::any_of(Forms(), [&](const Form& form) {
        if (form.type == value.type) return form.read(node, value.address, reader);
        return isClass && value.type->IsA(*form.type) && form.read(node, value.As(*form.type), reader);
    });
}

bool IsAuthored(const FieldInfo& field) {
    return !field.attributes.Has<NonSerializedMarker>();
}

std::string FieldKeys(const TypeInfo& type) {
    std::vector<std::string_view> keys;
    for (const FieldInfo& field : type.Fields()) {
        if (IsAuthored(field)) keys.push_back(field.Key());
    }
    return keys.empty() ? "none" : Strings::Join(keys, ", ");
}

void ReadText(const ContentNode& node, TypedPointer value) {
    if (!value.type->FromText(value.address, node.AsText())) {
        node.Fail(fmt::format("\"{}\" is no {}", node.AsText(), value.type->Name()));
    }
}

/// The member of an object in content that names its class, if it has one.
const ContentNode* FindClassName(const ContentNode& node, const TypeInfo& declared) {
    if (!node.IsMap() || declared.Kind() != TypeKind::Class) return nullptr;
    // "$type" is tried first and names the class even where "type" is a field. A plain "type"
    // counts only if the declared class has no such field; otherwise it is left to be read as one.
    if (const ContentNode* name = node.Find("$type")) return name;
    return declared.FindField("type") ? nullptr : node.Find("type");
}

// Either returns an asset that casts to the wanted class or throws, so callers need no check for
// an empty handle. A fault inside the asset is thrown again at the node that names it, and the
// message then shows both places.
Shared<Asset> LoadAsset(const ContentNode& node, std::string_view key, const TypeInfo& wanted) {
    Shared<Asset> asset;
    try {
        asset = AssetCache::Instance().Select(key, [&](Asset& candidate) { return CastTo(wanted, candidate); });
    } catch (const ContentException& error) {
        node.Fail(fmt::format("\"{}\" did not load ({})", key, error.Message()));
    }
    if (asset) return asset;
    node.Fail(Assets::Exists(key) ? fmt::format("the asset \"{}\" is no {}", key, wanted.Name())
                                  : fmt::format("there is no asset \"{}\"", key));
}

}  // namespace

void ReportFaults(const std::function<void()>& step) {
    try {
        step();
    } catch (const ContentException& error) {
        Diagnostics::Error(error.Message());
    }
}

void* CastTo(const TypeInfo& type, Object& object) {
    // The dynamic type and the address of the whole object belong together, because a base may lie
    // at another offset than the object.
    return TypeDetail::Upcast(typeid(object), dynamic_cast<void*>(&object), type.Id());
}

ContentForm::ContentForm(const TypeInfo& type, Function read) {
    Forms().push_back({&type, read});
}

Hold ContentReader::Observe(FieldObserver observer) {
    const auto position = Observers().insert(Observers().end(), std::move(observer));
    return Hold([position] { Observers().erase(position); });
}

void ContentReader::Read(const ContentNode& node, TypedPointer value) {
    if (ReadByForm(node, value, *this)) return;
    const TypeInfo& type = *value.type;
    switch (type.Kind()) {
        case TypeKind::Bool:
            return type.SetInteger(value.address, node.AsBool());
        case TypeKind::Char:
        case TypeKind::String:
            return ReadText(node, value);
        case TypeKind::Enum:
            return ReadEnum(node, value);
        case TypeKind::Optional:
            type.Resize(value.address, node.IsNull() ? 0 : 1);
            if (!node.IsNull()) Read(node, {&type.Element(), type.At(value.address, 0)});
            return;
        case TypeKind::List:
            return ReadList(node, value);
        case TypeKind::Map:
            return ReadMap(node, value);
        case TypeKind::Shared:
            return ReadShared(node, value);
        case TypeKind::Ref:
            return ReadReference(node, value);
        case TypeKind::Class:
        case TypeKind::Leaf:
            return ReadObject(node, value);
        default:
            return ReadNumber(node, value);
    }
}

void ContentReader::ReadNumber(const ContentNode& node, TypedPointer value) {
    const TypeInfo& type = *value.type;
    if (!type.IsInteger())
        return node.IsText() ? ReadText(node, value) : type.SetNumber(value.address, node.AsDouble());
    const int64_t number = node.AsInt64();
    if (!type.CanHold(number)) node.Fail(fmt::format("{} is out of range", number));
    type.SetInteger(value.address, number);
}

void ContentReader::ReadEnum(const ContentNode& node, TypedPointer value) {
    const TypeInfo& type = *value.type;
    if (node.IsNumber()) return type.SetInteger(value.address, node.AsInt64());
    if (!type.IsDescribed()) node.Fail(fmt::format("the enum {} is not described", type.Name()));

    int64_t bits = 0;
    // Only flags may be written as a list. Their members are joined by OR, so values 1 and 4 give
    // 5, and an empty list gives 0. For any other enum a list fails in AsText.
    for (const ContentNode& name : type.IsFlags() ? node.OneOrMany() : std::span(&node, 1)) {
        const std::optional<int64_t> member = type.ParseEnum(name.AsText());
        if (!member) {
            const std::string names = Strings::Join(type.Members() | std::views::transform(&EnumMember::name), ", ");
            name.Fail(fmt::format("\"{}\" is no {}; expected one of {}", name.AsText(), type.Name(), names));
        }
        bits |= *member;
    }
    type.SetInteger(value.address, bits);
}

void ContentReader::ReadList(const ContentNode& node, TypedPointer list) {
    const TypeInfo& type = *list.type;
    const std::span<const ContentNode> items = node.Items();
    // A node that is no list has thrown by now, with the old items untouched. Going through zero
    // drops them, so an item that cannot be read does not show an older value. It keeps its slot,
    // and those after it keep their index.
    type.Resize(list.address, 0);
    type.Resize(list.address, items.size());
    for (size_t index = 0; index < items.size(); ++index) {
        ReportFaults([&] { Read(items[index], {&type.Element(), type.At(list.address, index)}); });
    }
}

void ContentReader::ReadMap(const ContentNode& node, TypedPointer map) {
    const TypeInfo& type = *map.type;
    const std::span<const ContentNode> members = node.Members();
    type.Reset(map.address);
    for (const ContentNode& member : members) {
        ReportFaults([&] {
            const TypedValue key = type.Key().Create();
            const ContentNode keyText = member.MakeText(member.Key());
            // A JSON key is text, which ReadNumber refuses for an integer, so integer keys go
            // straight to ReadText. An unreadable key throws before Insert and adds no entry; an
            // unreadable value comes after it and leaves the entry in the map.
            type.Key().IsInteger() ? ReadText(keyText, key.Pointer()) : Read(keyText, key.Pointer());
            Read(member, {&type.Element(), type.Insert(map.address, key.Address())});
        });
    }
}

void ContentReader::ReadShared(const ContentNode& node, TypedPointer handle) {
    if (node.IsNull()) return handle.type->Reset(handle.address);
    const TypeInfo& declared = handle.type->Element();
    // Text names an asset if the declared class is one or cannot be created. For any other class
    // it goes on below, to be read as the text of a new object.
    if (node.IsText() && (declared.IsA(TypeOf<Asset>()) || !declared.CanCreate())) {
        const Shared<Asset> asset = LoadAsset(node, node.AsText(), declared);
        handle.type->SetShared(handle.address, {&declared, {asset.Pointer(), CastTo(declared, *asset)}});
        return;
    }

    const TypeInfo* type = &declared;
    ContentNode fields = node;
    if (const ContentNode* name = FindClassName(node, declared)) {
        type = FindType(name->AsText());
        if (!type || !type->IsA(declared)) name->Fail(fmt::format("\"{}\" is no {}", name->AsText(), declared.Name()));
        // The class name is not to be read as a field. Removing it makes `fields` split off its
        // own members, while `node` keeps the ones that `name` points into.
        fields.Remove(name->Key());
    }
    if (!type->CanCreate()) node.Fail(fmt::format("a {} cannot be constructed; name a \"type\"", type->Name()));
    const TypedValue record = type->Create();
    // Filled before the handle is set, so if the node as a whole is refused, the handle keeps what
    // it had. Faults in single fields are only logged, and the object is still set.
    Read(fields, record.Pointer());
    handle.type->SetShared(handle.address, record);
}

void ContentReader::ReadReference(const ContentNode& node, TypedPointer handle) {
    Object* target = node.IsNull() ? nullptr : ResolveReference(node, handle.type->Element());
    if (!handle.type->SetRef(handle.address, target)) {
        node.Fail(fmt::format("\"{}\" is no {}", node.AsText(), handle.type->Element().Name()));
    }
}

Object* ContentReader::ResolveReference(const ContentNode& node, const TypeInfo& wanted) {
    std::string_view key = node.AsText();
    if (key.starts_with('@')) key.remove_prefix(1);
    const bool wantsAsset = wanted.IsA(TypeOf<Asset>());
    const Shared<Asset> asset = LoadAsset(node, key, wantsAsset ? wanted : TypeOf<IReferenceSource>());
    // The result is a plain pointer and the local handle ends with this call, so the cache has to
    // keep the asset.
    AssetCache::Instance().Pin(asset);
    if (wantsAsset) return asset.Get();

    Object* target = asset.As<IReferenceSource>()->FindTarget(wanted);
    if (!target) node.Fail(fmt::format("the template \"{}\" has no {}", key, wanted.Name()));
    return target;
}

void ContentReader::ReadObject(const ContentNode& node, TypedPointer object) {
    const TypeInfo& type = *object.type;
    // A leaf with a text form comes here whatever the node is, and AsText refuses anything but
    // text. This way returns without calling AfterLoad.
    if (type.HasTextForm() && (node.IsText() || type.Kind() == TypeKind::Leaf)) return ReadText(node, object);
    if (type.Kind() == TypeKind::Leaf) node.Fail(fmt::format("a {} cannot be written like this", type.Name()));

    // A class built on a container takes the whole node as that container's content; its own
    // fields are not read.
    if (const TypeInfo* container = type.ContainerBase()) {
        Read(node, {container, object.As(*container)});
    } else if (node.IsList()) {
        ReadFieldList(node, object);
    } else {
        ReadFields(node, object);
    }
    type.AfterLoad(object.address);
}

void ContentReader::ReadFieldList(const ContentNode& list, TypedPointer object) {
    const std::span<const FieldInfo> fields = object.type->Fields();
    const std::span<const ContentNode> values = list.Items();
    if (values.size() > fields.size()) list.Fail(fmt::format("too many values for {}", FieldKeys(*object.type)));
    for (size_t index = 0; index < values.size(); ++index) {
        ReadField(values[index], fields[index], object.address);
    }
}

void ContentReader::ReadFields(const ContentNode& map, TypedPointer object,
                               std::initializer_list<std::string_view> skipped) {
    const TypeInfo& type = *object.type;
    for (const ContentNode& member : map.Members()) {
        if (std::ranges::find(skipped, member.Key()) == skipped.end()) ReadMember(member, object);
    }
    for (const FieldInfo& field : type.Fields()) {
        // Looks through the whole map, skipped members included. A missing field is only logged,
        // so the object stays in use.
        if (field.attributes.Has<RequiredInContent>() && !IsWritten(map, type, field)) {
            map.Report(fmt::format("{} needs \"{}\"", type.Name(), field.Key()));
        }
    }
}

bool ContentReader::IsWritten(const ContentNode& map, const TypeInfo& type, const FieldInfo& field) {
    // Compares the field that FindField gives, not the key, to agree with ReadMember on what a
    // member sets. A member whose value could not be read still counts as written.
    return std::ranges::any_of(map.Members(),
                               [&](const ContentNode& member) { return type.FindField(member.Key()) == &field; });
}

void ContentReader::ReadMember(const ContentNode& member, TypedPointer object) {
    const TypeInfo& type = *object.type;
    if (const FieldInfo* field = type.FindField(member.Key()); field && IsAuthored(*field)) {
        ReadField(member, *field, object.address);
    } else {
        member.Report(fmt::format("{} has no field \"{}\"; it has {}", type.Name(), member.Key(), FieldKeys(type)));
    }
}

void ContentReader::ReadField(const ContentNode& node, const FieldInfo& field, void* object) {
    ReportFaults([&] {
        Read(node, {field.type, field.Address(object)});
        // Reached only if Read did not throw. An observer must not end its own hold in here, since
        // the loop still stands on its entry.
        for (const FieldObserver& observer : Observers()) {
            observer(field, node);
        }
    });
}

}  // namespace Brantel
