#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "meta/challenges/progress_tracker.h"
#include "platform/animation/tween.h"
#include "platform/base/curve.h"
#include "platform/base/date_time.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class CanvasGroup;
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AdsButtonWidget;
class BaseLocalized;
class BrantelButton;
class ChallengeManager;
class ImageLoader;
class PriceDisplay;
class SimpleButton;
class UITimeUpdater;
struct ChallengeInstanceData;
struct ChallengeUpdateData;
struct ParticipationCost;
class PlayerVisualInfo;
struct PurchaseEventData;
struct StagedRewardGroup;

/// The start button area of a challenge. By the challenge's access it offers free travel, travel while bought access
/// runs, a purchase of access, or a disabled button that explains itself. Travelling loads the challenge's run,
/// through the crew selection when the challenge asks for particular couriers or boards.
class ChallengeTravelWidget final : public Component {
public:
    static constexpr auto UnlockForFormatKey = "ui.challenge.unlockFor";
    static constexpr auto PlayButtonKey = "ui.flow.play";
    static constexpr auto StartButtonKey = "ui.common.start";
    static constexpr auto StageButtonKey = "ui.buttonTexts.startStage";
    static constexpr auto TooltipClaimStage = "ui.challengeCity.tooltip_claim_stage";
    static constexpr auto TooltipGatedStage = "ui.challengeCity.tooltip_gated_stage";
    static constexpr auto TooltipGatedAccessStage = "ui.challengeCity.tooltip_gated_access_stage";

    /// `sourceView` is the id of the view that shows the widget.
    void Initialize(Shared<ChallengeInstanceData> instance, bool forceTravel, std::string sourceView);
    void UpdateVisuals(AccessState state);
    AccessState State() const { return _state; }

    void HandleTryToTravel();
    void HandleTryPurchaseAccess();
    void HandleTooltip();
    /// Removes what the widget wired to its buttons.
    void Dismiss();

private:
    DESCRIBED(ChallengeTravelWidget);

    void OnDestroyed() override;
    void SetButtonText();
    void HandleSelectCrew();
    void HandleSelectedCrew(Shared<PlayerVisualInfo> info);
    void HandleTravel(Shared<PlayerVisualInfo> info);
    static void NavigateToMainMenu();

    Ref<BrantelButton> _purchaseButton;
    Ref<BrantelButton> _travelButton;
    Ref<BrantelButton> _freeTravelButton;
    Ref<BrantelButton> _disabledButton;
    Ref<BaseLocalized> _travelPurchaseText;
    Ref<BaseLocalized> _travelDurationText;
    Ref<BaseLocalized> _travelButtonText;
    Ref<BaseLocalized> _disabledButtonText;
    Ref<PriceDisplay> _travelPriceDisplay;
    bool _showWhenGated = false;
    std::string _customTextButtonKey;
    Ref<SceneObject> _anchorPoint;
    Ref<SceneObject> _tooltipContainer;

    AccessState _state = AccessState::None;
    Shared<ChallengeInstanceData> _challengeInstance;
    Shared<ParticipationCost> _participationCost;
    bool _forceTravel = false;
    std::string _sourceView;
    int _tooltipInstanceId = 0;
};

/// Under the tiers of a challenge without an elite part: that the whole challenge is done, or, once the current stage
/// is done, why the next one waits (a score multiplier, or time) with the ways to skip the wait. It moves the stage
/// indicator up when the stage advances.
class NextStageWidget final : public Component {
public:
    static constexpr auto StageLockedKey = "ui.challenge.stage_locked";
    static constexpr auto StageReadyKey = "ui.challengeCity.stage_ready";
    static constexpr auto StageKey = "ui.challenge.stage";

    /// A second call replaces the first one's listeners.
    void Initialize(Shared<ChallengeInstanceData> instance, std::function<void()> onSkipStage);

    void HandlePurchaseClick();
    void HandleMissionsClick();
    void HandleAdSuccess();
    void OnPurchaseCompleted(const PurchaseEventData& result);

private:
    DESCRIBED(NextStageWidget);

