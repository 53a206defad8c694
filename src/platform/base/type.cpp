/*
 * Reads, writes, creates and walks values known only by a `TypeInfo` and an untyped address. Each
 * operation branches on the kind: scalars are handled as raw bytes, other kinds go through the
 * type's operations table, and containers and classes recurse into their elements, container base
 * and fields. What a description adds, such as names, fields, ancestors and hooks, is reached
 * through `Details()`, which builds it when it is first needed. An operation that does not suit
 * the kind throws through `Require` before the table is touched.
 */
#include "platform/base/type.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/base/type_description.h"

namespace Brantel {
namespace {

// `Copy` looks for the `copy` entry before it considers containers or fields, so a string is
// assigned whole.
constexpr TypeDetail::Operations kStringOperations = [] {
    TypeDetail::Operations ops = TypeDetail::LifeCycle<std::string>();
    ops.copy = TypeDetail::CopyValue<std::string>;
    return ops;
}();

/// Numbers and enums are plain bytes, and have no operations of their own.
bool IsScalar(TypeKind kind) {
    // Relies on the order of the enumerators: Bool to Double come first and String follows. A kind
    // inserted before Double would be zeroed and copied as raw bytes.
    return kind <= TypeKind::Double || kind == TypeKind::Enum;
}

bool IsContainer(TypeKind kind) {
    return kind == TypeKind::Optional || kind == TypeKind::List || kind == TypeKind::Map;
}

// The container base need not lie at the start of the object, so the address has to be converted
// before the base's descriptor may use it. The type must have a `ContainerBase()`.
void* AsContainer(const TypeInfo& type, const void* object) {
    return TypedPointer{&type, const_cast<void*>(object)}.As(*type.ContainerBase());
}

}  // namespace

constinit TypeInfo TypeDetail::Slot<std::string>::info{TypeKind::String, typeid(std::string), sizeof(std::string),
                                                       &kStringOperations};

// An ancestor with a known offset is reached by addition: with offset 16, an object at 0x1000
// gives 0x1010. One without an offset goes through `Upcast`. The address is tested first, so an
// empty pointer may also have a null type.
void* TypedPointer::As(const TypeInfo& target) const {
    if (!address || type == &target) return address;
    for (const TypeDetail::Ancestor& ancestor : type->Details().ancestors) {
        if (ancestor.id != &target.Id()) continue;
        return ancestor.offset ? static_cast<std::byte*>(address) + *ancestor.offset
                               : TypeDetail::Upcast(type->Id(), address, target.Id());
    }
    return nullptr;
}

// Only one underscore is dropped: "_speed" gives "speed", "__speed" gives "_speed". An alias is
// used unchanged.
std::string_view FieldInfo::Key() const {
    return alias.empty() ? name.substr(name.starts_with('_') ? 1 : 0) : alias;
}

// The acquire load lets a thread that sees the published pointer also see the contents behind it.
const TypeDetail::Description& TypeInfo::Details() const {
    const TypeDetail::Description* details = _details.load(std::memory_order_acquire);
    return details ? *details : BuildDetails();
}

// `what` completes a sentence that starts with the type's name, and the message is formatted only
// on failure.
void TypeInfo::Require(bool condition, std::string_view what) const {
    if (!condition) throw InvalidOperationException(fmt::format("The type {} {}.", FullName(), what));
}

// A class described as copied whole is stored as Class but reported as Leaf. Code that tests
// `_kind` directly therefore still meets leaves in its Class branch.
TypeKind TypeInfo::Kind() const {
    return _kind == TypeKind::Class && Details().copyLeaf ? TypeKind::Leaf : _kind;
}

const std::string& TypeInfo::Name() const {
    return Details().name;
}

const std::string& TypeInfo::FullName() const {
    return Details().fullName;
}

const AttributeList& TypeInfo::Attributes() const {
    return Details().attributes;
}

bool TypeInfo::CanCreate() const {
    return IsScalar(_kind) || (_operations && _operations->create);
}

TypedValue TypeInfo::Create() const {
    Require(CanCreate(), "cannot be created: it is abstract, has no default constructor or is not described");
    // One zeroed 8-byte integer has room for the largest scalar, so no scalar needs a create
    // operation.
    if (IsScalar(_kind)) return {this, std::make_shared<uint64_t>()};
    if (_operations->createShared) return {this, _operations->createShared()};
    // The deleter keeps `this`, which is sound because descriptors live as long as the process. An
    // `Object` is marked destroyed while it is still whole, before its destructor runs.
    const auto destroy = [this](void* value) {
        if (_kind == TypeKind::Class) {
            if (auto* object = TypedPointer{this, value}.As<Object>()) object->MarkDestroyed();
        }
        _operations->destroy(value);
    };
    return {this, std::shared_ptr<void>(_operations->create(), destroy)};
}

// Scalars are refused here, unlike in `Create`, because they have no operations table.
TypedPointer TypeInfo::New() const {
    Require(_operations && _operations->create, "is no described class with a default constructor");
    return {this, _operations->create()};
}

void TypeInfo::Reset(void* value) const {
    Require(CanCreate(), "has no default value");
    if (IsScalar(_kind)) {
        std::memset(value, 0, _size);
    } else {
        _operations->reset(value);
    }
}

void TypeInfo::Copy(void* to, const void* from) const {
    // Without this test, copying a map onto itself would empty it before its entries were read.
    if (to == from) return;
    if (IsScalar(_kind)) {
        std::memcpy(to, from, _size);
    } else if (_operations && _operations->copy) {
        _operations->copy(to, from);
    } else if (_kind == TypeKind::Map) {
        Reset(to);
        for (const MapEntry& entry : Entries(from)) {
            _element->Copy(Insert(to, entry.key), entry.value);
        }
    } else if (IsContainer(_kind)) {
        const size_t count = Count(from);
        // The target takes the source's size first, so surplus elements go and `At` is valid for
        // each index: copying 3 elements over 5 leaves 3, and an empty Optional clears the target.
        Resize(to, count);
        for (size_t index = 0; index < count; ++index) {
            _element->Copy(At(to, index), At(from, index));
        }
    } else if (const auto copyLeaf = Details().copyLeaf) {
        copyLeaf(to, from);
    } else {
        // The elements of the container base are not among `Fields()`, so they are copied
        // separately.
        if (ContainerBase()) ContainerBase()->Copy(AsContainer(*this, to), AsContainer(*this, from));
        for (const FieldInfo& field : Fields()) {
            field.type->Copy(field.Address(to), field.Address(from));
        }
    }
}

// `visited` ends the recursion for classes that contain themselves, say through a list. Answering
// false for a visited class loses nothing, since its own search is still running or found no
// `Ref`. Shared handles and leaves stop at the `Kind()` test, so their targets and contents are
// not searched.
bool TypeInfo::ReachesRefs(std::vector<const TypeInfo*>& visited) const {
    if (_kind == TypeKind::Ref) return true;
    if (IsContainer(_kind)) return _element->ReachesRefs(visited);
    if (Kind() != TypeKind::Class || std::ranges::count(visited, this) > 0) return false;
    visited.push_back(this);
    if (ContainerBase() && ContainerBase()->ReachesRefs(visited)) return true;
    return std::ranges::any_of(Fields(), [&](const FieldInfo& field) { return field.type->ReachesRefs(visited); });
}

bool TypeInfo::HoldsRefs() const {
    if (IsContainer(_kind)) return _element->HoldsRefs();
    if (_kind != TypeKind::Class) return _kind == TypeKind::Ref;
    std::optional<bool> known = Details().holdsRefs.load(std::memory_order_relaxed);
    if (!known) {
        std::vector<const TypeInfo*> visited;
        known = ReachesRefs(visited);
        // Only the class that was asked about is cached, because an answer from inside a cycle may
        // be cut short. If A holds a list of B and then a `Ref`, and B holds a list of A, a search
        // from A gets false for B although B reaches the `Ref` through A. Relaxed order suffices:
        // threads that race compute the same value.
        Details().holdsRefs.store(known, std::memory_order_relaxed);
    }
    return *known;
}

void TypeInfo::RemapRefs(void* value, const std::function<Object*(Object*)>& remap) const {
    // Skips whole branches without references, and keeps leaves out of the field walk below.
    if (!HoldsRefs()) return;
    if (_kind == TypeKind::Ref) {
        // `remap` is not called for a null `Ref`.
        if (Object* target = GetRef(value)) SetRef(value, remap(target));
    } else if (_kind == TypeKind::Map) {
        // Only the values of a map are remapped; its keys stay as they are.
        for (const MapEntry& entry : Entries(value)) {
            _element->RemapRefs(entry.value, remap);
        }
    } else if (IsContainer(_kind)) {
        // The count is read once, so `remap` must not resize the list it is called for.
        for (size_t index = 0, count = Count(value); index < count; ++index) {
            _element->RemapRefs(At(value, index), remap);
        }
    } else {
        if (ContainerBase()) ContainerBase()->RemapRefs(AsContainer(*this, value), remap);
        for (const FieldInfo& field : Fields()) {
            field.type->RemapRefs(field.Address(value), remap);
        }
    }
}

const TypeInfo* TypeInfo::Base() const {
    return Details().base;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || std::ranges::count(Details().ancestors, other._id, &TypeDetail::Ancestor::id) > 0;
}

// An undescribed class answers false even if it is abstract; `CanCreate` tells whether one can be
// made.
bool TypeInfo::IsAbstract() const {
    return _registration && _registration->isAbstract;
}

std::span<const FieldInfo> TypeInfo::Fields() const {
    return Details().fields;
}

std::span<const FieldInfo> TypeInfo::StaticFields() const {
    return Details().staticFields;
}

const FieldInfo* TypeInfo::FindField(std::string_view key) const {
    const FieldInfo* loose = nullptr;
    // From the back, so that a derived class's field hides a base's.
    for (auto field = Fields().rbegin(); field != Fields().rend(); ++field) {
        const std::string_view own = field->Key();
        if (own == key || field->name == key) return &*field;
        // A match that differs in case is only remembered, since an exact one may follow. For
        // "speed", a derived `Speed` is noted first, but a base's `_speed` wins because its key is
        // exact.
        if (!loose && own.size() == key.size() && Strings::EqualsIgnoreCase(own, key)) loose = &*field;
    }
    return loose;
}

std::span<const MethodInfo> TypeInfo::Methods() const {
    return Details().methods;
}

// Takes the first match, so a derived class's method hides a base's, and of overloads the first
// listed is found.
const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    const std::span<const MethodInfo> methods = Methods();
    const auto found = std::ranges::find(methods, name, &MethodInfo::name);
    return found == methods.end() ? nullptr : &*found;
}

