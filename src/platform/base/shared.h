#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/ref.h"

namespace Brantel {

/// Shared ownership of a record, compared by identity. Following a null one throws `NullReferenceException`.
/// `T` need not derive from `Object`, and may be incomplete except in `MakeShared`.
template <class T>
class Shared {
public:
    using element_type = T;

    Shared() = default;
    Shared(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Shared(std::shared_ptr<U> pointer) : _pointer(std::move(pointer)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Shared(const Shared<U>& other) : _pointer(other.Pointer()) {}

    /// The record, or null.
    T* Get() const { return _pointer.get(); }
    explicit operator bool() const { return _pointer != nullptr; }

    T* operator->() const {
        if (_pointer == nullptr) Detail::ThrowNullRef(false);
        return _pointer.get();
    }
    std::add_lvalue_reference_t<T> operator*() const { return *operator->(); }

    /// The same record as another type, or null if it is not one.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(_pointer);
    }

    const std::shared_ptr<T>& Pointer() const { return _pointer; }
    void Reset() { _pointer.reset(); }

    template <class U>
    bool operator==(const Shared<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return _pointer == nullptr; }

private:
    std::shared_ptr<T> _pointer;
};

/// A link to a shared record that does not keep it alive, such as the way back to an owner.
template <class T>
class Weak {
public:
    using element_type = T;

    Weak() = default;
    Weak(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(const Shared<U>& target) : _pointer(target.Pointer()) {}

    /// The record, or null once it is gone.
    Shared<T> Lock() const { return _pointer.lock(); }
    explicit operator bool() const { return !_pointer.expired(); }
    /// Keeps the record alive until the end of the expression; throws if it is gone.
    Shared<T> operator->() const { return Lock(); }
    void Reset() { _pointer.reset(); }

private:
    std::weak_ptr<T> _pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    if constexpr (std::is_base_of_v<Object, T>) {
        // Its coroutines unwind while its members are still whole.
        return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T* object) {
            object->MarkDestroyed();
            delete object;
        });
    } else {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }
}

}  // namespace Brantel

template <class T>
struct std::hash<Brantel::Shared<T>> {
    std::size_t operator()(const Brantel::Shared<T>& shared) const noexcept { return std::hash<T*>{}(shared.Get()); }
};
