#pragma once

#include <string>
#include <vector>

#include "meta/events/live/screens/daily_event_tab.h"
#include "platform/base/date_time.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class Camera;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class DailyEventPanel;

/// The daily event that is on, in a popup of its own; its panel stays the same while it is open.
class DailyEventPopUpSlice final : public ComposedPopupSlice {
public:
    /// The view that shows it. It belongs to the daily events rather than to the shared list of view ids.
    static constexpr auto ViewId = "ui_daily_event_popup_view";

private:
    DESCRIBED(DailyEventPopUpSlice);

    void OnPrepare() override;
    void PrepareHide() override;
    void UpdateSlice() override;
    void ShowPanel(const std::string& eventId);

    std::vector<DailyEventPanelMapping> _panelMappings;
    Ref<Transform> _panelRoot;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
    DateTime _eventEndTime;
    std::string _eventId;
    Ref<DailyEventPanel> _eventPanel;
};

}  // namespace Brantel::Vovezur
