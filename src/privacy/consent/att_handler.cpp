/*
 * Runs the tracking screen of the consent flow: the player presses continue, the system prompt is
 * requested, and its outcome is stored as the consent, reported with the time taken and saved to
 * the preferences. `OnGetConfirmation` holds this sequence, while the button only completes the
 * task it waits on.
 */
#include "privacy/consent/att_handler.h"

#include <cmath>
#include "libs/core/crash_reports.h"

#include "app/app_managers.h"
#include "core/audio/audio_clip_info.h"
#include "platform/assets/preferences.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "presentation/audio/audio_handler.h"
#include "privacy/consent/consent_flow_handler.h"
#include "privacy/consent/consent_manager.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "ui/widgets/buttons/brantel_slider.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(AttHandler) {
    FIELD(_continueButton);
}

void AttHandler::OnCreated() {
    _elapsedTime.Restart();
    Consent::ConsentManager::PostConsentReqEvent();
    _continueButton->OnClick.Add(this, &AttHandler::HandleContinuePressed);
}

void AttHandler::OnDestroyed() {
    _continueButton->OnClick.RemoveAll(this);
}

Task<> AttHandler::OnGetConfirmation(CancellationToken token) {
    _continueButtonTask = {};
    co_await _continueButtonTask.GetTask();
    // Stays in force when the request throws, so the flow goes on with a consent of false, stored
    // and reported like any other answer.
    TrackingAuthorizationStatus status = TrackingAuthorizationStatus::NotDetermined;
    try {
        status = co_await Consent::ConsentManager::RequestATTrackingAuthorization(token, false);
    } catch (const std::exception&) {  // A cancellation too: the answer then counts as undetermined.
        CrashReports::LogVovezurException("Att Issue", std::current_exception());
    }
    const bool consent = status == TrackingAuthorizationStatus::Authorized;
    co_await AppManagers::DataProtection().SetConsent(consent);
    const int64_t milliseconds = _elapsedTime.ElapsedMilliseconds();
    _elapsedTime.Stop();
    Consent::ConsentManager::PostConsentRespEvent(consent, milliseconds);
    // Keeps the status itself, which tells more than the yes or no stored above.
    Preferences::SetInt(ATTPlayerPref, static_cast<int>(status));
    Preferences::Save();
}

}  // namespace Brantel::Vovezur
