#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/base/attribute.h"
#include "platform/base/described.h"
#include "platform/base/shared.h"

// Run-time type information: what JSON mapping, templates, cloning and animation know of a type. Types describe
// themselves with describe.h. Descriptors live as long as the process, compare by address and are safe on any thread.

namespace Brantel {

enum class TypeKind : uint8_t {
    Bool,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Char,  ///< char16_t
    Float,
    Double,
    String,
    Enum,
    Optional,  ///< std::optional
    List,      ///< std::vector, std::deque
    Map,       ///< OrderedMap, std::map
    Shared,
    Ref,
    Class,  ///< A struct or class, made of its described fields.
    Leaf,   ///< A value that is copied whole and that readers know by its type or through its text form.
};

/// The descriptor of T. Every complete type has one, described or not.
template <class T>
constexpr const TypeInfo& TypeOf();

/// The address of a value together with its type. Owns nothing.
struct TypedPointer {
    const TypeInfo* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return address != nullptr; }

    /// The value as `target`, which is its type or any base or interface of it; otherwise null.
    void* As(const TypeInfo& target) const;

    template <class T>
    T* As() const {
        return static_cast<T*>(As(TypeOf<T>()));
    }
};

/// A value on the heap whose type is known only at run time. Copies share the value.
struct TypedValue {
    const TypeInfo* type = nullptr;
    std::shared_ptr<void> value;

    explicit operator bool() const { return value != nullptr; }
    void* Address() const { return value.get(); }
    TypedPointer Pointer() const { return {type, value.get()}; }

    /// The value as a T, sharing ownership; null if it is none.
    template <class T>
    Shared<T> As() const {
        T* address = Pointer().As<T>();
        return address ? std::shared_ptr<T>(value, address) : nullptr;
    }
};

/// One described field, as seen from the type whose `Fields()` listed it.
struct FieldInfo {
    std::string_view name;   ///< As declared: "_speed".
    std::string_view alias;  ///< The key given in the description, or empty.
    const TypeInfo* type = nullptr;
    const TypeInfo* declaringType = nullptr;
    std::ptrdiff_t offset = 0;
    void* staticAddress = nullptr;
    AttributeList attributes;

    /// The key in content files: the alias, or else the name without its leading underscore.
    std::string_view Key() const;
    bool IsStatic() const { return staticAddress != nullptr; }

    /// Where the field lies in `owner`, an object of the type that listed this field.
    void* Address(void* owner) const { return IsStatic() ? staticAddress : static_cast<std::byte*>(owner) + offset; }
    const void* Address(const void* owner) const { return Address(const_cast<void*>(owner)); }
};

/// A method that content may bind by name, as seen from the type whose `Methods()` listed it.
struct MethodInfo {
    std::string_view name;
    const TypeInfo* argumentType = nullptr;  ///< Null for a method without an argument.
    const TypeInfo* declaringType = nullptr;
    std::ptrdiff_t offset = 0;
    void (*call)(void* self, const void* argument) = nullptr;

    /// `argument` points to a value of `argumentType`. The result is dropped; a returned task runs on unawaited.
    void Invoke(void* owner, const void* argument = nullptr) const {
        call(static_cast<std::byte*>(owner) + offset, argument);
    }
};

struct EnumMember {
    std::string_view name;
    int64_t value = 0;
};

struct MapEntry {
    const void* key = nullptr;
    void* value = nullptr;
};

enum class NameMatch : uint8_t { Exact, IgnoreCase };

namespace TypeDetail {
struct Description;
struct Operations;
struct Registration;
}  // namespace TypeDetail

/// Describes one type and works on values of it through untyped addresses. An operation that the type's kind does not
/// have throws.
class TypeInfo {
public:
    constexpr TypeInfo(TypeKind kind, const std::type_info& id, size_t size, const TypeDetail::Operations* operations,
                       const TypeInfo* element = nullptr, const TypeInfo* key = nullptr)
        : _kind(kind), _size(size), _id(&id), _operations(operations), _element(element), _key(key) {}
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    bool operator==(const TypeInfo& other) const { return this == &other; }

