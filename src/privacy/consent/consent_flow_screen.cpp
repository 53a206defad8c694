/*
 * Asks the consent flow's questions one method at a time: each checks in AppDataConsentStatus
 * whether its question is needed and, if so, switches the matching handler's object on and waits
 * for its confirmation. A question that is not needed completes without touching its handler.
 * AskedScreen works from the handlers' active state alone, so no progress is recorded here.
 */
#include "privacy/consent/consent_flow_screen.h"

#include <cmath>

#include "app/app_managers.h"
#include "core/audio/audio_clip_info.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "presentation/audio/audio_handler.h"
#include "privacy/consent/age_gate_handler.h"
#include "privacy/consent/app_data_consent_status.h"
#include "privacy/consent/att_handler.h"
#include "privacy/consent/consent_flow_handler.h"
#include "privacy/consent/consent_manager.h"
#include "privacy/consent/data_consent_handler.h"
#include "privacy/consent/data_handling_handler.h"
#include "ui/widgets/buttons/brantel_slider.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(ConsentFlowScreen) {
    FIELD(_ageHandler);
    FIELD(_dataHandler);
    FIELD(_attHandler);
    FIELD(_consentHandler);
    FIELD(_silenceSound);
}

void ConsentFlowScreen::OnCreated() {
    if (_silenceSound)
        if (const Ref<AudioHandler> audio = AudioHandler::Instance()) audio->PlayClip(_silenceSound, false);
}

// The handler is taken by value, so its reference lives in the coroutine's frame for the whole
// wait. It is not tested for null: a field whose question can be required must be set.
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
    if (AppDataConsentStatus::DataHandlingRequired()) co_await Show(_dataHandler, std::move(token));
}

Task<> ConsentFlowScreen::TryToShowDataConsent(CancellationToken token) {
    co_await Yield();
    if (!AppDataConsentStatus::DataConsentRequired()) co_return;
    // Where ATT is supported, its handler is shown in place of the consent one, never as well as
    // it.
    if (AppDataConsentStatus::IsAttSupported()) {
        co_await Show(_attHandler, std::move(token));
    } else {
        co_await Show(_consentHandler, std::move(token));
    }
}

// The first active handler in this order gives the name. One under an inactive parent does not
// count, and an unset one is passed over.
std::string ConsentFlowScreen::AskedScreen() const {
    if (_ageHandler && _ageHandler->GetObject().IsActiveInHierarchy()) return "age";
    if (_dataHandler && _dataHandler->GetObject().IsActiveInHierarchy()) return "handling";
    if (_consentHandler && _consentHandler->GetObject().IsActiveInHierarchy()) return "consent";
    if (_attHandler && _attHandler->GetObject().IsActiveInHierarchy()) return "tracking";
    return "";
}

}  // namespace Brantel::Vovezur
