/*
 * Declares the mega reward's tile, which keeps the resolved prize and a copy of its status beside
 * the calendar they come from. The first SetData needs init true, since a draw with false leaves
 * both the counter and the prize as they were. Refresh with false suits a status change on a tile
 * already drawn.
 */
#pragma once

#include <string>

#include "meta/events/calendars/screens/calendar_reward_tile.h"

namespace Brantel::Vovezur {

class UIAnimation;

/// The mega reward's tile: the prize, how many claimed days it still needs, and its claim.
class MegaRewardWidget final : public CalendarRewardTile {
public:
    static constexpr auto MegaRewardTooltipLockedKey = "ui.calendar.mega_reward_locked";
    static constexpr auto MegaRewardTooltipOwnedKey = "ui.calendar.tooltip_mega_reward_claimed";
    static constexpr auto MegaRewardLockedKey = "ui.calendar.mega_reward_unclaimed";
    static constexpr auto MegaRewardCollectKey = "ui.seasonHunt.claimRewardAllCaps";
    static constexpr auto MegaRewardOwnedKey = "ui.common.own_amount";

    void SetData(Shared<CalendarInstanceData> instance, Shared<UIColorSchema> schema, bool init);
    void Refresh(bool init);
    bool ShouldShowTooltip() const { return _status != CalendarRewardStatus::Unclaimed; }
    void ShowTooltip();

private:
    DESCRIBED(MegaRewardWidget);

    void OnClicked() override;
    void OnRegularRewardClaimed() override;
    void UpdateCounter();
    std::string ButtonText() const;

    Ref<BaseLocalized> _claimedText;
    Ref<BaseLocalized> _notClaimedText;
    Ref<SceneObject> _counterBackground;
    Ref<TextLabel> _counterText;
    // The first place takes the capped claim count and the second the number needed, as in 5/20.
    std::string _counterFormat = "{0}/{1}";
    Ref<UIAnimation> _animation;
    float _bounceAmount = 0.4f;
    float _bounceTime = 0.2f;
    Ref<SkinnedRewardWidgetColorReceiver> _colorReceiver;

    Shared<RewardItemData> _reward;
    // Until the first Refresh this reads Claimed, so an empty tile does not count as collectable.
    CalendarRewardStatus _status = CalendarRewardStatus::Claimed;
    Shared<CalendarInstanceData> _instanceData;
    std::string _megaRewardString;
};

}  // namespace Brantel::Vovezur