    void OnUpdate() override;
    void OnDestroyed() override;
    void Unsubscribe();
    void OnChallengeUpdated(const ChallengeUpdateData& data);
    void OnChallengeGroupUpdated(const Shared<ChallengeInstanceData>& instance);
    bool CheckEventCompleted();
    void CheckGate();
    void UpdateAccessVisuals();
    void UpdateTimedVisuals();
    void ProceedToNextGroup();
    Tween MoveIndicatorUp();
    Tween FadeIndicator();
    void Deactivate();

    Ref<SceneObject> _completed;
    Ref<SceneObject> _timeGated;
    Ref<SceneObject> _accessGated;
    Ref<CanvasGroup> _nextStageIndicator;
    Ref<BaseLocalized> _nextStageIndicatorLabel;
    Ref<SimpleButton> _purchaseButton;
    Ref<SimpleButton> _missionsButton;
    Ref<PriceDisplay> _priceDisplay;
    Ref<AdsButtonWidget> _adsButton;
    Ref<UITimeUpdater> _timeUpdater;
    Ref<BaseLocalized> _stageLockedTimeReadyIn;
    Ref<BaseLocalized> _stageAccessGatesText;
    Ref<Transform> _animationTarget;
    float _animationLength = 0.5f;
    float _animationDelay = 0.2f;
    KeyframeCurve _moveAnimationCurve;
    KeyframeCurve _fadeAnimationCurve;

    Shared<ChallengeInstanceData> _challengeInstance;
    std::function<void()> _onSkipStage;
    TimeSpan _timeSpan;
    DateTime _endTime;
    int _lastSeenGroup = 0;
    TweenSequence _nextStageSequence;
    Vector3 _nextStageStartPos;
    bool _nextGroupAccess = false;
    bool _subscribed = false;
};

/// The line and picture that announce the stages' lasting rewards (couriers, boards and the like).
class StagesIndicatorWidget final : public Component {
public:
    static constexpr auto CompleteStagesGenericReward = "ui.challengeCity.event_popup_description_tagteam_staged";
    static constexpr auto CompleteStagesSingleKey = "ui.challengeCity.stages_reward";
    static constexpr auto CompleteStagesDoubleKey = "ui.challengeCity.stages_reward_double";
    static constexpr auto OwnedSingleKey = "ui.common.own_amount";
    static constexpr auto OwnedDoubleKey = "ui.challengeCity.stages_reward_own_double";

    /// A challenge of one stage hides the widget.
    void Initialize(Shared<ChallengeInstanceData> instance, bool showImage);
    void UpdateVisuals();
    void SetImage(const std::vector<StagedRewardGroup>& rewards, const std::string& stagesImage);
    void SetLabel(const std::vector<StagedRewardGroup>& rewards);
    void SetLabelText(std::string key, std::vector<std::string> arguments);

private:
    DESCRIBED(StagesIndicatorWidget);

    Ref<BaseLocalized> _label;
    Ref<ImageLoader> _imageLoader;
    Ref<SceneObject> _imageRoot;
    Ref<Image> _otherImage;
    Shared<ChallengeInstanceData> _challengeInstance;
    bool _showImage = false;
};

/// The area under the challenge card: the travel area, the stages indicator and the ticket counter.
class ChallengeCostWidget final : public Component {
public:
    void Initialize(Shared<ChallengeInstanceData> instance, AccessState state, bool accessEnabled);
    /// `None` hides the area.
    void UpdateVisuals(AccessState state);
    void UpdateTicketsInventory();
    void OnChallengeCleared();
    const Ref<ChallengeTravelWidget>& TravelWidget() const { return _travelWidget; }

private:
    DESCRIBED(ChallengeCostWidget);

    void OnCreated() override;
    void OnDestroyed() override;

    Ref<ChallengeTravelWidget> _travelWidget;
    Ref<StagesIndicatorWidget> _stagesIndicatorWidget;
    Ref<SceneObject> _ticketsInventoryRoot;
    Ref<TextLabel> _inventoryText;
    Shared<ParticipationCost> _participationCost;
    Shared<ChallengeInstanceData> _challengeInstance;
    bool _accessEnabled = false;
};

}  // namespace Brantel::Vovezur
