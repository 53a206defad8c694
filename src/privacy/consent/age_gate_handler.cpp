#include "privacy/consent/age_gate_handler.h"

#include <cmath>

#include "app/app_managers.h"
#include "core/audio/audio_clip_info.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "presentation/audio/audio_handler.h"
#include "privacy/consent/consent_flow_handler.h"
#include "privacy/consent/consent_manager.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "ui/widgets/buttons/brantel_slider.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(AgeSelectionSlider) {
    FIELD(_slider);
    FIELD(_ageText);
    FIELD(_confirmButton);
}

DESCRIBE(AgeGateHandler) {
    FIELD(_ageSlider);
    FIELD(_okButton);
}

void AgeSelectionSlider::OnCreated() {
    _slider->SetMaxMin(0, MaxAge, 0);
    _slider->OnValueChanged.Add(this, &AgeSelectionSlider::UpdateSelection);
    _confirmButton->SetIsDisabled(true);
    UpdateSelection(_slider->Value());
}

void AgeSelectionSlider::OnDestroyed() {
    _slider->OnValueChanged.RemoveAll(this);
}

void AgeSelectionSlider::UpdateSelection(float number) {
    _age = static_cast<int>(std::nearbyint(number));  // Halves go to the even neighbour.
    // The label shows the age that is stored, not the slider's own number: off a slider left without whole steps, that
    // would read 12.5 for an age stored as 12.
    std::string text = fmt::format("{}", _age);
    if (_age >= MaxAge) text += PlusText;
    if (text.size() == 1) text.insert(0, "0");
    _ageText->SetText(text);
    _confirmButton->SetIsDisabled(_age == 0);
}

void AgeGateHandler::OnCreated() {
    Consent::ConsentManager::PostAgeReqEvent();
    _elapsedTime.Restart();
    _ageSlider->GetObject().SetActive(true);
    _okButton->OnClick.Add(this, &AgeGateHandler::OnOkClicked);
}

void AgeGateHandler::OnDestroyed() {
    _okButton->OnClick.RemoveAll(this);
}

void AgeGateHandler::OnOkClicked() {
    // A click while the age is still being stored would run two stores of it side by side; a click after that runs
    // the whole confirmation again. An age of 0 is none: stored, it would be invalid and the gate would come back at
    // every start, though the player had answered.
    if (_isStoring || _ageSlider->Age() == 0) return;
    HandleAgeConfirmed();
}

Task<> AgeGateHandler::HandleAgeConfirmed() {
    _isStoring = true;
    const int age = _ageSlider->Age();
    co_await AppManagers::DataProtection().SetUserAge(age);
    const int64_t milliseconds = _elapsedTime.ElapsedMilliseconds();
    _elapsedTime.Stop();
    Consent::ConsentManager::PostAgeRespEvent(age, milliseconds);
    _isStoring = false;
    Answered();
}

}  // namespace Brantel::Vovezur
