#pragma once

#include <optional>
#include <string>

#include "meta/events/calendars/calendar_model.h"
#include "ui/widgets/colors/color_schemas.h"

namespace Brantel {
class Camera;
class ParticleSystem;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class BaseRewardWidget;
class SimpleButton;
class SkinnedRewardWidgetColorReceiver;
class UIAnimation;
struct CalendarWidgetColorSchema;

/// The mega reward's tile: the prize, how many claimed days it still needs, and its claim.
class MegaRewardWidget final : public Component {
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
    void HideTooltips();

private:
    DESCRIBED(MegaRewardWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnClicked();
    void OnRegularRewardClaimed();
    void UpdateCounter();
    std::string ButtonText() const;
    void RefreshEffect();

    Ref<SimpleButton> _button;
    Ref<SceneObject> _tooltipAnchor;
    Ref<SceneObject> _tooltipContainer;
    Ref<Camera> _renderCamera;
    Ref<BaseRewardWidget> _rewardWidget;
    Ref<Transform> _itemRoot;
    Ref<BaseLocalized> _claimedText;
    Ref<BaseLocalized> _notClaimedText;
    Ref<SceneObject> _defaultGroupRoot;
    Ref<SceneObject> _claimedGroupRoot;
    Ref<SceneObject> _counterBackground;
    Ref<TextLabel> _counterText;
    std::string _counterFormat = "{0}/{1}";
    Ref<UIAnimation> _animation;
    float _bounceAmount = 0.4f;
    float _bounceTime = 0.2f;
    Ref<SkinnedRewardWidgetColorReceiver> _colorReceiver;
    Ref<SceneObject> _starsFx;
    Ref<ParticleSystem> _starsParticles;

    Shared<RewardItemData> _reward;
    CalendarRewardStatus _status = CalendarRewardStatus::Claimed;
    Shared<CalendarInstanceData> _instanceData;
    Shared<CalendarWidgetColorSchema> _colorSchema;
    std::optional<int> _tooltipInstanceId;
    std::string _megaRewardString;
    bool _subscribed = false;
};

}  // namespace Brantel::Vovezur
