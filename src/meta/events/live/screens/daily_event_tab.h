#pragma once

#include <string>
#include <string_view>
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

    /// The mapping of `eventId` in `mappings`, or null.
    static const DailyEventPanelMapping* Find(const std::vector<DailyEventPanelMapping>& mappings,
                                              std::string_view eventId);
    /// Makes the panel under `root`, shown, drawing its models with `camera` under `modelsRoot`, for `eventId` and
    /// counting down to `endTime`; null where the mapping names no panel.
    Ref<DailyEventPanel> MakePanel(Transform& root, const std::string& eventId, DateTime endTime, Ref<Camera> camera,
                                   Ref<Transform> modelsRoot) const;
};

/// The daily event that is on, in a tab of the word-hunt screen.
class DailyEventTab final : public TabbedPanel {
public:
    void ShowEvent(const LiveEventInstance* instance);
    void ShowPanel(const std::string& eventId);
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot);
    /// The tab's badge, when the host gave it one, shows whether a new daily event waits to be seen.
    void RefreshNotifications();
    /// Also points the badge at the new-daily-event path.
    void SetNotification(Ref<NotificationBadge> node) override;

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