    TypeKind Kind() const;
    const std::type_info& Id() const { return *_id; }
    /// Without namespaces and enclosing classes: "Button".
    const std::string& Name() const;
    /// Qualified with dots: "Brantel.Vovezur.Button".
    const std::string& FullName() const;
    bool IsDescribed() const { return _registration != nullptr; }
    /// The type's own attributes, without those of its bases.
    const AttributeList& Attributes() const;

    // Life cycle and copying.

    /// False for a class that is abstract, has no default constructor or is not described.
    bool CanCreate() const;
    /// A default-constructed value.
    TypedValue Create() const;
    /// A default-constructed value made with `new`; the caller owns it.
    TypedPointer New() const;
    /// Returns a value to its default-constructed state.
    void Reset(void* value) const;
    /// Assigns. Handles are copied, not their targets; a polymorphic class is copied by its described fields.
    void Copy(void* to, const void* from) const;
    /// Whether a value can hold a `Ref`, not counting those behind a `Shared`.
    bool HoldsRefs() const;
    /// Points each non-null `Ref` in a value, except those behind a `Shared` or in a leaf, to `remap(target)`.
    void RemapRefs(void* value, const std::function<Object*(Object*)>& remap) const;

    // Classes. Bases are known without being declared.

    /// The nearest described base along the first branch that has one, or null.
    const TypeInfo* Base() const;
    /// Whether this is `other` or has it among its bases and interfaces.
    bool IsA(const TypeInfo& other) const;
    bool IsAbstract() const;
    /// Instance fields: those of the bases first, then in the order described.
    std::span<const FieldInfo> Fields() const;
    std::span<const FieldInfo> StaticFields() const;
    /// An instance field by its `Key()` in any case or by its declared name; null if there is none.
    const FieldInfo* FindField(std::string_view key) const;
    /// Those of the most derived class first. Overloads share a name.
    std::span<const MethodInfo> Methods() const;
    const MethodInfo* FindMethod(std::string_view name) const;
    /// The described string constants, in order.
    std::span<const std::string_view> Constants() const;
    /// The list or map that this class extends (see ACTS_AS), or null. `TypedPointer::As` reaches it.
    const TypeInfo* ContainerBase() const;
    bool HasAfterLoad() const;
    /// Tells an object that a reader has filled its fields and resolved its references.
    void AfterLoad(void* object) const;
    /// Tells a live object that its fields were written from outside, as by an animation.
    void NotifyChanged(void* object) const;

    // Numbers: bool, the integers, Char, Float, Double and Enum. Setters cast; an integer saturates from a double.

    bool IsInteger() const { return _kind >= TypeKind::Int8 && _kind <= TypeKind::UInt64; }
    /// Bool, an integer, Char, Float or Double.
    bool IsPrimitive() const { return _kind <= TypeKind::Double; }
    /// Whether an integer or Char type has room for `number`.
    bool CanHold(int64_t number) const;
    int64_t GetInteger(const void* value) const;
    void SetInteger(void* value, int64_t number) const;
    double GetNumber(const void* value) const;
    void SetNumber(void* value, double number) const;

    // Enums.

    bool IsFlags() const;
    /// The described members, then the declared ones in the order of declaration.
    std::span<const EnumMember> Members() const;
    /// Adds a member by name to an enum that is not flags, past the values that its description fixes, as a feature
    /// declares a kind of its own; `EnumName`, `ParseEnum` and the text forms know it from then on. The value comes
    /// from the name, so that it stays the same from build to build whatever else is declared, since what is stored
    /// keeps the numbers; a name that the enum has already, in any case, gives that member's value. For statics, before
    /// anything reads the members from another thread: a declaration moves the span that `Members` gave.
    int64_t DeclareMember(std::string_view name) const;
    /// The member's name; for flags the names joined by ", "; failing that the number.
    std::string EnumName(int64_t value) const;
    /// Reads a name, names separated by commas, or a number.
    std::optional<int64_t> ParseEnum(std::string_view text, NameMatch match = NameMatch::IgnoreCase) const;

