#pragma once

#include "core/variables/variable_ids.h"
#include "platform/base/event.h"

namespace Brantel {

/// A shared value that tells its listeners when it really changes.
template <class T>
class GlobalVariable {
public:
    T Value() const { return _value; }
    void SetValue(T value) {
        if (value == _value) return;
        _value = value;
        OnChanged(value);
    }

    Event<T> OnChanged;

private:
    T _value{};
};

using GlobalBool = GlobalVariable<bool>;
using GlobalInt = GlobalVariable<int>;
using GlobalFloat = GlobalVariable<float>;

template <class T>
T TryGetValue(const GlobalVariable<T>* variable) {
    return variable != nullptr ? variable->Value() : T{};
}

template <class T>
void TrySetValue(GlobalVariable<T>* variable, T value) {
    if (variable != nullptr) variable->SetValue(value);
}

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

/// A value in content that is either a constant or one of the shared variables.
template <class T, class Id, GlobalVariable<T>* (*Lookup)(Id)>
struct VariableReference {
    T Value() const {
        const GlobalVariable<T>* variable = Lookup(VariableId);
        return variable != nullptr ? variable->Value() : Constant;
    }

    void SetValue(T value) {
        if (GlobalVariable<T>* variable = Lookup(VariableId)) {
            variable->SetValue(value);
        } else {
            Constant = value;
        }
    }

    T Constant{};
    Id VariableId = Id::None;
};

using BoolReference = VariableReference<bool, BoolVariableId, &VariableProvider::GetBool>;
using IntReference = VariableReference<int, IntVariableId, &VariableProvider::GetInt>;

}  // namespace Brantel
