#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/ref.h"

namespace Brantel {

/// The part of a `Listener` that does not depend on the argument types.
class ListenerBase {
public:
    /// False when empty or when the owner has been destroyed.
    explicit operator bool() const { return _thunk != nullptr && (!_owner.WasAssigned() || _owner.IsAlive()); }
    const ObjectHandle& Owner() const { return _owner; }

    bool operator==(const ListenerBase& other) const {
        return _owner == other._owner && _function == other._function && _closure == other._closure;
    }

private:
    template <class...>
    friend class Event;
    template <class...>
    friend class Listener;

    using ErasedThunk = void (*)();
    static constexpr std::size_t kMethodPointerSize = 2 * sizeof(void*);

    template <class Function>
    void StoreFunction(Function function) {
        static_assert(sizeof(Function) <= kMethodPointerSize);
        std::memcpy(_function.data(), &function, sizeof(Function));
    }

    template <class Function>
    Function LoadFunction() const {
        Function function;
        std::memcpy(&function, _function.data(), sizeof(Function));
        return function;
    }

    template <class... Args>
    void Call(const Args&... args) const {
        reinterpret_cast<void (*)(const ListenerBase&, const Args&...)>(_thunk)(*this, args...);
    }

    ErasedThunk _thunk = nullptr;
    void* _target = nullptr;
    ObjectHandle _owner;
    std::array<unsigned char, kMethodPointerSize> _function{};
    std::shared_ptr<void> _closure;
};

/// A callback with an identity, which falls silent when its owner is destroyed:
///
///     {this, &Shop::OnBought}      equal to any other made from the same object and method; allocates nothing
///     {this, [this] { ... }}       equal only to its own copies
///     &Function, or a bare lambda  has no owner, so it must not capture anything that can die first
///
/// The callable takes either all the arguments or none. Its result is dropped, so it may be a coroutine method.
template <class... Args>
class Listener : public ListenerBase {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}

    template <class T, class Method, class Class>
    Listener(T* target, Method Class::* method) {
        if (target == nullptr) Detail::ThrowNullRef(false);
        _owner = ObjectHandle(Detail::AsObject(target));
        _target = const_cast<Class*>(static_cast<const Class*>(target));
        StoreFunction(method);
        SetThunk([](const ListenerBase& base, [[maybe_unused]] const Args&... args) {
            auto* object = static_cast<Class*>(base._target);
            const auto member = base.LoadFunction<Method Class::*>();
            if constexpr (requires { (object->*member)(args...); }) {
                static_cast<void>((object->*member)(args...));
            } else {
                static_cast<void>((object->*member)());
            }
        });
    }

    template <class Callable>
        requires(!std::is_member_pointer_v<Callable>)
    Listener(const Object* owner, Callable callable) : Listener(std::move(callable)) {
        _owner = ObjectHandle(owner);
    }

    template <class Callable>
        requires(!std::is_base_of_v<ListenerBase, Callable> &&
                 (std::is_invocable_v<Callable&, const Args&...> || std::is_invocable_v<Callable&>))
    Listener(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>) {
            StoreFunction(callable);
            SetThunk(
                [](const ListenerBase& base, const Args&... args) { Apply(*base.LoadFunction<Callable>(), args...); });
        } else {
            _closure = std::shared_ptr<void>(static_cast<void*>(new Callable(std::move(callable))), &Delete<Callable>);
            _target = _closure.get();
            SetThunk([](const ListenerBase& base, const Args&... args) {
                Apply(*static_cast<Callable*>(base._target), args...);
            });
        }
    }

    /// Does nothing when empty or when the owner is gone. The callback may overwrite or destroy this listener.
    void operator()(const Args&... args) const {
        if (!*this) return;
        const Listener kept = *this;
        kept.template Call<Args...>(args...);
    }

private:
    void SetThunk(void (*thunk)(const ListenerBase&, const Args&...)) { _thunk = reinterpret_cast<ErasedThunk>(thunk); }

    template <class Callable>
    static void Apply(Callable& callable, [[maybe_unused]] const Args&... args) {
        if constexpr (std::is_invocable_v<Callable&, const Args&...>) {
            static_cast<void>(callable(args...));
        } else {
            static_cast<void>(callable());
        }
    }

    template <class Callable>
    static void Delete(void* callable) {
        delete static_cast<Callable*>(callable);
    }
};

}  // namespace Brantel
