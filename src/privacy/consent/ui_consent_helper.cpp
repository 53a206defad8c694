/*
 * Times a consent question and reports it to analytics. Enabling starts the clock and posts the
 * question event; the setters keep the answer and hand it to the consent manager at once.
 * Disabling updates the manager's session data from the kept answer, then posts it with the
 * elapsed time.
 */
#include "privacy/consent/ui_consent_helper.h"

#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "privacy/consent/consent_manager.h"

namespace Brantel::Consent {
namespace {

int ElapsedMilliseconds(const Stopwatch& stopwatch) {
    // Capped before the cast, since a larger value would not fit: 3,000,000,000 ms gives
    // 2,147,483,647, not a negative number.
    return static_cast<int>(std::min<int64_t>(stopwatch.ElapsedMilliseconds(), INT32_MAX));
}

}  // namespace

DESCRIBE(UIConsentHelper) {}

DESCRIBE(UIConsentAgeHelper) {
    METHOD(SetAge);
}

DESCRIBE(UIConsentGDPRHelper) {
    METHOD(SetGDPRConsent);
}

// Reached when a derived class does not override it; OnEnabled then throws.
void UIConsentHelper::TriggerDataReqEvent() {
    throw NotImplementedException("A consent screen's part must post its own question event.");
}

void UIConsentHelper::TriggerDataRespEvent() {
    throw NotImplementedException("A consent screen's part must post its own answer event.");
}

void UIConsentHelper::OnEnabled() {
    _timeWaitForUser = Stopwatch::StartNew();
    TriggerDataReqEvent();
}

void UIConsentHelper::OnDisabled() {
    TriggerDataRespEvent();
    _timeWaitForUser.Stop();
}

void UIConsentAgeHelper::SetAge(int age) {
    _age = age;
    ConsentManager::Instance().SetAge(age);
}

void UIConsentAgeHelper::TriggerDataReqEvent() {
    ConsentManager::PostAgeReqEvent();
}

void UIConsentAgeHelper::TriggerDataRespEvent() {
    ConsentManager::Instance().UpdateAgeSessionData(_age);
    ConsentManager::PostAgeRespEvent(_age, ElapsedMilliseconds(_timeWaitForUser));
}

void UIConsentGDPRHelper::SetGDPRConsent(bool consent) {
    // Kept first, because the manager may throw; OnDisabled reports this value even then.
    _gdprConsent = consent;
    ConsentManager::Instance().SetGdprConsent(consent);
}

void UIConsentGDPRHelper::TriggerDataReqEvent() {
    ConsentManager::PostConsentReqEvent();
}

void UIConsentGDPRHelper::TriggerDataRespEvent() {
    ConsentManager::Instance().UpdateConsentSessionData(_gdprConsent);
    ConsentManager::PostConsentRespEvent(_gdprConsent, ElapsedMilliseconds(_timeWaitForUser));
}

}  // namespace Brantel::Consent
