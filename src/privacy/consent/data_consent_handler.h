/*
 * Declares the consent question's handler, whose two buttons share one method with screens that
 * bring their own.
 */
#pragma once

#include "app/scenes/scene_context.h"
#include "platform/base/clock.h"
#include "privacy/consent/consent_flow_handler.h"

namespace Brantel::Vovezur {

class SimpleButton;

class DataConsentHandler : public ConsentFlowHandler {
public:
    /// Also answers for a screen that has its own buttons.
    Task<> HandleConsentChosen(bool consentGiven);

private:
    DESCRIBED(DataConsentHandler);

    void OnCreated() override;
    void OnDestroyed() override;
    void AcceptConsent() { HandleConsentChosen(true); }
    void DeclineConsent() { HandleConsentChosen(false); }

    Ref<SimpleButton> _okButton;
    Ref<SimpleButton> _declineButton;
    Stopwatch _elapsedTime;
    // True from a choice being taken until its store ends, in success or failure; a further choice
    // is dropped meanwhile.
    bool _isStoring = false;
};

}  // namespace Brantel::Vovezur
