#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// The shield that swallows all touches while its object is active. Buttons and the back key also ask it.
class InteractionBlocker : public Component {
public:
    /// False when there is no blocker.
    static bool IsBlocking();
    static void SetIsBlocking(bool blocking);

    bool ActiveState() const { return GetObject().IsActiveSelf(); }
    void SetActiveState(bool active);

protected:
    void OnCreated() override;

private:
    static inline Ref<InteractionBlocker> _instance;
    bool _didGetFirstEnableRequest = false;
};

}  // namespace Brantel::Vovezur