    // Text forms: numbers, strings, enums and whatever was described with one. They do not depend on the culture.

    bool HasTextForm() const;
    std::string ToText(const void* value) const;
    /// Returns false, leaving the value alone, if the text is no value of this type.
    bool FromText(void* value, std::string_view text) const;

    // Containers and handles.

    /// What an Optional, List, Shared or Ref holds; the value type of a Map.
    const TypeInfo& Element() const;
    const TypeInfo& Key() const;
    /// The entries of a List or Map; 0 or 1 for an Optional.
    size_t Count(const void* container) const;
    /// Sizes a List or Optional, with default values in new places.
    void Resize(void* container, size_t count) const;
    /// An element of a List, or with index 0 the content of an Optional.
    void* At(const void* container, size_t index) const;
    /// The value under a key of a Map, added with its default if missing.
    void* Insert(void* map, const void* key) const;
    /// The entries of a Map in its order, valid until it changes.
    std::vector<MapEntry> Entries(const void* map) const;
    /// What a Shared or Ref points to, by its dynamic type (see `Reflect`); empty if it is null.
    TypedPointer Target(const void* handle) const;
    /// Returns false, changing nothing, if `target` is neither empty nor an `Element()`.
    bool SetShared(void* handle, const TypedValue& target) const;
    /// The target of a Shared by its dynamic type, sharing ownership.
    TypedValue GetShared(const void* handle) const;
    Object* GetRef(const void* handle) const;
    /// Returns false, changing nothing, if `target` is neither null nor an `Element()`.
    bool SetRef(void* handle, Object* target) const;

private:
    friend struct TypeDetail::Registration;
    friend struct TypedPointer;

    const TypeDetail::Description& Details() const;
    const TypeDetail::Description& BuildDetails() const;
    bool ReachesRefs(std::vector<const TypeInfo*>& visited) const;
    void Require(bool condition, std::string_view what) const;

    TypeKind _kind;
    size_t _size;
    const std::type_info* _id;
    const TypeDetail::Operations* _operations;
    const TypeInfo* _element;
    const TypeInfo* _key;
    const TypeDetail::Registration* _registration = nullptr;
    mutable std::atomic<const TypeDetail::Description*> _details = nullptr;
};

/// Every described class and enum, ordered by full name.
std::span<const TypeInfo* const> AllTypes();
/// A described type by its full name, or by its short name if no other type has that too; otherwise null.
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(const std::type_info& id);
/// One line for each described field or method that involves an enum or a by-value class that nobody described.
std::vector<std::string> FindUndescribedTypes();

namespace TypeDetail {
TypedPointer ReflectDynamic(const std::type_info& id, const void* whole, TypedPointer declared);
}

/// An object by its dynamic type or, if that is not described, by the nearest base that is.
template <class T>
TypedPointer Reflect(const T& object) {
    const TypedPointer declared{&TypeOf<T>(), const_cast<T*>(std::addressof(object))};
    if constexpr (std::is_polymorphic_v<T>) {
        return TypeDetail::ReflectDynamic(typeid(object), dynamic_cast<const void*>(std::addressof(object)), declared);
    } else {
        return declared;
    }
}

template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    return TypeOf<E>().EnumName(static_cast<int64_t>(value));
}

template <class E>
    requires std::is_enum_v<E>
std::optional<E> ParseEnum(std::string_view text, NameMatch match = NameMatch::IgnoreCase) {
    const std::optional<int64_t> number = TypeOf<E>().ParseEnum(text, match);
    return number ? std::optional<E>(static_cast<E>(*number)) : std::nullopt;
}

/// The members of an enum, in the order described.
template <class E>
    requires std::is_enum_v<E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : TypeOf<E>().Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

}  // namespace Brantel

#include "platform/base/type_storage.h"
