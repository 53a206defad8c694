#pragma once

#include <string>

#include "platform/base/date_time.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "ui/navigation/slice.h"

namespace Brantel {
class Transform;
}

namespace Brantel::Vovezur {

class TextDividerWidget;
class EventSunsetWidget;
class SimpleButton;

/// "ui_popup_events_missed_rewards": the rewards of ended challenges that were never claimed, under dividers of the
/// time they have left, and one button that claims them all.
class MissedEventRewardsSlice final : public Slice {
public:
    void Hide() override;
    void OnClaimAllRewards();

    /// Whether two end times fall under one divider: the same days and hours left, measured afresh for each.
    static bool SameGroup(DateTime first, DateTime second);
    /// "ui.challenge.sunset_started" with the time left, rounded up to whole seconds.
    static std::string DividerText(DateTime endTime);

protected:
    void OnPrepare() override;

private:
    DESCRIBED(MissedEventRewardsSlice);

    void BuildContent();

    Ref<EventSunsetWidget> _eventSunsetWidget;
    Ref<TextDividerWidget> _dividerWidget;
    Ref<SimpleButton> _claimAllButton;
    Ref<Transform> _spawnFlyingRoot;
    Ref<Transform> _contentRoot;
    bool _showTimers = true;
};

}  // namespace Brantel::Vovezur
