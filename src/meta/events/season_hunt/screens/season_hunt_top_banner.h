#pragma once

#include <vector>

#include "meta/events/season_hunt/season_hunt.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class SeasonHuntColorReceiver;
class SeasonHuntProgressWidget;
class TimerColorReceiver;
class UITimeUpdater;

/// The top of the season's screen: the featured city, the season's countdown on a plate of the season's first colour,
/// and the bar. Its colour receivers take the season's colours with each new season.
class SeasonHuntTopBanner final : public Component {
public:
    void SetData(Shared<SeasonHunt> season);
    void Refresh();
    /// Every frame from the panel: the countdown follows the season's end when it moves.
    void UpdateTimer();
    void ShowExpired();
    /// Paints the countdown's plate with the season's first colour and its time white; an empty or unreadable first
    /// colour leaves the countdown as it is.
    static void TintTimer(TimerColorReceiver& timer, const SeasonHuntData& data);
    const Ref<SeasonHuntProgressWidget>& ProgressWidget() const { return _progressWidget; }

private:
    DESCRIBED(SeasonHuntTopBanner);

    Ref<BaseLocalized> _cityText;
    Ref<SceneObject> _cityParent;
    Ref<UITimeUpdater> _countdown;
    Ref<TimerColorReceiver> _timerColorReceiver;
    Ref<SceneObject> _expiredTimer;
    Ref<SeasonHuntProgressWidget> _progressWidget;
    std::vector<Ref<SeasonHuntColorReceiver>> _colorReceivers;
    Shared<SeasonHunt> _season;
    DateTime _countdownEnd;
};

}  // namespace Brantel::Vovezur
