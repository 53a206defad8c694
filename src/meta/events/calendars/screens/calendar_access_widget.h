#pragma once

#include <string>

#include "meta/events/calendars/calendar_model.h"
#include "platform/scene/component.h"

namespace Brantel {
class Sprite;
}

namespace Brantel::Vovezur {

class BreadcrumbNotificationNodeMultiplePaths;
class ImageLoader;
class SimpleButton;

/// The main menu's way into the player's calendar, golden while its mega reward waits.
class CalendarAccessWidget final : public Component {
public:
    void Open();

private:
    DESCRIBED(CalendarAccessWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void UpdateState();

    Ref<SceneObject> _visualsRoot;
    Ref<ImageLoader> _iconLoader;
    /// Shown when the calendar's own icon cannot be loaded.
    Shared<Sprite> _defaultIcon;
    Ref<SceneObject> _defaultBackground;
    Ref<SceneObject> _goldBackground;
    /// The calendar's badge, over its day's and its prize's paths.
    Ref<BreadcrumbNotificationNodeMultiplePaths> _notification;
    Ref<SimpleButton> _button;
    Shared<CalendarInstanceData> _calendarInstance;
};

}  // namespace Brantel::Vovezur
