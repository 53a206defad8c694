#pragma once

#include <string>
#include <utility>

namespace Brantel {

/// A tunable number that can be switched on, and that remembers how it began.
template <class T>
class NumericToggle {
public:
    static constexpr const char* DefaultMessage = "(Default)";
    static constexpr T UnsetInt = -1;

    NumericToggle() : NumericToggle(UnsetInt, false, DefaultMessage) {}
    NumericToggle(T value, bool isEnabled, std::string message) { Initialize(value, isEnabled, std::move(message)); }

    void Initialize(T value, bool isEnabled, std::string message) {
        _valueOriginal = value;
        IsEnabledOriginal = isEnabled;
        InspectorMessageOriginal = std::move(message);
        Reset();
    }

    void Reset() {
        _value = _valueOriginal;
        IsEnabled = IsEnabledOriginal;
        InspectorMessage = InspectorMessageOriginal;
    }
    /// The same as `Reset`.
    void SoftReset() { Reset(); }

    T Value() const { return _value; }
    void SetValue(T value) {
        _value = value;
        OnChanged();
    }
    /// Shows the message while the value is the original one.
    void OnChanged() { ShowInspectorMessage = IsOriginalValue(); }
    bool IsOriginalValue() const { return _value == _valueOriginal; }

    bool IsEnabled = false;
    bool IsEnabledOriginal = false;
    std::string InspectorMessage;
    std::string InspectorMessageOriginal;
    bool ShowInspectorMessage = false;

private:
    T _value;
    T _valueOriginal;
};

using NumericFloatToggle = NumericToggle<float>;
using NumericIntToggle = NumericToggle<int>;

}  // namespace Brantel
