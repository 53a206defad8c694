#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/events/world_tour/shared_world_tour_event_widget.h"
#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel {
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BreadcrumbNotificationNode;

class ChallengeGroupIconWidget;
class ChallengeManager;
class ChallengeTravelWidget;
class ModularRewardWidget;
class SimpleButton;
class StripedBackgroundColorReceiver;
struct ChallengeUIData;
struct ChallengeUpdateData;
struct ChallengeWidgetColorSchema;

/// What a world-tour event shows. The numbers are the editor's.
enum class EventState {
    Locked = 0,
    InProgress = 1,
    Completed = 2,
    Elite = 3,
    Ended = 4,
    TimeGated = 5,
    RefreshNeed = 6,
    Upcoming = 7,
    Unrevealed = 8,
    ShowingDescription = 9,
    AccessGated = 10,
};

/// A root shown in one state.
struct StateVisualsMap {
    EventState State = EventState::Locked;
    Ref<SceneObject> StateVisualsRoot;
};

/// Paints a world-tour event from a challenge's schema, or from its event-list colours.
class WorldTourWidgetColorReceiver final : public UIElementColorReceiver<ChallengeWidgetColorSchema> {
public:
    void ApplyColorData(const ColorData& data) override;

private:
    DESCRIBED(WorldTourWidgetColorReceiver);

    void OnApplySchema(const ChallengeWidgetColorSchema& schema) override;

    Ref<Image> _scoreTypeBg;
    Ref<Image> _rewardsInfoBg;
    std::vector<Ref<Image>> _stateBackgrounds;
    Ref<Image> _lockedOverlay;
    Ref<Image> _lockedInfoBg;
    Ref<StripedBackgroundColorReceiver> _stripedBackgroundColorReceiver;
    Ref<ElementColorReceiver> _timerColorReceiver;
    Ref<ElementColorReceiver> _groupIconColorReceiver;
    Ref<TextLabel> _secondaryHeadline;
};

/// One challenge event in the world tour: its state, score, tiers, timer and the way to it. The state is evaluated
/// again whenever the challenge changes; a challenge with a reveal reward is shown unrevealed until tapped.
class WorldTourEventWidget final : public SharedWorldTourEventWidget {
public:
    static constexpr auto HowToPlayKey = "ui.event_info_popup.how_to_play";

    void Initialize(Shared<ChallengeInstanceData> instance) override;
    /// With no container nothing is set up.
    void SetupGroupIcons(Ref<Transform> tooltipContainer);
    void DoFullRefresh();
    /// Nothing for another challenge's id; an empty id refreshes.
    void Refresh(std::string_view challengeId);
    void Open() { HandleOnClickView(); }
    EventState State() const { return _state; }

    /// The state that the challenge is in; `RefreshNeed` after moving it to its next stage.
    static EventState EvaluateState(ChallengeManager& challenges, const Shared<ChallengeInstanceData>& instance,
                                    const ChallengeUIData* ui);
    /// Evaluates until the state is settled. A `RefreshNeed` that left the stage where it was (the last stage cannot
    /// be moved on) settles as `InProgress`, instead of being evaluated without end.
    static EventState SettleState(const std::function<EventState()>& evaluate, const std::function<int()>& stage);

    void HandleOnClickMissions();
    void HandleOnClickOffers();
    void HandleOnClickView();
    void HandleOnClickInfo();
    void HandleOnClickUnrevealed();

private:
    DESCRIBED(WorldTourEventWidget);

    void OnDestroyed() override;
    void OnChallengeUpdated(const ChallengeUpdateData& update);
    void UpdateVisuals();
    void UpdateSubtitle();
    void UpdateTimer();
    void UpdateDecoration();
    void UpdateScore();
    void UpdateRewards();
    void UpdateButtonGroup();
    void ShowLockedView();
    void ShowAccessGatedView();
    void ShowTimeGatedView();
    void UpdateNotifications();
    int RequiredMultiplierForStage(int stage) const;

    Ref<WorldTourWidgetColorReceiver> _colorReceiver;
    Ref<SceneObject> _commonVisualsRoot;
    std::vector<StateVisualsMap> _stateVisuals;
    Ref<TextLabel> _subTitleText;
    Ref<SceneObject> _buttonsGroupRoot;
    Ref<ImageLoader> _decorationImageLoader;
    Ref<SceneObject> _decorationRoot;
    Ref<SimpleButton> _unrevealedRootButton;
    Ref<Image> _whiteoutImage;
    Ref<TextLabel> _unlockText;
    Ref<TextLabel> _unlockValueText;
    Ref<SceneObject> _offersButton;
    Ref<TextLabel> _stageTimeGatedText;
    Ref<TextLabel> _stageAccessGatedText;
    Ref<TextLabel> _stageAccessLevelRequiredText;
    std::vector<Ref<ModularRewardWidget>> _rewardWidgets;
    Ref<TextLabel> _tierCountText;
    Ref<SceneObject> _regularRewardsContainer;
    Ref<SceneObject> _finalRewardContainer;
    Ref<ModularRewardWidget> _finalRewardWidget;
    Ref<TextLabel> _finalRewardText;
    Ref<TextLabel> _introDescriptionText;
    Ref<SceneObject> _statsTableRoot;
    Ref<TextLabel> _statsTitleText;
    Ref<TextLabel> _scoreText;
    Ref<UITimeUpdater> _stageGatedTimer;
    Ref<SceneObject> _viewButton;
    Ref<SceneObject> _viewSingleOptionVisuals;
    Ref<SceneObject> _viewMultipleOptionVisuals;
    Ref<SceneObject> _claimButton;
    Ref<SceneObject> _joinButton;
    Ref<ChallengeTravelWidget> _travelWidget;
    Ref<ChallengeGroupIconWidget> _groupIconWidget;
    /// The badges of the challenge's action path.
    std::vector<Ref<BreadcrumbNotificationNode>> _breadcrumbNodes;

    EventState _state = EventState::Locked;
    Shared<ChallengeUIData> _uiData;
    ChallengeManager* _challenges = nullptr;
    Tween _whiteoutSequence;
    static constexpr Color kTransparentWhiteout{1, 1, 1, 0};
};

}  // namespace Brantel::Vovezur