std::span<const std::string_view> TypeInfo::Constants() const {
    return Details().constants;
}

const TypeInfo* TypeInfo::ContainerBase() const {
    return Details().containerBase;
}

bool TypeInfo::HasAfterLoad() const {
    return Details().afterLoad.call != nullptr;
}

void TypeInfo::AfterLoad(void* object) const {
    if (HasAfterLoad()) Details().afterLoad(object);
}

void TypeInfo::NotifyChanged(void* object) const {
    for (const TypeDetail::BoundHook& hook : Details().onChanged) {
        hook(object);
    }
}

const TypeInfo& TypeInfo::Element() const {
    Require(_element != nullptr, "has no element type");
    return *_element;
}

const TypeInfo& TypeInfo::Key() const {
    Require(_kind == TypeKind::Map, "is no map");
    return *_key;
}

// A class that extends a container still has the kind Class and throws here. Use its
// `ContainerBase()` with an address converted by `TypedPointer::As`.
size_t TypeInfo::Count(const void* container) const {
    Require(IsContainer(_kind), "is no container");
    return _operations->count(container);
}

void TypeInfo::Resize(void* container, size_t count) const {
    Require(_kind == TypeKind::List || _kind == TypeKind::Optional, "is no list");
    _operations->resize(container, count);
}

