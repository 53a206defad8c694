#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class SimpleButton;

/// Sends the player from the app-update scene to the store.
class AppUpdateHandler : public Component {
private:
    DESCRIBED(AppUpdateHandler);

    void OnCreated() override;
    void OnDownloadClick();

    Ref<SimpleButton> _downloadButton;
};

}  // namespace Brantel::Vovezur
