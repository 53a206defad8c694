#pragma once

#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "ui/tabs/tabbed_slice.h"

namespace Brantel {
class Camera;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class DailyEventPanel;
struct LiveEventInstance;

/// Which panel shows a daily event.
struct DailyEventPanelMapping {
    std::string EventId;
    std::string AnalyticsName;
    Ref<DailyEventPanel> Panel;
};

/// The daily event that is on, in a tab of the word-hunt screen.
class DailyEventTab final : public TabbedPanel {
public:
    void ShowEvent(const LiveEventInstance* instance);
    void ShowPanel(const std::string& eventId);
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot);
    /// The tab's badge, when the host gave it one, shows whether a new daily event waits to be seen.
    void RefreshNotifications();

private:
    DESCRIBED(DailyEventTab);

    void OnEnabled() override;
    void OnDisabled() override;
    void DestroyPanel();
    void HandleTimeExpired();

    std::vector<DailyEventPanelMapping> _panelMappings;
    Ref<Transform> _panelRoot;
    Ref<SceneObject> _noEventsRoot;
    std::string _referenceViewConfigId;
    DateTime _eventEndTime;
    std::string _eventId;
    Ref<DailyEventPanel> _eventPanel;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
};

}  // namespace Brantel::Vovezur
