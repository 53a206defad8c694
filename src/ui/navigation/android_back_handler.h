#pragma once

#include "platform/base/ref.h"

namespace Brantel::Vovezur {

class InteractionBlocker;
class NavigationManager;

/// Carries out what the top view says that the back key does.
class AndroidBackHandler {
public:
    AndroidBackHandler(Ref<NavigationManager> navigationManager, Ref<InteractionBlocker> interactionBlocker)
        : _navigationManager(navigationManager), _interactionBlocker(interactionBlocker) {}

    /// Once a frame.
    void Update();
    void PrepareandShowQuitView();

private:
    bool IsKeyIgnored() const;

    Ref<NavigationManager> _navigationManager;
    Ref<InteractionBlocker> _interactionBlocker;
};

/// Something outside the views that keeps the back key from acting while it lasts, as an ad that plays. Declared at
/// namespace scope beside the feature that shows it.
class BackKeyBlocker {
public:
    using Check = bool (*)();

    explicit BackKeyBlocker(Check blocks);

    static bool AnyBlocks();
};

}  // namespace Brantel::Vovezur
