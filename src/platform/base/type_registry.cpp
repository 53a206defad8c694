/*
 * Links type registrations into a list during static initialisation and answers lookups by
 * `type_info` or by name from indexes that are built once, on first use. The list must be complete
 * by then, as the indexes would miss a later registration. A type's details are built on demand:
 * what its described bases have is merged in first, with shifted offsets, and then the
 * registration's describe function adds the type's own part through `Builder`.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>

#include <fmt/core.h>

#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/base/type_description.h"

namespace Brantel {
namespace {

using TypeDetail::Registration;

/// Complete before any ordinary static initialiser runs, and constant from then on.
constinit const Registration* newestRegistration = nullptr;

// An unnamed namespace leaves no trace: `A::(anonymous namespace)::B` becomes `A.B`, so private
// types of two files can share a dotted name.
std::string DottedName(const std::type_info& id) {
    return Strings::Replace(Strings::Replace(FullTypeName(id), "(anonymous namespace)::", ""), "::", ".");
}

std::string WithoutScope(const std::string& dottedName) {
    // Only dots before the first `<` count: `A.List<B.C>` gives `List<B.C>`, not `C>`. Without a
    // `<`, `find` returns `npos` and the whole name is searched.
    const size_t dot = dottedName.rfind('.', dottedName.find('<'));
    return dot == std::string::npos ? dottedName : dottedName.substr(dot + 1);
}

// Types are told apart by the address of their `type_info`: its `==` compares names, and so confuses the private
// types of two files.
const std::unordered_map<const std::type_info*, const TypeInfo*>& TypesById() {
    // Allocated and never freed, so that lookups still work while static objects are destroyed.
    static const auto& types = *[] {
        auto* result = new std::unordered_map<const std::type_info*, const TypeInfo*>;
        for (const Registration* entry = newestRegistration; entry; entry = entry->next) {
            result->emplace(&entry->type->Id(), entry->type);
        }
        return result;
    }();
    return types;
}

struct NameIndex {
    NameIndex() {
        // A multimap keeps both of two types with the same dotted name, and its order is the one
        // `AllTypes` shows.
        std::multimap<std::string, const TypeInfo*> byFullName;
        for (const Registration* entry = newestRegistration; entry; entry = entry->next) {
            byFullName.emplace(DottedName(entry->type->Id()), entry->type);
        }
        for (const auto& [fullName, type] : byFullName) {
            sorted.push_back(type);
            Add(fullName, type);
            Add(WithoutScope(fullName), type);
        }
    }

    void Add(std::string name, const TypeInfo* type) {
        const auto [entry, added] = byName.emplace(std::move(name), type);
        // A type without a scope adds the same name twice, which is no conflict. A name that
        // turned null stays null, even for a third type.
        if (!added && entry->second != type) entry->second = nullptr;
    }

    /// Hashes a name as a view, so that looking one up makes no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::vector<const TypeInfo*> sorted;
    /// Null for a name that several types have. Content names a type for each component and object that it reads.
    std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>> byName;
};

const NameIndex& Names() {
    static const NameIndex& index = *new NameIndex;
    return index;
}

// Must run before the type's own description. Offsets in `base` count from the start of that base,
// so a field at 4 in a base at 16 lands at 20; static fields have an address and need no shift.
// The `onChanged` hooks of all bases add up, but of `afterLoad` and `containerBase` the first base
// that has one wins.
void Inherit(TypeDetail::Description& description, const TypeDetail::Description& base, std::ptrdiff_t offset) {
    for (const FieldInfo& field : base.fields) {
        description.fields.emplace_back(field).offset += offset;
    }
    for (const MethodInfo& method : base.methods) {
        description.methods.emplace_back(method).offset += offset;
    }
    for (const TypeDetail::BoundHook& hook : base.onChanged) {
        description.onChanged.push_back({hook.call, hook.offset + offset});
    }
    description.staticFields.insert(description.staticFields.end(), base.staticFields.begin(), base.staticFields.end());
    if (base.afterLoad.call && !description.afterLoad.call) {
        description.afterLoad = {base.afterLoad.call, base.afterLoad.offset + offset};
    }
    if (!description.containerBase) description.containerBase = base.containerBase;
}

FieldInfo MakeField(const char* name, const TypeInfo& type, const TypeInfo& declaringType,
                    std::initializer_list<TypeDetail::FieldOption> options) {
    FieldInfo field{.name = name, .type = &type, .declaringType = &declaringType};
    for (const TypeDetail::FieldOption& option : options) {
        if (option.alias) {
            field.alias = option.alias;
        } else {
            // The option's destructor deletes its attribute, so the pointer is taken out of it;
            // left there, the attribute would be freed twice.
            field.attributes.Add(std::shared_ptr<const Attribute>(std::exchange(option.attribute, nullptr)));
        }
    }
    return field;
}

/// The enum or by-value class within `type` that has no description, or null.
const TypeInfo* UndescribedPart(const TypeInfo& type) {
    switch (type.Kind()) {
        case TypeKind::Enum:
        case TypeKind::Class:
            return type.IsDescribed() ? nullptr : &type;
        case TypeKind::Optional:
        case TypeKind::List:
            return UndescribedPart(type.Element());
        case TypeKind::Map: {
            const TypeInfo* key = UndescribedPart(type.Key());
            return key ? key : UndescribedPart(type.Element());
        }
        default:
            return nullptr;
    }
}

}  // namespace

void AttributeList::Add(std::shared_ptr<const Attribute> attribute) {
    _items.push_back(std::move(attribute));
}

const TypeDetail::Description& TypeInfo::BuildDetails() const {
    auto description = std::make_unique<TypeDetail::Description>();
    description->fullName = _kind == TypeKind::String ? "string" : DottedName(*_id);
    description->name = WithoutScope(description->fullName);
    description->ancestors = TypeDetail::Ancestors(*_id);
    for (const auto& [base, offset] : TypeDetail::DescribedBases(*_id)) {
        if (!description->base) description->base = base;
        Inherit(*description, base->Details(), offset);
    }
    const auto inheritedMethods = std::ssize(description->methods);
    if (_registration) _registration->describe(TypeDetail::Builder(*this, *description));
    // Moves the type's own methods ahead of the inherited ones: b1, b2, own becomes own, b1, b2.
    // Fields keep those of the bases first.
    std::ranges::rotate(description->methods, description->methods.begin() + inheritedMethods);

    // Two threads may get here together. The first one's result stays for good.
    const TypeDetail::Description* earlier = nullptr;
    // `release` runs only if this description was stored. Otherwise `earlier` now holds the
    // winner, and the `unique_ptr` frees this one.
    return _details.compare_exchange_strong(earlier, description.get()) ? *description.release() : *earlier;
}

std::span<const TypeInfo* const> AllTypes() {
    return Names().sorted;
}

// Null both for an unknown name and for one that several types share.
const TypeInfo* FindType(std::string_view name) {
    const auto found = Names().byName.find(name);
    return found == Names().byName.end() ? nullptr : found->second;
}

const TypeInfo* FindType(const std::type_info& id) {
    const auto found = TypesById().find(&id);
    return found == TypesById().end() ? nullptr : found->second;
}

std::vector<std::string> FindUndescribedTypes() {
    std::vector<std::string> problems;
    const auto check = [&](const TypeInfo& owner, std::string_view member, const TypeInfo* type) {
        if (const TypeInfo* missing = type ? UndescribedPart(*type) : nullptr) {
            problems.push_back(fmt::format("{}.{}: {} is not described", owner.Name(), member, missing->FullName()));
        }
    };
    for (const TypeInfo* type : AllTypes()) {
        for (const FieldInfo& field : type->Fields()) {
            // An inherited member is reported only at the type that declares it, not again for
            // each derived type.
            if (field.declaringType == type) check(*type, field.name, field.type);
        }
        for (const MethodInfo& method : type->Methods()) {
            if (method.declaringType == type) check(*type, method.name, method.argumentType);
        }
    }
    return problems;
}

namespace TypeDetail {

// `id` must be the type of the object at `whole`, as the offsets of its bases are added to that
// address. An undescribed type falls back to the nearest described base that is still a
// `declared.type`, and at last to `declared` itself, for example if only a virtual base is
// described.
TypedPointer ReflectDynamic(const std::type_info& id, const void* whole, TypedPointer declared) {
    if (&id == &declared.type->Id()) return declared;
    auto* address = static_cast<std::byte*>(const_cast<void*>(whole));
    if (const TypeInfo* type = FindType(id)) return {type, address};
    for (const auto& [base, offset] : DescribedBases(id)) {
        if (base->IsA(*declared.type)) return {base, address + offset};
    }
    return declared;
}

Registration::Registration(TypeInfo& info, void (*describeType)(const Builder&), const Operations* operations,
                           bool abstract)
    : type(&info), describe(describeType), isAbstract(abstract), next(newestRegistration) {
    // A second registration of the same descriptor stays out of the list, and the first keeps its
    // operations and description. Linked too, it would show the type twice in `AllTypes`.
    if (info._registration) return;
    info._registration = this;
    info._operations = operations;
    newestRegistration = this;
}

FieldOption::~FieldOption() {
    delete attribute;
}

void Builder::AddField(const char* name, size_t offset, const TypeInfo& type,
                       std::initializer_list<FieldOption> options) {
    _description.fields.emplace_back(MakeField(name, type, _type, options)).offset = static_cast<ptrdiff_t>(offset);
}

void Builder::AddStaticField(const char* name, void* address, const TypeInfo& type,
                             std::initializer_list<FieldOption> options) {
    _description.staticFields.emplace_back(MakeField(name, type, _type, options)).staticAddress = address;
}

void Builder::AddMethod(const char* name, const TypeInfo* argumentType, void (*call)(void*, const void*)) {
    _description.methods.push_back({name, argumentType, &_type, 0, call});
}

void Builder::AddConstant(std::string_view value) {
    _description.constants.push_back(value);
}

void Builder::AddAttribute(const FieldOption& attribute) {
    _description.attributes.Add(std::shared_ptr<const Attribute>(std::exchange(attribute.attribute, nullptr)));
}

// `names` needs at least as many pieces as there are values, and its text must outlive the
// description, as the members keep views into it. `Color::Red` gives `Red`; without a colon, `npos
// + 1` is 0 and the piece stays whole.
void Builder::SetMembers(std::string_view names, std::span<const int64_t> values, bool flags) {
    const std::vector<std::string_view> pieces = SplitNames(names);
    for (size_t index = 0; index < values.size(); ++index) {
        // A member may have been written with its scope.
        const std::string_view name = pieces[index].substr(pieces[index].rfind(':') + 1);
        _description.members.push_back({name, values[index]});
    }
    _description.isFlags = flags;
}

// Replaces an inherited hook, whereas `SetOnChanged` adds one after those of the bases.
void Builder::SetAfterLoad(Hook hook) {
    _description.afterLoad = {hook, 0};
}

void Builder::SetOnChanged(Hook hook) {
    _description.onChanged.push_back({hook, 0});
}

void Builder::SetContainerBase(const TypeInfo& container) {
    _description.containerBase = &container;
}

void Builder::SetLeaf(void (*copy)(void*, const void*)) {
    _description.copyLeaf = copy;
}

void Builder::SetTextForm(std::string (*format)(const void*), bool (*parse)(void*, std::string_view)) {
    _description.format = format;
    _description.parse = parse;
}

}  // namespace TypeDetail
}  // namespace Brantel
