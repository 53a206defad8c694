#pragma once

#include "meta/events/season_hunt/season_hunt.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class SeasonHuntProgressWidget;
class UITimeUpdater;

/// The top of the season's screen: the featured city, the season's countdown and the bar.
class SeasonHuntTopBanner final : public Component {
public:
    void SetData(Shared<SeasonHunt> season);
    void Refresh();
    void UpdateTimer();
    void ShowExpired();
    const Ref<SeasonHuntProgressWidget>& ProgressWidget() const { return _progressWidget; }

private:
    DESCRIBED(SeasonHuntTopBanner);

    Ref<BaseLocalized> _cityText;
    Ref<SceneObject> _cityParent;
    Ref<UITimeUpdater> _countdown;
    Ref<SceneObject> _expiredTimer;
    Ref<SeasonHuntProgressWidget> _progressWidget;
    Shared<SeasonHunt> _season;
};

}  // namespace Brantel::Vovezur
