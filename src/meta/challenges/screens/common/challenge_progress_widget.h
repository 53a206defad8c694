#pragma once

#include "meta/rewards/widgets/base_progress_widget.h"
#include "platform/base/shared.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel {
class Transform;
}

namespace Brantel::Vovezur {

class ElementColorReceiver;
class ImageLoader;
struct ChallengeInstanceData;
struct RewardTierData;

/// A bar of the current challenge towards its next reward, counted from 0, for the screens of a run. Its click opens
/// the challenge without access.
class ChallengeProgressWidget final : public BaseProgressWidget {
public:
    void SetChallenge(Shared<ChallengeInstanceData> instance) { _challengeInstance = std::move(instance); }
    const Shared<ChallengeInstanceData>& Instance() const { return _challengeInstance; }
    /// Takes the current scene's challenge when none is set.
    void InitChallenge();
    void HandleRewardCollected(const Shared<ChallengeInstanceData>& instance, const Shared<RewardTierData>& tier,
                               int tierIndex);
    /// Bound to the widget's click.
    void Navigation();

protected:
    Shared<IRewardProgress> GetCurrentProgress() const override;
    Shared<IRewardProgress> GetLastProgressSnapshot() const override;
    bool HasAnyProgress(const IRewardProgress& progress) const override;
    void LoadAddressableItems() override;
    void UpdateProgressState(const IRewardProgress& progress) override;
    void UpdateVisibleElements(const IRewardProgress& progress) override;
    std::pair<int64_t, int64_t> GetProgressAndTarget(const IRewardProgress& progress, bool forceFill) const override;
    void OnEnabled() override;

private:
    DESCRIBED(ChallengeProgressWidget);

    void OnCreated() override;
    void OnDisabled() override;

    Ref<ImageLoader> _iconLoader;
    Ref<SceneObject> _challengeIcon;
    Ref<SceneObject> _claimIconRoot;
    /// The challenge's header schema; any challenge schema receiver.
    Ref<ElementColorReceiver> _colorReceiver;
    Ref<Transform> _originalIconParent;
    Shared<ChallengeInstanceData> _challengeInstance;
};

}  // namespace Brantel::Vovezur
