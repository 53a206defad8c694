#pragma once

#include <cstddef>
#include <utility>

#include "core/async/atomic_listeners.h"
#include "core/variables/variable_ids.h"

namespace Brantel {

/// A listener of a shared variable: it takes the new value.
template <class T>
using GlobalValueChanged = Listener<T>;

/// A shared value that tells its listeners when it really changes.
template <class T>
class GlobalVariable {
public:
    /// Exact for every kind: a float that is NaN equals nothing, itself too.
    static bool IsEquals(T a, T b) { return a == b; }

    T Value() const { return _value; }
    operator T() const { return _value; }
    /// Setting NaN tells the listeners again each time, since it equals nothing.
    void SetValue(T value) {
        if (IsEquals(value, _value)) return;
        _value = value;
        OnChanged(value);
    }

    /// Raised on the main thread inside `SetValue`, with `GlobalValueChanged` listeners; any thread may subscribe and
    /// unsubscribe.
    AtomicListeners<T> OnChanged;

private:
    T _value{};
};

using GlobalBool = GlobalVariable<bool>;
using GlobalInt = GlobalVariable<int>;
using GlobalFloat = GlobalVariable<float>;

/// Reading and writing a variable that may be absent.
namespace GlobalVariableExtensionMethods {

/// Zero, or false, for an absent variable.
template <class T>
T TryGetValue(const GlobalVariable<T>* variable) {
    return variable != nullptr ? variable->Value() : T{};
}

template <class T>
void TrySetValue(GlobalVariable<T>* variable, T value) {
    if (variable != nullptr) variable->SetValue(value);
}

}  // namespace GlobalVariableExtensionMethods

using GlobalVariableExtensionMethods::TryGetValue;
using GlobalVariableExtensionMethods::TrySetValue;

/// Equality and hash of variable ids by their numbers; the hash is the number itself.
template <class Id>
struct VariableIdComparer {
    bool operator()(Id a, Id b) const { return a == b; }
    std::size_t operator()(Id id) const { return static_cast<std::size_t>(id); }
};
using FloatVariableIdComparer = VariableIdComparer<FloatVariableId>;
using IntVariableIdComparer = VariableIdComparer<IntVariableId>;
using BoolVariableIdComparer = VariableIdComparer<BoolVariableId>;

/// The variables by which gameplay, interface and sound talk without knowing each other. They live as long as the
/// process and are never reset.
namespace VariableProvider {

/// Null for `None` and for an unknown number.
GlobalFloat* GetFloat(FloatVariableId id);
GlobalInt* GetInt(IntVariableId id);
GlobalBool* GetBool(BoolVariableId id);

void SetFloat(FloatVariableId id, float value);
void SetInt(IntVariableId id, int value);
void SetBool(BoolVariableId id, bool value);

}  // namespace VariableProvider

/// A value in content that is either a constant or one of the shared variables. The variable is looked up at the first
/// access and kept: a later change of `VariableId` does not reach a reference that has been read or written.
template <class T, class Id, GlobalVariable<T>* (*Lookup)(Id)>
struct VariableReference {
    VariableReference() = default;
    explicit VariableReference(Id variableId, T constant = T{}) : Constant(constant), VariableId(variableId) {}

    T Value() const {
        TryInit();
        return _variable != nullptr ? _variable->Value() : Constant;
    }

    void SetValue(T value) {
        TryInit();
        if (_variable != nullptr) {
            _variable->SetValue(value);
        } else {
            Constant = value;
        }
    }

    /// Reads through a copy, as a value does, so the copy's lookup is not kept here.
    operator T() const { return VariableReference(*this).Value(); }

    void TryInit() const {
        if (std::exchange(_initialized, true)) return;
        _variable = Lookup(VariableId);
    }

    T Constant{};
    Id VariableId = Id::None;

private:
    mutable bool _initialized = false;
    mutable GlobalVariable<T>* _variable = nullptr;
};

using BoolReference = VariableReference<bool, BoolVariableId, &VariableProvider::GetBool>;
using IntReference = VariableReference<int, IntVariableId, &VariableProvider::GetInt>;

}  // namespace Brantel
