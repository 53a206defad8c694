#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/collections/collection_model.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Camera;
class RectTransform;
class SceneObject;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class ButtonBase;
class ModularRewardWidget;
class SimpleProgressBar;
class ViewportCatcher;
struct RewardTier;

/// One tier of the meter popup: its requirement, its rewards, its half of the bar below and above it.
class CollectionMeterTierWidget final : public Component {
public:
    /// Tier index, tier, whether it is in view.
    Event<int, const Shared<RewardTier>&, bool> OnInViewPortUpdate;

    void Initialize(Shared<RewardTier> tier, MeterStateData state, Ref<SceneObject> tooltipContainer, int index,
                    bool showCap);
    void SetRenderElements(Ref<Camera> camera, Ref<RectTransform> viewport);
    void SetProgress(int nextMilestone, int currentScore, bool isFirst, bool isLast);
    void RefreshState();
    void ShowClickedTooltip();
    bool IsUnlocked() const;
    std::string GetTooltipText() const;
    /// The requirement shortened: "750", "12k", "3m".
    std::string GetRequirementText() const;
    float LowerProgress() const;
    float UpperProgress() const;
    int Index() const { return _index; }

    /// A half of the bar: a share in 0..1, whatever the requirements (a claimed top tier, a requirement of 0).
    static float BarShare(float gain, float span);

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(CollectionMeterTierWidget);

    void UpdateRewards();
    void HandleOnInViewPort(bool inViewport);

    Ref<SceneObject> _lockedBackground;
    Ref<SceneObject> _claimedBackground;
    Ref<ViewportCatcher> _viewPortCatcher;
    Ref<SceneObject> _unlockedScoreBackground;
    Ref<SceneObject> _capBottom;
    Ref<SceneObject> _capTop;
    Ref<SimpleProgressBar> _progressDown;
    Ref<SimpleProgressBar> _progressUp;
    Ref<BaseLocalized> _requirementText;
    std::vector<Ref<ModularRewardWidget>> _rewardWidgets;
    std::vector<Ref<SceneObject>> _checkMarks;
    std::vector<Ref<SceneObject>> _specialRewardVisuals;
    Ref<ButtonBase> _button;
    Ref<SceneObject> _tooltipAnchorPoint;
    Shared<RewardTier> _tierData;
    MeterStateData _stateData;
    bool _claimed = false;
    int _index = 0;
    Ref<SceneObject> _tooltipContainer;
    std::optional<int> _tooltipId;
};

}  // namespace Brantel::Vovezur
