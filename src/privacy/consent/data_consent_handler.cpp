/*
 * Puts the consent question to the player through two buttons and reports how long the answer
 * took. Creation posts the question event, starts the clock and connects the buttons. Both buttons
 * end in HandleConsentChosen, which stores the answer, posts it with the elapsed time and only
 * then calls Answered.
 */
#include "privacy/consent/data_consent_handler.h"

#include <cmath>

#include "app/app_managers.h"
#include "core/audio/audio_clip_info.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "presentation/audio/audio_handler.h"
#include "privacy/consent/consent_flow_handler.h"
#include "privacy/consent/consent_manager.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "ui/widgets/buttons/brantel_slider.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(DataConsentHandler) {
    FIELD(_okButton);
    FIELD(_declineButton);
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
    // A second tap while the first choice is being stored would store a second choice over it, and report a second
    // answer to a question asked once.
    if (_isStoring) co_return;
    _isStoring = true;
    // Clears the flag however the coroutine ends: if the store throws, no answer event is posted,
    // Answered is not called, and the player can choose again.
    const ScopeExit done([this] { _isStoring = false; });
    co_await AppManagers::DataProtection().SetConsent(consentGiven);
    // Read after the store, so the time covers the storing too.
    const int64_t milliseconds = _elapsedTime.ElapsedMilliseconds();
    _elapsedTime.Stop();
    Consent::ConsentManager::PostConsentRespEvent(consentGiven, milliseconds);
    Answered();
}

}  // namespace Brantel::Vovezur
