#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "meta/challenges/claimable/claimable_entries.h"
#include "platform/animation/tween.h"
#include "platform/base/curve.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Brantel {
class Camera;
class ClipPlayer;
class RectTransform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ChallengeCostWidget;
class ChallengeManager;
class ChallengePlayerWidget;
class DailyChallengeTierWidget;
class EliteChallengeExpander;
class EliteChallengeHeaderWidget;
class EliteChallengeJoinReminder;
class EliteChallengeTierWidget;
class MultiplierDisplayWidget;
class NextStageWidget;
class PlayerIndicatorTooltip;
class ScrollListSnapping;
struct ChallengeGroup;
struct ChallengeInstanceData;
struct ChallengeMetaPlayer;
struct RewardItemData;

/// The part of a challenge card that the tab talks to.
class BaseChallengeWidget : public Component {
public:
    virtual void DisplayChallenge(Shared<ChallengeInstanceData> instance, Ref<Camera> renderCamera,
                                  Ref<Transform> renderModelsRoot, bool accessEnabled);
    /// Stores the challenge's last-seen score in the profile.
    void UpdateLastSeenScore(int64_t newScore);
    const Shared<ChallengeInstanceData>& Instance() const { return _challengeInstance; }

protected:
    Ref<SceneObject> _tooltipContainer;
    Shared<ChallengeInstanceData> _challengeInstance;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
    bool _accessEnabled = false;

private:
    DESCRIBED(BaseChallengeWidget);
};

/// One score band of the card: where a tier's list entry starts and ends, lowest tier first. The first band starts at
/// 0, a border lies midway between two requirements, and the last band ends at twice its requirement.
struct ChallengeScoreBand {
    float Min = 0;
    float Max = 0;

    bool Holds(float score) const { return score >= Min && score < Max; }
    /// One band per requirement, in the same order.
    static std::vector<ChallengeScoreBand> FromRequirements(const std::vector<float>& requirements);
};

/// A tier that the progress animation fills, with its share of the animation's time.
struct ChallengeWidgetAnimatingTier {
    Ref<DailyChallengeTierWidget> TierWidget;
    float _animationWeight = 0;

    float CalculateWeight(float lastSeenScore, float currentScore);
    Tween AnimateTowardsScore(float score, float weightToTimeRatio, std::function<void()> onDone) const;
};

/// The challenge card: the current stage's reward tiers as a list with the highest on top, the elite part above them,
/// the player's and the competitors' markers on the tiers whose bands hold their scores, an animation of the progress
/// since the player last looked, an event item's multiplier, the cost and travel area and the next-stage area. A
/// reached tier claims on a tap.
class ChallengeWidget final : public BaseChallengeWidget {
public:
    static constexpr auto NoAffectedWidgetsError = "No affected widgets found. Investigate!";

    void DisplayChallenge(Shared<ChallengeInstanceData> instance, Ref<Camera> renderCamera,
                          Ref<Transform> renderModelsRoot, bool accessEnabled) override;
    /// Places the competitors one frame later; a pending placement is replaced.
    void HandleChallengeGroupUpdated(Shared<ChallengeGroup> group);

    void HandleClaimRewardClicked(int index);
    void OnEnterEliteTiers();
    void OnSkipStage();
    void RebuildUI();
    void RefreshAccess();
    void HandleStageUpdate();

    const std::vector<Ref<DailyChallengeTierWidget>>& TierWidgets() const { return _tierWidgets; }
    const std::vector<Ref<EliteChallengeTierWidget>>& EliteTierWidgets() const { return _eliteTierWidgets; }
    const Ref<EliteChallengeExpander>& EliteExpander() const { return _eliteExpanderWidget; }
    const Ref<ChallengePlayerWidget>& MeIndicator() const { return _meIndicator; }
    bool IsAnimating() const { return !_animatingTiers.empty(); }

private:
    DESCRIBED(ChallengeWidget);

