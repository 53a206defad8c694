#pragma once

#include "platform/canvas/ui_component.h"

namespace Brantel::Vovezur {

/// A value within a range, which a subclass shows either at once or with an animation.
class Progress : public UiComponent {
public:
    float Value() const { return _value; }
    void SetValue(float value) { Set(value, false); }
    /// 0, with a warning, for an empty range.
    float ValueNormalized() const;

    void Set(float input, bool updateImmediate);
    /// Sets the maximum times `value`: the minimum is not added, so on a range that starts above 0 the value read back
    /// normalised is lower. Above 1, the maximum, with a warning.
    void SetValueNormalized(float value, bool updateImmediate = false);
    /// A total of 0 gives an empty bar.
    void SetValue(float current, float total, bool updateImmediate);
    void UpdateVisuals(bool updateImmediate);

    virtual void Initialize() = 0;

protected:
    virtual void UpdateVisualsImmediate() = 0;
    virtual void UpdateVisualsAnimated() = 0;

    void OnCreated() override;

    bool _isInitialized = false;
    /// No longer does anything; a bar that has it set warns.
    bool _isWholeNumbers = false;

private:
    DESCRIBED(Progress);

    bool _isInitializeOnAwake = true;
    float _minimumValue = 0;
    float _maximumValue = 1;
    bool _updateVisualsOnValueChanged = true;
    float _value = 0;
};

/// What both kinds of bar log when they are set up wrongly.
namespace ProgressErrors {

void NoImage();
void NoSprite();

}  // namespace ProgressErrors

}  // namespace Brantel::Vovezur
