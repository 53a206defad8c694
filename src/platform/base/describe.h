#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/type.h"

// How a type describes itself. Include this from .cpp files only, and describe a type in its own namespace:
//
//     DESCRIBE(Door) {
//         FIELD(_speed);                              // "speed" in content; private, so the class says DESCRIBED(Door)
//         FIELD(Id, "id", RequiredAttribute());       // a key of its own, then any attributes
//         METHOD(Open);                               // no argument or one; any result
//     }
//     DESCRIBE_ENUM(DoorState, Closed, Opening, Open);
//
// Bases are found by themselves and bring their own descriptions. The body runs once, on first use.

namespace Brantel {
namespace TypeDetail {

/// One of the extras of FIELD: a key or an attribute.
struct FieldOption {
    FieldOption(const char* key) : alias(key) {}

    template <class A>
        requires std::is_base_of_v<Attribute, A>
    FieldOption(const A& value) : attribute(new A(value)) {}

    FieldOption(const FieldOption&) = delete;
    ~FieldOption();

    const char* alias = nullptr;
    mutable const Attribute* attribute = nullptr;  ///< Owned until the builder takes it.
};

using Hook = void (*)(void* object);

/// The part of `TypeBuilder` that needs no template.
class Builder {
public:
    Builder(const TypeInfo& type, Description& description) : _type(type), _description(description) {}

    void AddField(const char* name, size_t offset, const TypeInfo& type, std::initializer_list<FieldOption> options);
    void AddStaticField(const char* name, void* address, const TypeInfo& type,
                        std::initializer_list<FieldOption> options);
    void AddMethod(const char* name, const TypeInfo* argumentType, void (*call)(void*, const void*));
    void AddConstant(std::string_view value);
    void AddAttribute(const FieldOption& attribute);
    /// `names` lists one name for each value, separated by commas.
    void SetMembers(std::string_view names, std::span<const int64_t> values, bool flags);
    void SetAfterLoad(Hook hook);
    void SetOnChanged(Hook hook);
    void SetContainerBase(const TypeInfo& container);
    void SetLeaf(void (*copy)(void*, const void*));
    void SetTextForm(std::string (*format)(const void*), bool (*parse)(void*, std::string_view));

private:
    const TypeInfo& _type;
    Description& _description;
};

/// Enters a type into the registry, ahead of all ordinary static initialisation.
struct Registration {
    Registration(TypeInfo& info, void (*describeType)(const Builder&), const Operations* operations, bool abstract);

    const TypeInfo* type;
    void (*describe)(const Builder&);
    bool isAbstract;
    const Registration* next;
};

template <class T>
constexpr Operations ClassOperations() {
    Operations ops;
    if constexpr (std::is_default_constructible_v<T>) {
        ops = LifeCycle<T>();
        if constexpr (requires(T& value) { value.weak_from_this(); }) {
            ops.createShared = []() -> std::shared_ptr<void> { return MakeShared<T>().Pointer(); };
        }
    }
    if constexpr (!std::is_polymorphic_v<T> && std::is_copy_assignable_v<T>) {
        ops.copy = CopyValue<T>;
    }
    return ops;
}

template <class T>
inline constexpr Operations kClassOperations = ClassOperations<T>();

template <class T>
Registration RegisterClass(void (*describe)(const Builder&)) {
    return Registration(Slot<T>::info, describe, &kClassOperations<T>, std::is_abstract_v<T>);
}

template <class R, class C, class A>
A ArgumentOf(R (C::*)(A));
template <class R, class C, class A>
A ArgumentOf(R (C::*)(A) const);

}  // namespace TypeDetail

/// What the body of DESCRIBE knows as `type`.
template <class T>
class TypeBuilder : public TypeDetail::Builder {
public:
    using Self = T;

    explicit TypeBuilder(const Builder& builder) : Builder(builder) {}

    template <auto Member>
    void Method(const char* name) {
        if constexpr (requires(T& self) { (self.*Member)(); }) {
            AddMethod(name, nullptr, [](void* self, const void*) { (void)(static_cast<T*>(self)->*Member)(); });
        } else {
            using Declared = std::remove_cvref_t<decltype(TypeDetail::ArgumentOf(Member))>;
            using Argument = std::conditional_t<std::is_same_v<Declared, std::string_view>, std::string, Declared>;
            static_assert(!std::is_pointer_v<Argument>, "Take a Ref or a Shared.");
            AddMethod(name, &TypeOf<Argument>(), [](void* self, const void* argument) {
                (void)(static_cast<T*>(self)->*Member)(*static_cast<const Argument*>(argument));
            });
        }
    }

    /// Makes the type a `TypeKind::Leaf`.
    void Leaf() { SetLeaf(TypeDetail::CopyValue<T>); }