    void OnDisabled() override;
    void RefreshUI(bool isAnimating);
    void CleanPrevious();
    void BuildNormalEntries();
    void AnimateProgress();
    void AnimateNextTierProgress(float weightToTimeRatio);
    void ShowMeIndicator(bool animating);
    void ShowMeIndicator(const Shared<ChallengeMetaPlayer>& player, bool animating);
    void ShowPlayerIndicators(const std::vector<Shared<ChallengeMetaPlayer>>& players);
    Routine PlacePlayers(Shared<ChallengeGroup> group);
    void TryShowActiveMultiplier();
    void TryShowMultiplier(const Shared<RewardItemData>& reward);
    void ToggleTooltip(const Shared<ChallengeMetaPlayer>& player, const Ref<SceneObject>& root);
    /// Without them a challenge's elite part is left out of the card.
    bool HasEliteTemplates() const;
    Ref<EliteChallengeTierWidget> NewEliteTierWidget(const Shared<ClaimableEliteEntry>& entry, int index);
    static int AddWidgetToList(const Ref<Transform>& root, const Ref<SceneObject>& widget, int counter,
                               int siblingIndex);
    template <class Widget>
    static int AddWidgetsToList(const Ref<Transform>& root, const std::vector<Ref<Widget>>& widgets, int counter,
                                int total, int siblingIndex);

    Ref<RectTransform> _root;
    Ref<RectTransform> _contentRoot;
    int _paddingWithElite = 0;
    int _paddingWithoutElite = 0;
    Ref<ScrollListSnapping> _scrollSnapping;
    Ref<DailyChallengeTierWidget> _tierWidgetPrefab;
    Ref<EliteChallengeTierWidget> _eliteTierWidgetPrefab;
    Ref<EliteChallengeHeaderWidget> _eliteHeaderWidgetPrefab;
    Ref<EliteChallengeExpander> _eliteExpanderWidgetPrefab;
    Ref<SceneObject> _eliteDescriptionWidgetPrefab;
    Ref<SceneObject> _eliteDividerWidgetPrefab;
    Ref<EliteChallengeJoinReminder> _eliteJoinReminderPrefab;
    Ref<ChallengeCostWidget> _challengeCostWidget;
    Ref<NextStageWidget> _nextStageWidget;
    Ref<PlayerIndicatorTooltip> _playerIndicatorTooltip;
    Ref<SceneObject> _eliteTooltipAnchor;

    float _animationDelay = 0.3f;
    float _minDuration = 0.5f;
    float _maxDuration = 2.0f;
    KeyframeCurve _durationSelectionCurve;
    float _scrollStartDelay = 0.2f;
    KeyframeCurve _animationScrollCurve;
    float _playerMoveDelay = 0.5f;
    KeyframeCurve _playerMoveCurve;

    Ref<MultiplierDisplayWidget> _eventMultiplierDisplay;
    Ref<ClipPlayer> _eventMultiplierAnimation;
    Ref<SceneObject> _effectGroup;
    float _moveDelay = 0.4f;
    float _moveDuration = 0.5f;
    Ref<Transform> _multiplierPlacement;
    Ref<Transform> _multiplierAnimTarget;
    KeyframeCurve _multiplierMoveCurve;

    Shared<ClaimableEntriesController<ClaimableChallengeEntry>> _normalEntries;
    Shared<ClaimableEntriesController<ClaimableEliteEntry>> _eliteEntries;
    std::vector<Ref<DailyChallengeTierWidget>> _tierWidgets;
    std::vector<Ref<EliteChallengeTierWidget>> _eliteTierWidgets;
    Ref<EliteChallengeHeaderWidget> _eliteHeaderWidget;
    Ref<SceneObject> _eliteDividerWidget;
    Ref<EliteChallengeExpander> _eliteExpanderWidget;
    Ref<SceneObject> _eliteDescriptionWidget;
    Ref<EliteChallengeJoinReminder> _eliteJoinReminder;
    RoutineHandle _processGroupRoutine;
    Ref<ChallengePlayerWidget> _meIndicator;
    std::vector<ChallengeWidgetAnimatingTier> _animatingTiers;
    TweenSequence _multiplierSequence;
    bool _lastRewardSubscribed = false;
};

}  // namespace Brantel::Vovezur
