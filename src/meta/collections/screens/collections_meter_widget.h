#pragma once

#include <optional>
#include <string>

#include "meta/widgets/flying_sprite_listener.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class SceneObject;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SimpleProgressBar;
class StackableRewardsWidget;

/// The collection points against the next tier of the meter, with that tier's reward.
class CollectionsMeterWidget final : public Component {
public:
    void Init();
    void Clear();
    void TryShowTooltip();
    void HideTooltips();
    void HandleTryClaim();
    int GetCurrentProgress() const;
    int GetTargetProgress();
    float GetNormalizedProgress();
    float GetIncrement();
    /// The target as the meter writes it beside the points: "/1,000".
    std::string GetFormattedTarget();
    /// How long the bar takes from the points it started with.
    float ProgressSeconds();

protected:
    void OnCreated() override;
    void OnDestroyed() override { Clear(); }

private:
    DESCRIBED(CollectionsMeterWidget);

    void UpdateDisplay(bool animate);
    /// The first points of a flight reached the meter.
    void HandleOperationAdded(FlyingSpriteOperation& operation);
    void HandleRewardClaimed(int meterLevel, int meterTiers, int requiredScore);

    int _currentPoints = 0;
    std::optional<int> _tooltipInstanceId;
    float _minProgressTime = 0.75f;
    float _maxProgressTime = 1.0f;
    float _progressThreshold = 0.5f;
    Ref<StackableRewardsWidget> _stackedRewardWidget;
    Ref<SceneObject> _tooltipAnchor;
    Ref<TextLabel> _pointsText;
    Ref<TextLabel> _targetText;
    Ref<SimpleProgressBar> _progressBar;
    Ref<FlyingSpriteListener> _listener;
    bool _subscribed = false;
};

}  // namespace Brantel::Vovezur
