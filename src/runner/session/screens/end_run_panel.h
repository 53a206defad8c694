#pragma once

#include "platform/scene/component.h"
#include "ui/tabs/tabbed_slice.h"

namespace Brantel::Vovezur {

class BreadcrumbNotificationNodeMultiplePaths;

/// The run's own page of the end screen. Its courier stands in the world's light outside the page, so the page shows
/// that stage only while it is the tab selected; the tournament's and friends' lists would otherwise lie under it.
class EndRunPanel final : public TabbedPanel {
protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(EndRunPanel);

    Ref<SceneObject> _3dRoot;
};

/// Keeps the home button's badge off for a new player, who is to run rather than be sent to the menu's news, until
/// the game data's number of runs has been played.
class EndRunNotificationsHider final : public Component {
protected:
    void OnCreated() override;

private:
    DESCRIBED(EndRunNotificationsHider);

    Ref<BreadcrumbNotificationNodeMultiplePaths> _paths;
};

}  // namespace Brantel::Vovezur
