#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// The entry object: brings up `AppCore` and `AppManagers`, and gives the managers their tick for as long as the game
/// runs.
class AppCoreLoader : public Component {
private:
    void OnCreated() override;
    void OnUpdate() override;
};

}  // namespace Brantel::Vovezur
