/*
 * Declares the age gate: a slider component holds the picked age, and a handler with an OK button
 * stores it, reports it and then completes the wait it inherits from `ConsentFlowHandler`.
 */
#pragma once

#include "app/scenes/scene_context.h"
#include "platform/base/clock.h"
#include "privacy/consent/consent_flow_handler.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class BrantelSlider;

class SimpleButton;

/// Picks an age from 0 to 65, where the top reads "65+".
class AgeSelectionSlider : public Component {
public:
    static constexpr int MaxAge = 65;
    static constexpr auto PlusText = "+";

    /// 0 until the player moves the slider.
    int Age() const { return _age; }
    void SetAge(int age) { _age = age; }

private:
    DESCRIBED(AgeSelectionSlider);

    void OnCreated() override;
    void OnDestroyed() override;
    // Runs at creation and on every slider change, and sets the age, its label and the button's
    // state together.
    void UpdateSelection(float number);

    Ref<BrantelSlider> _slider;
    Ref<TextLabel> _ageText;
    Ref<SimpleButton> _confirmButton;
    int _age = 0;
};

class AgeGateHandler : public ConsentFlowHandler {
private:
    DESCRIBED(AgeGateHandler);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnOkClicked();
    Task<> HandleAgeConfirmed();

    Ref<AgeSelectionSlider> _ageSlider;
    Ref<SimpleButton> _okButton;
    Stopwatch _elapsedTime;
    // Set for the length of the store, during which further OK clicks are dropped.
    bool _isStoring = false;
};

}  // namespace Brantel::Vovezur
