/*
 * Drives the consent flow from the scene root down to single screens: the scene context passes
 * each step to `ConsentFlowScreen`, which checks whether the step is due, switches its handler on
 * and awaits the confirmation. A handler's wait ends when a button leads to `Answered`; the age
 * and consent handlers store and report the answer before that, the tracking handler after it. The
 * steps are linked only through the data protection manager, so each check sees what it holds by
 * then. The consent question is put either by the tracking prompt or by the flow's own screen, not
 * both.
 */
#include "privacy/consent/consent_flow.h"

#include <cmath>

#include "app/app_managers.h"
#include "platform/assets/preferences.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "presentation/audio/audio_clip_info.h"
#include "presentation/audio/audio_handler.h"
#include "privacy/consent/app_data_consent_status.h"
#include "privacy/consent/consent_manager.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "ui/widgets/buttons/brantel_slider.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(ConsentFlowHandler) {}

DESCRIBE(AgeSelectionSlider) {
    FIELD(_slider);
    FIELD(_ageText);
    FIELD(_confirmButton);
}

DESCRIBE(AgeGateHandler) {
    FIELD(_ageSlider);
    FIELD(_okButton);
}

DESCRIBE(DataHandlingHandler) {
    FIELD(_okButton);
}

DESCRIBE(DataConsentHandler) {
    FIELD(_okButton);
    FIELD(_declineButton);
}

DESCRIBE(AttHandler) {
    FIELD(_continueButton);
}

DESCRIBE(ConsentFlowScreen) {
    FIELD(_ageHandler);
    FIELD(_dataHandler);
    FIELD(_attHandler);
    FIELD(_consentHandler);
    FIELD(_silenceSound);
}

DESCRIBE(ConsentFlowSceneContext) {
    FIELD(_consentScreen);
}

bool AppDataConsentStatus::AgeGateRequired() {
    return !AppManagers::DataProtection().HasAgeData();
}

bool AppDataConsentStatus::DataConsentRequired() {
    const DataProtectionManager& manager = AppManagers::DataProtection();
    return manager.IsOfSafeAge() && manager.ShouldAskForDataConsent();
}

bool AppDataConsentStatus::IsAttSupported() {
    return AdvertisingIdService::IsTrackingPromptSupported();
}

Task<> ConsentFlowHandler::GetConfirmation(CancellationToken token) {
    co_await OnGetConfirmation(std::move(token));
    // Reached only after the whole of `OnGetConfirmation`, so the tracking screen stays up during
    // the system prompt and the storing that follows.
    GetObject().SetActive(false);
}

Task<> ConsentFlowHandler::OnGetConfirmation(CancellationToken) {
    co_await WaitForAnswer();
}

Task<> ConsentFlowHandler::WaitForAnswer() {
    // A source that has already completed would let the next wait through at once.
    _answer = {};
    co_await _answer.GetTask();
}

void AgeSelectionSlider::OnCreated() {
    _slider->SetMaxMin(0, MaxAge, 0);
    _slider->OnValueChanged.Add(this, &AgeSelectionSlider::UpdateSelection);
    _confirmButton->SetIsDisabled(true);
    // The listener hears only later changes, so the starting value is applied by hand; this also
    // decides the button's state anew.
    UpdateSelection(_slider->Value());
}

void AgeSelectionSlider::OnDestroyed() {
    _slider->OnValueChanged.RemoveAll(this);
}

void AgeSelectionSlider::UpdateSelection(float number) {
    _age = static_cast<int>(std::nearbyint(number));  // Halves go to the even neighbour.
    // Single digits are padded and the top is marked: 7 reads "07", 0 reads "00" with the button
    // disabled, and 65 reads "65+".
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
    // Drops clicks during a store, which would start a second one, and an age of 0, which stands
    // for no choice.
    if (_isStoring || _ageSlider->Age() == 0) return;
    HandleAgeConfirmed();
}

Task<> AgeGateHandler::HandleAgeConfirmed() {
    _isStoring = true;
    // Read once before the wait, so the reported age is the stored one even if the slider moves
    // meanwhile.
    const int age = _ageSlider->Age();
    co_await AppManagers::DataProtection().SetUserAge(age);
    const int64_t milliseconds = _elapsedTime.ElapsedMilliseconds();
    _elapsedTime.Stop();
    Consent::ConsentManager::PostAgeRespEvent(age, milliseconds);
    _isStoring = false;
    // Comes last: it lets the flow go on, and the next step must find the age stored.
    Answered();
}

void DataHandlingHandler::OnCreated() {
    // There is nothing to store, so the button ends the wait directly.
    _okButton->OnClick.Add(this, &DataHandlingHandler::Answered);
}

void DataHandlingHandler::OnDestroyed() {
    _okButton->OnClick.RemoveAll(this);
}

void DataConsentHandler::OnCreated() {
    Consent::ConsentManager::PostConsentReqEvent();
    _elapsedTime.Restart();
    _okButton->OnClick.Add(this, &DataConsentHandler::AcceptConsent);
    _declineButton->OnClick.Add(this, &DataConsentHandler::DeclineConsent);
}

