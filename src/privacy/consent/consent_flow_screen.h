#pragma once

#include "app/scenes/scene_context.h"
#include "privacy/consent/age_gate_handler.h"
#include "privacy/consent/att_handler.h"
#include "privacy/consent/consent_flow_handler.h"
#include "privacy/consent/data_consent_handler.h"
#include "privacy/consent/data_handling_handler.h"

namespace Brantel::Vovezur {

class AudioClipInfo;

/// Shows the consent flow's screens in turn.
class ConsentFlowScreen : public Component {
public:
    Task<> TryToShowAgeGate(CancellationToken token);
    Task<> TryToShowDataHandling(CancellationToken token);
    Task<> TryToShowDataConsent(CancellationToken token);
    /// The screen that is waiting for the player: "age", "handling", "consent", or empty.
    std::string AskedScreen() const;

private:
    DESCRIBED(ConsentFlowScreen);

    void OnCreated() override;
    static Task<> Show(Ref<ConsentFlowHandler> handler, CancellationToken token);

    Ref<AgeGateHandler> _ageHandler;
    Ref<DataHandlingHandler> _dataHandler;
    Ref<AttHandler> _attHandler;
    Ref<DataConsentHandler> _consentHandler;
    Shared<AudioClipInfo> _silenceSound;
};

}  // namespace Brantel::Vovezur
