#pragma once

#include <span>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/type.h"

namespace Brantel {

/// One method call that content wrote, such as "PauseSlice.Resume" or "panel:SceneObject.SetActive(false)".
struct BoundCall {
    Ref<Object> Target;
    /// As listed by the target's own type.
    const MethodInfo* Method = nullptr;
    /// The argument that content gave, if any.
    TypedValue Argument;
    /// Stands in for `Argument` when that is a `Ref`, so that it is remapped in a copy.
    Ref<Object> ArgumentTarget;
};

/// The part of a `CallbackList` that content fills and that a copy keeps.
class BoundCalls {
public:
    explicit BoundCalls(const TypeInfo* valueType = nullptr) : _valueType(valueType) {}

    /// The type of the value that the list is raised with, or null.
    const TypeInfo* ValueType() const { return _valueType; }
    std::span<const BoundCall> Calls() const { return _calls; }
    void SetCalls(std::vector<BoundCall> calls) { _calls = std::move(calls); }

protected:
    /// Skips the calls whose target is gone.
    void InvokeCalls(const void* value = nullptr) const;

private:
    DESCRIBED(BoundCalls);

    const TypeInfo* _valueType;
    std::vector<BoundCall> _calls;
};

/// An event that content can bind methods to, as a described field. Those run first, then the listeners added in code.
/// A bound method with a parameter gets the argument written in content, or else the event's value.
///
/// The lists of no value, bool, int, float, std::string and Vector2 are described already. For another value type write
/// `DESCRIBE(CallbackList<Foo>) {}` once, in namespace `Brantel`.
template <class... Value>
    requires(sizeof...(Value) <= 1)
class CallbackList : public BoundCalls, public Event<Value...> {
public:
    CallbackList() : BoundCalls(&TypeOf<Value>()...) {}

    void Invoke(const Value&... value) const {
        InvokeCalls(&value...);
        Event<Value...>::Invoke(value...);
    }
    void operator()(const Value&... value) const { Invoke(value...); }
    bool IsEmpty() const { return Calls().empty() && Event<Value...>::IsEmpty(); }
};

}  // namespace Brantel