void DataConsentHandler::OnDestroyed() {
    _okButton->OnClick.RemoveAll(this);
    _declineButton->OnClick.RemoveAll(this);
}

Task<> DataConsentHandler::HandleConsentChosen(bool consentGiven) {
    // Both buttons and outside callers come through here. While one choice is being stored a
    // further one is dropped, so accept followed at once by decline stays accept.
    if (_isStoring) co_return;
    _isStoring = true;
    // Clears the flag on every way out, a throwing store included, so that the player can choose
    // again.
    const ScopeExit done([this] { _isStoring = false; });
    co_await AppManagers::DataProtection().SetConsent(consentGiven);
    const int64_t milliseconds = _elapsedTime.ElapsedMilliseconds();
    _elapsedTime.Stop();
    Consent::ConsentManager::PostConsentRespEvent(consentGiven, milliseconds);
    Answered();
}

void AttHandler::OnCreated() {
    _elapsedTime.Restart();
    Consent::ConsentManager::PostConsentReqEvent();
    _continueButton->OnClick.Add(this, &AttHandler::Answered);
}

void AttHandler::OnDestroyed() {
    _continueButton->OnClick.RemoveAll(this);
}

Task<> AttHandler::OnGetConfirmation(CancellationToken token) {
    co_await WaitForAnswer();
    // A request that throws leaves this value standing, and the flow goes on with a consent of
    // false.
    TrackingAuthorizationStatus status = TrackingAuthorizationStatus::NotDetermined;
    try {
        status = co_await Consent::ConsentManager::RequestATTrackingAuthorization(token, false);
    } catch (const std::exception& error) {  // A cancellation too: the answer then counts as undetermined.
        Log(LogChannels::Engine("ConsentFlow", LogLevel::Error)).ErrorFormat("Att Issue: {0}", error.what());
    }
    const bool consent = status == TrackingAuthorizationStatus::Authorized;
    co_await AppManagers::DataProtection().SetConsent(consent);
    Consent::ConsentManager::PostConsentRespEvent(consent, _elapsedTime.ElapsedMilliseconds());
    // Saves the number of the status, not the yes or no: `NotDetermined` and `NotSupported` stay
    // apart here, though both store a consent of false.
    Preferences::SetInt(ATTPlayerPref, static_cast<int>(status));
    Preferences::Save();
}

void ConsentFlowScreen::OnCreated() {
    // Either the clip or the audio handler may be absent; then nothing is played.
    if (_silenceSound)
        if (const Ref<AudioHandler> audio = AudioHandler::Instance()) audio->PlayClip(_silenceSound, false);
}

Task<> ConsentFlowScreen::Show(Ref<ConsentFlowHandler> handler, CancellationToken token) {
    handler->GetObject().SetActive(true);
    co_await handler->GetConfirmation(std::move(token));
}

Task<> ConsentFlowScreen::TryToShowAgeGate(CancellationToken token) {
    co_await Yield();
    if (AppDataConsentStatus::AgeGateRequired()) co_await Show(_ageHandler, std::move(token));
}

Task<> ConsentFlowScreen::TryToShowDataHandling(CancellationToken token) {
    co_await Yield();
    // Shares its condition with the consent question, which may no longer hold once an answer is
    // stored; hence the notice goes first.
    if (AppDataConsentStatus::DataHandlingRequired()) co_await Show(_dataHandler, std::move(token));
}

Task<> ConsentFlowScreen::TryToShowDataConsent(CancellationToken token) {
    co_await Yield();
    if (!AppDataConsentStatus::DataConsentRequired()) co_return;
    // Where the system has a tracking prompt, its answer stands in for the question and
    // `_consentHandler` is not shown.
    if (AppDataConsentStatus::IsAttSupported()) {
        co_await Show(_attHandler, std::move(token));
    } else {
        co_await Show(_consentHandler, std::move(token));
    }
}

// The screens are tested in a fixed order and the first active one wins; a null reference counts
// as not shown.
std::string ConsentFlowScreen::AskedScreen() const {
    if (_ageHandler && _ageHandler->GetObject().IsActiveInHierarchy()) return "age";
    if (_dataHandler && _dataHandler->GetObject().IsActiveInHierarchy()) return "handling";
    if (_consentHandler && _consentHandler->GetObject().IsActiveInHierarchy()) return "consent";
    if (_attHandler && _attHandler->GetObject().IsActiveInHierarchy()) return "tracking";
    return "";
}

Task<> ConsentFlowSceneContext::TryToShowAgeGate(CancellationToken token) {
    co_await _consentScreen->TryToShowAgeGate(std::move(token));
}

Task<> ConsentFlowSceneContext::TryToShowDataHandling(CancellationToken token) {
    co_await _consentScreen->TryToShowDataHandling(std::move(token));
}

Task<> ConsentFlowSceneContext::TryToShowDataConsent(CancellationToken token) {
    co_await _consentScreen->TryToShowDataConsent(std::move(token));
}

std::string ConsentFlowSceneContext::AskedScreen() const {
    return _consentScreen ? _consentScreen->AskedScreen() : "";
}

}  // namespace Brantel::Vovezur
