#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "meta/challenges/claimable/claimable_item_widget.h"
#include "platform/animation/ease.h"
#include "platform/animation/tween.h"

namespace Brantel {
class Camera;
class ClipPlayer;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ChallengePlayerWidget;
class ChallengeTierColorSchemaReceiver;
class ModularRewardWidget;
class SimpleProgressBar;
struct ChallengeInstanceData;
struct ChallengeMetaPlayer;
struct RewardWithFallback;

/// A claimable entry of a challenge: its tooltip explains the tier's requirement, and its ad is the challenge reward's
/// placement.
class ClaimableChallengeItemWidget : public ClaimableItemWidget {
public:
    void SetupChallenge(Shared<ChallengeInstanceData> instance) { _instanceData = std::move(instance); }
    const Shared<ChallengeInstanceData>& Instance() const { return _instanceData; }

protected:
    std::string AdPlacement() const override;
    /// "ui.common.yougot" once claimed, nothing while claimable, else the challenge's reward description with the
    /// requirement.
    virtual std::string GetTooltipText() const;

    Shared<ChallengeInstanceData> _instanceData;

private:
    DESCRIBED(ClaimableChallengeItemWidget);
};

/// A challenge entry that shows the tier's rewards: a row of them, or one "unique" reward drawn large.
class RewardedClaimableChallengeWidget : public ClaimableChallengeItemWidget {
public:
    void SetupRendering(Ref<Camera> renderCamera, Ref<Transform> renderModelsRoot);
    /// Shows the upper decoration on the first widget and the lower one on the last.
    void SetWidgetIndex(int index, int totalWidgetCount);
    void RefreshRewards();
    /// The reward widget that shows this reward, when it flies; else the widget itself.
    Ref<RectTransform> GetRewardRootForFlyingSprite(const Shared<RewardItemData>& reward) const;

protected:
    void HandleClaimed() override;
    void RefreshRegularTier();

private:
    DESCRIBED(RewardedClaimableChallengeWidget);

    void Render(const Ref<ModularRewardWidget>& widget, Shared<RewardItemData> reward) const;

    std::vector<Ref<ModularRewardWidget>> _rewardWidgets;
    Ref<ModularRewardWidget> _uniqueRewardWidget;
    Ref<SceneObject> _rewardsRoot;
    Ref<SceneObject> _uniqueRewardRoot;
    Ref<SceneObject> _upperTierElementsRoot;
    Ref<SceneObject> _lowerTierElementsRoot;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
};

/// A scale that an element bounces out to and back from.
struct ScaleBounce {
    float TargetScale = 1.15f;
    float Duration = 0.15f;
    Ease Easing = Ease::OutQuad;
};

/// One tier of the daily challenge's ladder: locked, unclaimed or claimed, with a bar whose middle is the tier's
/// requirement and the markers of the rivals who stand in its band. The challenge widget sets it up with
/// `Initialize`, then `SetupScoreLimits`.
class DailyChallengeTierWidget final : public RewardedClaimableChallengeWidget {
public:
    /// That of a rival's or the player's marker: it shows the player's tooltip at the marker.
    using TooltipAction = std::function<void(const Shared<ChallengeMetaPlayer>&, const Ref<SceneObject>&)>;

    void SetupScoreLimits(float displayedScore, float scoreMin, float scoreMax);
    void SetupColorSchema(const std::string& schemaId);
    /// Moves the bar to `score`; the backgrounds and bounces change the moment the bar passes the requirement.
    Tween AnimateTowardsScore(float score, float seconds, std::function<void()> onDone);
    /// The share of the bar that a move between the two scores covers.
    float GetRelativeAnimationTime(float preAnimationScore, float targetScore) const;
    /// 0..1; the requirement is at 0.5.
    float GetRelativeYPosition(float score) const;
    Tween AddPlayerIndicator(Ref<ChallengePlayerWidget> marker, float score, float movementDuration);
    /// Replaces the markers, one per player in order.
    void CreatePlayerIndicators(const std::vector<Shared<ChallengeMetaPlayer>>& players, TooltipAction showTooltip);
    /// The player's own entry takes the "me" template and stands at the displayed score; others at their score.
    Ref<ChallengePlayerWidget> CreatePlayerIndicator(Shared<ChallengeMetaPlayer> player, TooltipAction showTooltip,
                                                     const std::string& decorationImage);
    void ClearPlayers();

    float ScoreMin() const { return _scoreMin; }
    void SetScoreMin(float value) { _scoreMin = value; }
    float ScoreMax() const { return _scoreMax; }
    void SetScoreMax(float value) { _scoreMax = value; }

protected:
    void OnAdDonePlaying() override;
    void HandleClaimed() override;
    Shared<TooltipData> CreateTooltipData(TooltipIdentifier& identifier) const override;
    void DecorateSelf() override;
    std::string GetRequirementText() const override;
    void OnRefreshState() override;

private:
    DESCRIBED(DailyChallengeTierWidget);

    void RefreshBackground(bool animate);
    void RefreshProgressFill();
    void Bounce(const Ref<SceneObject>& target, const ScaleBounce& bounce);

    Ref<SceneObject> _lockedBackground;
    Ref<SceneObject> _unclaimedBackground;
    Ref<SceneObject> _claimedBackground;
    Ref<SceneObject> _unlockedScoreBackground;
    Ref<SimpleProgressBar> _progressFill;
    Ref<ChallengePlayerWidget> _playerWidgetPrefab;
    Ref<ChallengePlayerWidget> _meWidgetPrefab;
    Ref<Transform> _playerIndicatorRoot;
    Ref<RectTransform> _playerIndicatorAnimationReference;
    Ref<SceneObject> _scoreBounceTarget;
    std::optional<ScaleBounce> _scoreBounce;
    Ref<SceneObject> _bgBounceTarget;
    std::optional<ScaleBounce> _bgBounce;
    std::vector<Ref<ClipPlayer>> _rewardClaimAnimations;
    Ref<ChallengeTierColorSchemaReceiver> _colorReceiver;

    std::vector<Ref<ChallengePlayerWidget>> _playerIndicators;
    float _scoreMin = 0;
    float _scoreMax = 0;
    float _displayedScore = 0;
    bool _hasPendingBackgroundUpdate = false;
};

}  // namespace Brantel::Vovezur
