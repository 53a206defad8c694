#pragma once

#include "meta/shop/screens/section_header_widget.h"
#include "platform/base/date_time.h"

namespace Brantel::Vovezur {

class UITimeUpdater;
struct ScheduledPromotionData;

/// The header of a promotion group's section, counting down to the end of the group's first offer to end and then to
/// the next; once none runs, or everything is owned when the data asks for that, it shows the expired state.
class PromotionGroupSectionHeaderWidget final : public SectionHeaderWidget {
public:
    static constexpr auto CountDownTextKey = "ui.eventShop.endsIn";

    bool ShouldShowWidget(const ShopWidgetData& /*data*/) override { return true; }
    void RefreshWidget() override;
    /// When the entry's time slot, as it stands now, ends.
    static DateTime GetCurrentEndTime(const ScheduledPromotionData& entry);

private:
    DESCRIBED(PromotionGroupSectionHeaderWidget);

    void UpdateExpirationTime();
    Routine RecountNextFrame();
    DateTime GetOffersExpiration() const;
    void RefreshExpirationVisuals(bool expired);

    Ref<UITimeUpdater> _timeIndicator;
    Ref<SceneObject> _timerContainer;
    Ref<SceneObject> _expiredOffersRoot;
    Ref<SceneObject> _titleGroup;
    bool _showExpiredWhenAllOwned = false;
    DateTime _currentExpirationTime;
};

}  // namespace Brantel::Vovezur
