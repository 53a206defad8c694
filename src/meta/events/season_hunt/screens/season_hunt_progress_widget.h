#pragma once

#include "meta/rewards/widgets/base_progress_widget.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class SeasonHuntTokenImageLoader;
class UITimeUpdater;

/// The season's bar: tokens within the current tier's step, and its look by the season's state.
class SeasonHuntProgressWidget final : public BaseProgressWidget {
public:
    const Ref<TextLabel>& TierLabelAnchor() const { return _nextTierLabel; }

protected:
    Shared<IRewardProgress> GetCurrentProgress() const override;
    Shared<IRewardProgress> GetLastProgressSnapshot() const override;
    bool HasAnyProgress(const IRewardProgress& progress) const override;
    void LoadAddressableItems() override;
    void UpdateProgressState(const IRewardProgress& progress) override;
    void UpdateVisibleElements(const IRewardProgress& progress) override;

private:
    DESCRIBED(SeasonHuntProgressWidget);

    Ref<TextLabel> _nextTierLabel;
    Ref<UITimeUpdater> _timeGateCountdown;
    Ref<UITimeUpdater> _seasonCountdown;
    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    bool _showClaimReward = true;
    bool _showExpired = true;
    /// Tells a repeating current tier from a regular one by the plate behind the tier's number.
    bool _switchTierBackgroundForRepeating = false;
    Ref<SceneObject> _regularTierBackground;
    Ref<SceneObject> _repeatingTierBackground;
};

}  // namespace Brantel::Vovezur
