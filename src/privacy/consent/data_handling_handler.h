#pragma once

#include "app/scenes/scene_context.h"
#include "privacy/consent/consent_flow_handler.h"

namespace Brantel::Vovezur {

class SimpleButton;

/// Tells the player how their data is handled. Nothing is stored.
class DataHandlingHandler : public ConsentFlowHandler {
private:
    DESCRIBED(DataHandlingHandler);

    void OnCreated() override;
    void OnDestroyed() override;
    void OkButtonPressed() { Answered(); }

    Ref<SimpleButton> _okButton;
};

}  // namespace Brantel::Vovezur
