#pragma once

#include <vector>

#include "meta/events/calendars/calendar_model.h"
#include "platform/scene/routine.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel {
class Camera;
class GridLayout;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class CalendarWidgetColorReceiver;
class DailyRewardWidget;
class ImageLoader;
class MegaRewardWidget;
struct CalendarWidgetColorSchema;

/// The calendar that the popup shows. Built from an id, it holds the player's instance of that calendar, or none.
struct CalendarStateInfo : UIPopupBaseStateInfo {
    explicit CalendarStateInfo(Shared<CalendarInstanceData> instance = nullptr) : InstanceData(std::move(instance)) {}
    static Shared<CalendarStateInfo> FromCalendarId(std::string_view calendarId);

    Shared<CalendarInstanceData> InstanceData;
};

/// The popup of one calendar: its days in a grid, the mega reward, and an arrow at the tile to tap next. It closes
/// itself once the calendar has gone.
class CalendarPopupSlice final : public ComposedPopupSliceOf<CalendarStateInfo> {
public:
    const std::vector<Ref<DailyRewardWidget>>& DayTiles() const { return _regularRewards; }

private:
    DESCRIBED(CalendarPopupSlice);

    void OnPrepare(CalendarStateInfo& info) override;
    void PrepareHide() override;
    void OnUpdate() override;
    void Refresh(bool init);
    void PopulateTiles();
    void PlaceClaimArrow();
    Shared<CalendarWidgetColorSchema> ResolveColorSchema();
    Routine ShowCompleted();

    Ref<Camera> _renderCamera;
    Ref<ImageLoader> _topImageLoader;
    Ref<Transform> _claimArrowRoot;
    Ref<BaseLocalized> _claimText;
    Ref<DailyRewardWidget> _dayTileTemplate;
    Ref<MegaRewardWidget> _megaRewardWidget;
    Ref<Transform> _calendarGridRoot;
    Ref<SceneObject> _completedStateRoot;
    Ref<CalendarWidgetColorReceiver> _colorSchemaReceiver;
    /// Lays the day tiles out; its column count tells which tiles stand at the edges.
    Ref<GridLayout> _gridLayout;
    Ref<SceneObject> _tooltipContainer;

    Shared<CalendarInstanceData> _calendarInstance;
    std::vector<Ref<DailyRewardWidget>> _regularRewards;
    Shared<CalendarWidgetColorSchema> _colorSchema;
    bool _colorSchemaResolved = false;
    float _expirationCheck = 0;
    DateTime _deactivationTime;
    bool _completedShown = false;
};

}  // namespace Brantel::Vovezur
