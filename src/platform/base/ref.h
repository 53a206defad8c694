#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/base/object.h"

namespace Brantel {

namespace Detail {

[[noreturn]] void ThrowNullRef(bool wasDestroyed);

/// The `Object` behind a pointer to one, or to an interface that one implements.
template <class T>
const Object* AsObject(const T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return pointer;
    } else {
        static_assert(std::is_polymorphic_v<T>, "The type must derive from Object, or be an interface of one");
        return dynamic_cast<const Object*>(pointer);
    }
}

}  // namespace Detail

/// A weak handle to an `Object`, or to an interface that an `Object` implements. It reads as null once the target is
/// destroyed, and following it then throws `NullReferenceException`. `T` may be incomplete except where a `Ref` is
/// made from a pointer.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _handle(Detail::AsObject(target)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _handle(other.Handle()) {}

    /// The target, or null.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _handle.IsAlive(); }

    T* operator->() const {
        if (!_handle.IsAlive()) Detail::ThrowNullRef(_handle.WasAssigned());
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another type, or null if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    const ObjectHandle& Handle() const { return _handle; }
    void Reset() { *this = Ref(); }

    /// Compares what the handles read as: all null and destroyed ones are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _handle.Get() == other.Handle().Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !_handle.IsAlive(); }

private:
    friend struct std::hash<Ref>;

    T* _target = nullptr;
    ObjectHandle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Brantel

/// The hash stays the same when the target is destroyed, so such a key can still be erased.
template <class T>
struct std::hash<Brantel::Ref<T>> {
    std::size_t operator()(const Brantel::Ref<T>& ref) const noexcept { return std::hash<T*>{}(ref._target); }
};
