#pragma once

#include "app/scenes/scene_context.h"
#include "privacy/consent/consent_flow_screen.h"

namespace Brantel::Vovezur {

/// The root of the consent-flow scene, which is open only while the boot asks for age or consent.
class ConsentFlowSceneContext final : public SceneContext {
public:
    Task<> TryToShowAgeGate(CancellationToken token);
    Task<> TryToShowDataHandling(CancellationToken token);
    Task<> TryToShowDataConsent(CancellationToken token);
    std::string AskedScreen() const;

private:
    DESCRIBED(ConsentFlowSceneContext);

    Ref<ConsentFlowScreen> _consentScreen;
};

}  // namespace Brantel::Vovezur
