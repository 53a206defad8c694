#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;
class UITimeUpdater;

/// The main menu's live events: the daily event that is on, which opens its popup, and the month's festival, which
/// shows its courier. Each has its own picture and countdown, and hides while nothing is on.
class LiveEventsMenuWidget final : public Component {
public:
    void OpenDailyEvent();
    void OpenFestival();

private:
    DESCRIBED(LiveEventsMenuWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void Refresh();
    /// The name of the first happening daily event, or else of the group's first happening event; empty for none.
    static std::string HappeningEventName(bool daily, const std::string& group);

    Ref<SceneObject> _dailyRoot;
    Ref<ImageLoader> _dailyIcon;
    Ref<BaseLocalized> _dailyName;
    Ref<UITimeUpdater> _dailyCountdown;
    Ref<SceneObject> _festivalRoot;
    Ref<ImageLoader> _festivalIcon;
    Ref<BaseLocalized> _festivalName;
    Ref<UITimeUpdater> _festivalCountdown;
    std::string _festivalGroup = "festivals";
    std::string _festivalId;
};

}  // namespace Brantel::Vovezur