    /// Makes the type a leaf that is read and written as a string. Takes two lambdas without captures:
    /// `std::string(const T&)` and `std::optional<T>(std::string_view)`.
    template <class Format, class Parse>
    void TextForm(Format, Parse) {
        Leaf();
        SetTextForm([](const void* value) -> std::string { return Format()(*static_cast<const T*>(value)); },
                    [](void* value, std::string_view text) {
                        std::optional<T> parsed = Parse()(text);
                        if (parsed) {
                            *static_cast<T*>(value) = std::move(*parsed);
                        }
                        return parsed.has_value();
                    });
    }
};

}  // namespace Brantel

// clang-format off
#define BRANTEL_JOIN_TOKENS(a, b) a##b
#define BRANTEL_JOIN(a, b) BRANTEL_JOIN_TOKENS(a, b)
#define BRANTEL_REGISTRATION \
    [[gnu::init_priority(101)]] static const ::Brantel::TypeDetail::Registration BRANTEL_JOIN(kRegistration, __COUNTER__)
#define BRANTEL_SELF std::remove_reference_t<decltype(type)>::Self

/// Registers a class whose `DescribeType` is already declared: for the instances of a class template that share one
/// `template <class T> void DescribeType(TypeBuilder<Box<T>>& type)`.
#define REGISTER_TYPE(...)                                                                                            \
    BRANTEL_REGISTRATION = ::Brantel::TypeDetail::RegisterClass<__VA_ARGS__>(                                         \
        [](const ::Brantel::TypeDetail::Builder& builder) {                                                           \
            ::Brantel::TypeBuilder<__VA_ARGS__> type(builder);                                                        \
            DescribeType(type);                                                                                       \
        })

/// Describes and registers a class; a body in braces follows, which may be empty.
#define DESCRIBE(...)                                                                                                 \
    void DescribeType(::Brantel::TypeBuilder<__VA_ARGS__>&);                                                          \
    REGISTER_TYPE(__VA_ARGS__);                                                                                       \
    void DescribeType([[maybe_unused]] ::Brantel::TypeBuilder<__VA_ARGS__>& type)

#define BRANTEL_DESCRIBE_ENUM(flags, Enum, ...)                                                                       \
    BRANTEL_REGISTRATION(::Brantel::TypeDetail::Slot<Enum>::info,                                                     \
        [](const ::Brantel::TypeDetail::Builder& builder) {                                                           \
            using Described = Enum;                                                                                   \
            using enum Described;                                                                                     \
            const Described members[] = {__VA_ARGS__};                                                                \
            int64_t values[sizeof(members) / sizeof(Described)];                                                      \
            for (int64_t* next = values; const Described member : members) {                                          \
                *next++ = static_cast<int64_t>(member);                                                               \
            }                                                                                                         \
            ::Brantel::TypeDetail::Builder(builder).SetMembers(#__VA_ARGS__, values, flags);                          \
        }, nullptr, false)

/// Names the members of an enum.
#define DESCRIBE_ENUM(Enum, ...) BRANTEL_DESCRIBE_ENUM(false, Enum, __VA_ARGS__)
/// Names the members of an enum whose values are bits to be combined.
#define DESCRIBE_FLAGS(Enum, ...) BRANTEL_DESCRIBE_ENUM(true, Enum, __VA_ARGS__)

// The lines of a DESCRIBE body.

/// A field, optionally followed by its key and its attributes. Its type must be complete, behind a handle too.
#define FIELD(name, ...)                                                                                              \
    _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Winvalid-offsetof\"")                       \
    type.AddField(#name, offsetof(typename BRANTEL_SELF, name),                                                       \
                  ::Brantel::TypeDetail::Slot<decltype(BRANTEL_SELF::name)>::info, {__VA_ARGS__})                     \
    _Pragma("clang diagnostic pop")
#define STATIC_FIELD(name, ...)                                                                                       \
    type.AddStaticField(#name, &BRANTEL_SELF::name, ::Brantel::TypeOf<decltype(BRANTEL_SELF::name)>(), {__VA_ARGS__})
/// A static string constant of a class that lists ids.
#define CONSTANT(name) type.AddConstant(BRANTEL_SELF::name)
/// A method that content may bind.
#define METHOD(name) type.template Method<&BRANTEL_SELF::name>(#name)
/// One overload of a method, chosen by its signature: METHOD_OVERLOAD(Play, void(int)).
#define METHOD_OVERLOAD(name, ...)                                                                                    \
    type.template Method<static_cast<std::type_identity_t<__VA_ARGS__> BRANTEL_SELF::*>(&BRANTEL_SELF::name)>(#name)
/// An attribute of the class itself.
#define ATTRIBUTE(...) type.AddAttribute(__VA_ARGS__)
/// The method to call once the fields are loaded. It replaces the one that a base named.
#define AFTER_LOAD(name) type.SetAfterLoad([](void* self) { static_cast<typename BRANTEL_SELF*>(self)->name(); })
/// The method to call when fields of a live object were written from outside. Those of the bases are called first.
#define ON_CHANGED(name) type.SetOnChanged([](void* self) { static_cast<typename BRANTEL_SELF*>(self)->name(); })
/// For a class that derives from a list or a map and is to be read and written as one.
#define ACTS_AS(...) type.SetContainerBase(::Brantel::TypeOf<__VA_ARGS__>())
// clang-format on
