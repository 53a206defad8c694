#pragma once

#include <optional>
#include <string>

#include "platform/base/cancellation.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"
#include "ui/tabs/tabbed_slice.h"

namespace Brantel {
class Camera;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseChallengeWidget;
class BaseLocalized;
class BrantelButton;
class ChallengeHeaderWidget;
class ChallengeWidget;
class EliteChallengeOverWidget;
class CoinMeterWidget;
class ProfileImageLoaderWidget;
class ToggleButton;
struct ChallengeGroup;
struct ChallengeInstanceData;
struct ProductData;
struct RewardItemData;

/// The panel of one challenge: its header and exactly one bottom area chosen from its state (the card, a lock for a
/// missing score multiplier, a claim-all area, the elite area of a finished challenge, or none). The generic
/// challenge popup hosts it and says which challenge it shows. It fetches the challenge's group, runs the claim-all
/// and leads to the score-multiplier bundle.
class ChallengeTab final : public TabbedPanel {
public:
    static constexpr auto NotEnoughMultiplier = "ui.challengeCity.challengeLocked";
    static constexpr auto MultiplierPack = "multiplier_pack";
    static constexpr auto WelcomePack = "hollin_welcomepack_03";
    static constexpr auto ClaimAllContext = "ClaimAll";
    static constexpr auto FetchFailureContext = "ChallengeWidget::GetChallengeGroup";

    /// Which area `PickAndShowBottomUI` chose.
    enum class BottomArea { None, NoChallenge, NotEnoughMultiplier, EliteOver, ClaimAll, Challenge };

    /// The tab button is not used.
    void Initialize(Shared<ChallengeInstanceData> instance, Ref<ToggleButton> challengeButton, Ref<Camera> renderCamera,
                    Ref<Transform> renderModelsRoot, bool accessEnabled);
    void UpdateVisuals();
    bool HasAvailableChallenge() const;
    void HandleChallengeGroupUpdated(const Shared<ChallengeGroup>& group);
    void DisplayChallenge(const Shared<ChallengeInstanceData>& instance, BaseChallengeWidget& widget);

    void HandleClaimAllPressed();
    void OpenMultiplierBundle();
    std::string GetLocalizedNotEnoughMultiplierText() const;
    /// Where a claimed reward starts its flight: every reward flies from the same point.
    Ref<Transform> GetClaimAllOutset(const RewardItemData& reward) const;

    BottomArea ShownArea() const { return _shownArea; }
    const Shared<ChallengeInstanceData>& Instance() const { return _challengeInstance; }
    const Shared<ChallengeGroup>& CachedGroup() const { return _challengeGroup; }

private:
    DESCRIBED(ChallengeTab);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void AddButtonListeners();
    void RemoveButtonListeners();
    void OnRewardsClaimed();
    void OnPurchaseComplete(const Shared<ProductData>& product);
    void UpdateNotifications();
    void PickAndShowBottomUI();
    void HideBottomUI();
    void UpdateRelatedChallenge();
    void TryToFetchGroup();
    Task<> GetChallengeGroup();
    void CancelFetch();

    Ref<ChallengeHeaderWidget> _challengeHeaderWidget;
    Ref<SceneObject> _noCurrentChallengeUI;
    Ref<SceneObject> _notEnoughModifierUI;
    Ref<SceneObject> _challengeUI;
    Ref<SceneObject> _claimAllRewardsUI;
    /// The end of a finished challenge whose elite race the player joined; its own object is the fifth area.
    Ref<EliteChallengeOverWidget> _eliteChallengeOverWidget;
    Ref<BaseLocalized> _notEnoughModifierText;
    Ref<TextLabel> _notEnoughModifierIconText;
    Ref<BrantelButton> _multiplierBundleButton;
    Ref<BrantelButton> _claimAllButton;
    Ref<ChallengeWidget> _challengeWidget;
    Ref<CoinMeterWidget> _coinMeterWidget;
    Ref<ProfileImageLoaderWidget> _mainUserProfileWidget;
    Ref<Transform> _flyingCurrencyOutset;
    bool _alwaysShow = true;

    std::string _challengeId;
    Shared<ChallengeInstanceData> _challengeInstance;
    Shared<ChallengeGroup> _challengeGroup;
    /// The running group fetch's source, or none.
    std::optional<CancellationTokenSource> _cancellationTokenSource;
    bool _hasCreatedTabContent = false;
    bool _accessEnabled = false;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
    BottomArea _shownArea = BottomArea::None;
};

}  // namespace Brantel::Vovezur