void* TypeInfo::At(const void* container, size_t index) const {
    Require(_kind == TypeKind::List || _kind == TypeKind::Optional, "is no list");
    const size_t count = _operations->count(container);
    // Also covers an empty Optional, whose count of 0 makes index 0 out of range.
    if (index >= count) Detail::ThrowIndexOutOfRange(static_cast<int64_t>(index), count);
    return _operations->at(const_cast<void*>(container), index);
}

void* TypeInfo::Insert(void* map, const void* key) const {
    Require(_kind == TypeKind::Map, "is no map");
    return _operations->insert(map, key);
}

std::vector<MapEntry> TypeInfo::Entries(const void* map) const {
    Require(_kind == TypeKind::Map, "is no map");
    std::vector<MapEntry> entries;
    entries.reserve(Count(map));
    // The entries point into the map itself, so writing through `value` changes the map.
    _operations->entries(const_cast<void*>(map), entries);
    return entries;
}

TypedPointer TypeInfo::Target(const void* handle) const {
    Require(_kind == TypeKind::Shared || _kind == TypeKind::Ref, "is no handle");
    return _operations->target(handle);
}

bool TypeInfo::SetShared(void* handle, const TypedValue& target) const {
    Require(_kind == TypeKind::Shared, "is no Shared");
    void* address = target.Pointer().As(*_element);
    // An empty target also yields a null address but passes, which clears the handle. Only a value
    // that is no `Element()` is refused.
    if (target && !address) return false;
    // Both are passed because they can differ: `value` owns the whole object, while `address` may
    // be a base inside it.
    _operations->setShared(handle, target.value, address);
    return true;
}

TypedValue TypeInfo::GetShared(const void* handle) const {
    Require(_kind == TypeKind::Shared, "is no Shared");
    const TypedPointer target = Target(handle);
    // Shares the handle's ownership but points at the object by its dynamic type, whose address
    // may differ from the one the handle stores.
    return {target.type, std::shared_ptr<void>(_operations->owner(handle), target.address)};
}

Object* TypeInfo::GetRef(const void* handle) const {
    Require(_kind == TypeKind::Ref, "is no Ref");
    return _operations->getRef(handle);
}

bool TypeInfo::SetRef(void* handle, Object* target) const {
    Require(_kind == TypeKind::Ref, "is no Ref");
    return _operations->setRef(handle, target);
}

}  // namespace Brantel
