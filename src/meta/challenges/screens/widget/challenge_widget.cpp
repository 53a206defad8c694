/*
 * Builds and animates a challenge's card: the normal reward tiers, an optional elite part, the
 * player's marker and the event multiplier badge. DisplayChallenge stores the instance and fills
 * the entry controllers, RefreshUI turns the entries into widgets, and progress since the last
 * seen score then plays tier by tier. Claims and stage skips come back through RebuildUI or
 * RefreshAccess, which recreate the tier widgets from fresh entries. Entries, bands and tier
 * widgets share their indexes, while the content root shows the tiers in reverse.
 */
#include "meta/challenges/screens/widget/challenge_widget.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/systems/system_provider.h"
#include "libs/core/logging/log.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/data/elite_challenge.h"
#include "meta/challenges/event_item_handler.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/challenges/screens/common/challenge_player_widget.h"
#include "meta/challenges/screens/common/player_indicator_tooltip.h"
#include "meta/challenges/screens/tiers/challenge_tier_widgets.h"
#include "meta/challenges/screens/tiers/elite_challenge_widgets.h"
#include "meta/challenges/screens/travel/challenge_travel_widgets.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/widgets/top_menu_bar.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/layout/layout_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "ui/widgets/lists/scroll_list_snapping.h"

namespace Brantel::Vovezur {

DESCRIBE(BaseChallengeWidget) {
    FIELD(_tooltipContainer);
}

DESCRIBE(ChallengeWidget) {
    FIELD(_root);
    FIELD(_contentRoot);
    FIELD(_paddingWithElite);
    FIELD(_paddingWithoutElite);
    FIELD(_scrollSnapping);
    FIELD(_tierWidgetPrefab);
    FIELD(_eliteTierWidgetPrefab, OptionalReference());
    FIELD(_eliteHeaderWidgetPrefab, OptionalReference());
    FIELD(_eliteExpanderWidgetPrefab, OptionalReference());
    FIELD(_eliteDescriptionWidgetPrefab, OptionalReference());
    FIELD(_eliteDividerWidgetPrefab, OptionalReference());
    FIELD(_eliteJoinReminderPrefab, OptionalReference());
    FIELD(_challengeCostWidget);
    FIELD(_nextStageWidget);
    FIELD(_playerIndicatorTooltip);
    FIELD(_eliteTooltipAnchor);
    FIELD(_animationDelay);
    FIELD(_minDuration);
    FIELD(_maxDuration);
    FIELD(_durationSelectionCurve);
    FIELD(_scrollStartDelay);
    FIELD(_animationScrollCurve);
    FIELD(_playerMoveDelay);
    FIELD(_playerMoveCurve);
    // The badge's parts are each tested for null before use, so a card may lack some or all of
    // them.
    FIELD(_eventMultiplierDisplay, OptionalReference());
    FIELD(_eventMultiplierAnimation, OptionalReference());
    FIELD(_effectGroup, OptionalReference());
    FIELD(_moveDelay);
    FIELD(_moveDuration);
    FIELD(_multiplierPlacement, OptionalReference());
    FIELD(_multiplierAnimTarget, OptionalReference());
    FIELD(_multiplierMoveCurve);
    METHOD(RebuildUI);
}

namespace {

ChallengeManager& Challenges() {
    return AppManagers::Challenges();
}

const Log& EngineLog() {
    static const Log log{LogChannels::Engine("ChallengeWidget", LogLevel::Error)};
    return log;
}

/// Scores are 64-bit; the card compares them with requirements in single precision.
float AsFloat(int64_t score) {
    // Above 16,777,216 a float no longer holds every whole number, so close scores can compare as
    // equal: 16,777,217 becomes 16,777,216.
    return static_cast<float>(score);
}

// Turns a missing component into a null object, so optional widgets can go straight to the loops
// and helpers that skip null.
Ref<SceneObject> ObjectOf(const Ref<Component>& component) {
    return component ? Ref<SceneObject>(&component->GetObject()) : nullptr;
}

}  // namespace

// The base.

void BaseChallengeWidget::DisplayChallenge(Shared<ChallengeInstanceData> instance, Ref<Camera> renderCamera,
                                           Ref<Transform> renderModelsRoot, bool accessEnabled) {
    _challengeInstance = std::move(instance);
    _renderCamera = std::move(renderCamera);
    _renderModelsRoot = std::move(renderModelsRoot);
    _accessEnabled = accessEnabled;
}

void BaseChallengeWidget::UpdateLastSeenScore(int64_t newScore) {
    // Without an instance there is no last seen score to advance, so the call does nothing.
    if (_challengeInstance) Challenges().UpdateLastSeenScore(*_challengeInstance, newScore);
}

// Bands and the progress animation.

float ChallengeWidgetAnimatingTier::CalculateWeight(float lastSeenScore, float currentScore) {
    // The weight is stored as well as returned: the caller sums the weights first, and
    // AnimateTowardsScore later multiplies the stored one by the common ratio. It stays 0 without
    // a widget.
    _animationWeight = TierWidget ? TierWidget->GetRelativeAnimationTime(lastSeenScore, currentScore) : 0.0f;
    return _animationWeight;
}

Tween ChallengeWidgetAnimatingTier::AnimateTowardsScore(float score, float weightToTimeRatio,
                                                        std::function<void()> onDone) const {
    // Without a widget the tween is empty and onDone is dropped, which would end a chain of tiers
    // here; AnimateProgress therefore adds only tiers that have a widget.
    if (!TierWidget) return {};
    return TierWidget->AnimateTowardsScore(score, _animationWeight * weightToTimeRatio, std::move(onDone));
}

// The card.

void ChallengeWidget::DisplayChallenge(Shared<ChallengeInstanceData> instance, Ref<Camera> renderCamera,
                                       Ref<Transform> renderModelsRoot, bool accessEnabled) {
    // The parameters are moved from here, so everything below reads the stored fields instead.
    BaseChallengeWidget::DisplayChallenge(std::move(instance), std::move(renderCamera), std::move(renderModelsRoot),
                                          accessEnabled);
    if (!_challengeInstance) return;
    _contentRoot->GetObject().SetActive(true);

    BuildNormalEntries();
    // Made even when there is no elite challenge, because RefreshUI asks this controller for its
    // entries in either case.
    _eliteEntries = MakeShared<ClaimableEntriesController<ClaimableEliteEntry>>();
    if (_challengeInstance->EliteChallenge) {
        for (const Shared<EliteRewardTierData>& tier : _challengeInstance->EliteChallenge->RewardTiers) {
            if (tier) _eliteEntries->AddEntry(MakeShared<ClaimableEliteEntry>(tier));
        }
    }

    ChallengeManager& challenges = Challenges();
    if (_challengeInstance->AccessRequirementsMet()) challenges.MarkAdTierAsSeen(*_challengeInstance);
    _challengeInstance->SetLastSeenScoreFromRewards();
    // Decided once for the calls below. A last seen score of 120 and a current one of 180 animate;
    // equal scores show the final state at once.
    const bool animating = _challengeInstance->CurrentScore > _challengeInstance->LastSeenScore;

    TryShowActiveMultiplier();
    // The order matters: the marker is created on a tier widget that RefreshUI builds, and
    // AnimateProgress needs both the tiers and the marker.
    RefreshUI(animating);
    ShowMeIndicator(animating);
    if (animating) AnimateProgress();

    // The next stage area and the elite part exclude each other, so only a challenge without an
    // elite part sets the area up.
    if (_challengeInstance->EliteChallenge) {
        _nextStageWidget->GetObject().SetActive(false);
    } else {
        _nextStageWidget->GetObject().SetActive(true);
        _nextStageWidget->Initialize(_challengeInstance, [this] { OnSkipStage(); });
    }
    // Comes after the marker and the animation have taken the old score as their starting point;
    // moved up, there would be no span left to animate.
    UpdateLastSeenScore(_challengeInstance->CurrentScore);
    challenges.RemoveNewChallengeNotifications();
    _challengeCostWidget->Initialize(_challengeInstance, challenges.GetAccessState(_challengeInstance.Get()),
                                     _accessEnabled);

    // The flag keeps a second display of the same card from adding the listener twice. It is set
    // only once the system was found, so a later display tries again.
    if (!_lastRewardSubscribed) {
        if (const Ref<RewardViewSystem> rewardView = GetSystem<RewardViewSystem>()) {
            rewardView->OnLastRewardShown.Add(this, &ChallengeWidget::RebuildUI);
            _lastRewardSubscribed = true;
        }
    }
}

void ChallengeWidget::OnDisabled() {
    if (!_lastRewardSubscribed) return;
    // Cleared even when the reward system can't be found, so the next DisplayChallenge subscribes
    // again.
    _lastRewardSubscribed = false;
    if (const Ref<RewardViewSystem> rewardView = GetSystem<RewardViewSystem>()) {
        rewardView->OnLastRewardShown.Remove(this, &ChallengeWidget::RebuildUI);
    }
}

void ChallengeWidget::BuildNormalEntries() {
    // Takes only the tiers of the last seen group, so the card stays on that stage until
    // LastSeenGroupId moves. The controller is replaced as a whole, and callers follow with
    // RefreshUI because the widgets on the card still hold the former entries.
    _normalEntries = MakeShared<ClaimableEntriesController<ClaimableChallengeEntry>>();
    for (const Shared<RewardTierData>& tier :
         _challengeInstance->GetRewardTiersByGroup(_challengeInstance->LastSeenGroupId)) {
        if (tier) _normalEntries->AddEntry(MakeShared<ClaimableChallengeEntry>(tier));
    }
}

void ChallengeWidget::CleanPrevious() {
    for (const Ref<DailyChallengeTierWidget>& widget : _tierWidgets) {
        if (widget) widget->GetObject().Destroy();
    }
    for (const Ref<EliteChallengeTierWidget>& widget : _eliteTierWidgets) {
        if (widget) widget->GetObject().Destroy();
    }
    // The join reminder goes with the rest: each build adds one, so a card rebuilt after a claim or a stage skip
    // would otherwise stack a reminder over the last for every rebuild.
    for (const Ref<SceneObject>& object :
         {ObjectOf(_eliteHeaderWidget), _eliteDividerWidget, ObjectOf(_eliteExpanderWidget), _eliteDescriptionWidget,
          ObjectOf(_eliteJoinReminder)}) {
        if (object) object->Destroy();
    }
    _tierWidgets.clear();
    _eliteTierWidgets.clear();
    _eliteHeaderWidget = nullptr;
    _eliteDividerWidget = nullptr;
    _eliteExpanderWidget = nullptr;
    _eliteDescriptionWidget = nullptr;
    _eliteJoinReminder = nullptr;
    // The marker was created through one of the tier widgets destroyed above, so only the
    // reference is dropped here.
    _meIndicator = nullptr;
    // An empty list also makes a late AnimateNextTierProgress callback return at once instead of
    // touching destroyed widgets.
    _animatingTiers.clear();
}

// Serves both the tiers shown at once and those revealed by the expander, so the two are set up
// alike. The widget starts under the content root; OnEnterEliteTiers moves its own into the
// expander afterwards.
Ref<EliteChallengeTierWidget> ChallengeWidget::NewEliteTierWidget(const Shared<ClaimableEliteEntry>& entry, int index) {
    const Ref<EliteChallengeTierWidget> widget = Instantiate(_eliteTierWidgetPrefab, _contentRoot);
    widget->SetupChallenge(_challengeInstance);
    widget->SetupRendering(_renderCamera, _renderModelsRoot);
    widget->Initialize(entry, AsFloat(_challengeInstance->CurrentScore), nullptr, index, _tooltipContainer);
    return widget;
}

// Destroys the old widgets, creates new ones from the entry controllers and then puts them in
// order in a separate pass, as they aren't created in display order. BuildNormalEntries must have
// run for the current stage. With isAnimating set, the scrolling is left to AnimateProgress.
void ChallengeWidget::RefreshUI(bool isAnimating) {
    CleanPrevious();
    ChallengeManager& challenges = Challenges();
    const Shared<ChallengeUIData> ui = challenges.GetChallengeUIData(_challengeInstance->ChallengeID);
    const std::string schemaId = ui ? ui->HeaderColorSchema : std::string();
    const Ref<LayoutGroup> layout = _contentRoot->GetObject().GetComponent<LayoutGroup>();
    const std::vector<Shared<ClaimableEliteEntry>> eliteEntries = _eliteEntries->GetEntries();

    int eliteCount = 0;
    int padding = _paddingWithoutElite;
    // A card made without the elite templates shows the normal tiers alone, where instantiating a missing template
    // would end the whole build and leave the card empty.
    if (_challengeInstance->EliteChallenge && HasEliteTemplates()) {
        // A participant sees the elite tiers directly. Anyone else gets one expander in their
        // place, which stays without tiers until OnEnterEliteTiers fills it.
        if (_challengeInstance->EliteChallenge->Participating) {
            for (size_t i = 0; i < eliteEntries.size(); ++i) {
                _eliteTierWidgets.push_back(NewEliteTierWidget(eliteEntries[i], static_cast<int>(i)));
            }
            _eliteDescriptionWidget = Instantiate(*_eliteDescriptionWidgetPrefab, {.Parent = _contentRoot});
            // The extra one is the description; the divider and the header are added below for
            // both cases.
            eliteCount = static_cast<int>(eliteEntries.size()) + 1;
        } else {
            _eliteExpanderWidget = Instantiate(_eliteExpanderWidgetPrefab, _contentRoot);
            _eliteExpanderWidget->Setup(static_cast<int>(_challengeInstance->EliteChallenge->RewardTiers.size()),
                                        _scrollSnapping);
            eliteCount = 1;
        }
        _eliteDividerWidget = Instantiate(*_eliteDividerWidgetPrefab, {.Parent = _contentRoot});
        _eliteHeaderWidget = Instantiate(_eliteHeaderWidgetPrefab, _contentRoot);
        _eliteHeaderWidget->Initialize(_challengeInstance, [this] { OnEnterEliteTiers(); });
        padding = _paddingWithElite;
        eliteCount += 2;
    }
    if (layout) {
        // Only the fourth component is replaced, so the layout keeps its other three paddings.
        Vector4 paddings = layout->Padding();
        paddings[3] = static_cast<float>(padding);
        layout->SetPadding(paddings);
    }

    const std::vector<Shared<ClaimableChallengeEntry>> entries = _normalEntries->GetEntries();
    std::vector<float> requirements;
    requirements.reserve(entries.size());
    for (const Shared<ClaimableChallengeEntry>& entry : entries)
        requirements.push_back(entry->Requirement);
    // bands[i] is the score range of entries[i]. The ranges adjoin only when the requirements rise
    // from entry to entry, since each band ends halfway to the next requirement.
    const std::vector<ChallengeScoreBand> bands = ChallengeScoreBand::FromRequirements(requirements);
    const float currentScore = AsFloat(_challengeInstance->CurrentScore);
    Ref<DailyChallengeTierWidget> scrollTarget;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Ref<DailyChallengeTierWidget> widget = Instantiate(_tierWidgetPrefab, _contentRoot);
        _tierWidgets.push_back(widget);
        // The first tier that is reached but not claimed wins. With a score of 250 and
        // requirements of 100 (claimed), 200 and 300, the list goes to the 200 tier.
        if (!scrollTarget && !entries[i]->Claimed && entries[i]->Requirement <= currentScore) scrollTarget = widget;
        widget->SetupChallenge(_challengeInstance);
        widget->SetupRendering(_renderCamera, _renderModelsRoot);
        // The index passed here counts within the current stage; HandleClaimRewardClicked adds the
        // stage's offset to find the tier in the whole reward list.
        widget->Initialize(
            entries[i], currentScore, [this](int index) { HandleClaimRewardClicked(index); }, static_cast<int>(i),
            _tooltipContainer);
        // Sets the limits that the marker, the other players and AnimateProgress later compare
        // scores with, so it has to happen before any of them runs.
        widget->SetupScoreLimits(AsFloat(_challengeInstance->LastSeenScore), bands[i].Min, bands[i].Max);
        widget->SetupColorSchema(schemaId);
    }

    // Top to bottom: the elite part, then the tiers from the highest down.
    const Ref<Transform> root(&_contentRoot->GetObject().GetTransform());
    // With 3 elite tiers on show, eliteCount is 3 + 1 + 2 = 6, and 5 normal tiers bring the total
    // to 11.
    const int total = eliteCount + static_cast<int>(entries.size());
    int counter = 0;
    // Every call passes the same sibling index, so the order of these calls is the order on the
    // card. Missing widgets use up no number: for 3 elite and 5 normal tiers, the header takes 0,
    // the description 1, the elite tiers 2-4, the divider 5 and the normal tiers 6-10.
    counter = AddWidgetToList(root, ObjectOf(_eliteHeaderWidget), counter, -1);
    counter = AddWidgetToList(root, _eliteDescriptionWidget, counter, -1);
    counter = AddWidgetToList(root, ObjectOf(_eliteExpanderWidget), counter, -1);
    counter = AddWidgetsToList(root, _eliteTierWidgets, counter, total, -1);
    counter = AddWidgetToList(root, _eliteDividerWidget, counter, -1);
    AddWidgetsToList(root, _tierWidgets, counter, total, -1);

    // A claimable tier goes before the elite header as the place to scroll to. The canvas is
    // updated ahead of either move, because the widgets were only just created and their positions
    // aren't settled.
    if (!isAnimating) {
        if (scrollTarget) {
            Canvas::UpdateAll();
            _scrollSnapping->ScrollToElement(scrollTarget->GetObject().GetComponent<RectTransform>().Get()
                                                 ? *scrollTarget->GetObject().GetComponent<RectTransform>()
                                                 : *_contentRoot,
                                             ScrollListSnapping::kAutomaticDuration);
        } else if (_challengeInstance->EliteChallenge && _challengeInstance->EliteChallenge->Unlocked &&
                   _eliteHeaderWidget) {
            Canvas::UpdateAll();
            _scrollSnapping->SetScrollPos(1);
        }
    }

    if (_eliteJoinReminderPrefab &&
        challenges.GetEliteChallengeStatus(*_challengeInstance) == EliteChallengeStatus::Eligible) {
        // Parented to the card itself and not to the content root, so it takes no place in the
        // list and isn't counted in the widget indexes.
        _eliteJoinReminder = Instantiate(_eliteJoinReminderPrefab, &GetObject());
        _eliteJoinReminder->Setup(_challengeInstance, _scrollSnapping, _eliteTooltipAnchor, _tooltipContainer);
    }
}

int ChallengeWidget::AddWidgetToList(const Ref<Transform>& root, const Ref<SceneObject>& widget, int counter,
                                     int siblingIndex) {
    // Returns the next free number, which stays the same when an optional widget is missing.
    if (!widget) return counter;
    widget->SetParent(root, Keep::LocalPose);
    widget->SetSiblingIndex(siblingIndex);
    return counter + 1;
}

// Walks the vector backwards, so the highest tier comes first on the card. Three widgets placed
// from counter 2 get the indexes 4, 3 and 2 in vector order, and the next free number is 5.
template <class Widget>
int ChallengeWidget::AddWidgetsToList(const Ref<Transform>& root, const std::vector<Ref<Widget>>& widgets, int counter,
                                      int total, int siblingIndex) {
    int index = counter;
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if (!*it) continue;
        SceneObject& object = (*it)->GetObject();
        object.SetParent(root, Keep::LocalPose);
        object.SetSiblingIndex(siblingIndex);
        (*it)->SetWidgetIndex(index++, total);
    }
    return counter + static_cast<int>(widgets.size());
}

// Plays the way from the last seen to the current score over the tiers it touches. The bars run
// one after another, each for a time in proportion to its weight, while the list and the marker
// move alongside them.
void ChallengeWidget::AnimateProgress() {
    const float score = AsFloat(_challengeInstance->CurrentScore);
    const float from = AsFloat(_challengeInstance->LastSeenScore);
    _animatingTiers.clear();
    float weights = 0;
    for (const Ref<DailyChallengeTierWidget>& widget : _tierWidgets) {
        // Leaves out tiers already passed and tiers not yet reached. With the bands 0-150, 150-300
        // and 300-800, going from 120 to 320 touches all three, and going from 160 to 280 only the
        // second.
        if (!widget || from >= widget->ScoreMax() || score < widget->ScoreMin()) continue;
        ChallengeWidgetAnimatingTier tier{widget};
        weights += tier.CalculateWeight(from, score);
        _animatingTiers.push_back(tier);
    }
    // Happens without any tier widgets, or when the last seen score already lies at or past the
    // end of the last band, such as 850 with bands up to 800. The return also guards the division
    // by the tier count and the front() call below.
    if (_animatingTiers.empty()) {
        EngineLog().Error(NoAffectedWidgetsError);
        return;
    }
    const float share = static_cast<float>(_animatingTiers.size()) / static_cast<float>(_tierWidgets.size());
    const float curve = _durationSelectionCurve.Evaluate(share);
    // More tiers touched moves the curve's input closer to 1. With 2 of 5 tiers the share is 0.4;
    // if the curve gives 0.5 there, limits of 1 and 3 make a total of 2.
    const float totalTime = _minDuration + (_maxDuration - _minDuration) * curve;
    // Tiers of no weight would divide by zero and put every tween's length at infinity.
    const float ratio = weights > 0 ? totalTime / weights : 0.0f;

    // Starts only the first tier; its completion starts the next with the same ratio, so the
    // durations add up to totalTime. Weights of 1 and 0.5 in a total of 3 give a ratio of 2 and
    // durations of 2 and 1.
    _animatingTiers.front()
        .AnimateTowardsScore(score, ratio, [this, ratio] { AnimateNextTierProgress(ratio); })
        .SetDelay(_animationDelay);

    // The scroll targets need up-to-date positions, so the layout is brought up to date before
    // they are used.
    Canvas::UpdateAll();
    const Ref<RectTransform> first = _animatingTiers.front().TierWidget->GetObject().GetComponent<RectTransform>();
    // Jumps to the first animated tier with no duration, so that the longer scroll below starts
    // from there and ends at the last one while the bars fill.
    if (first) _scrollSnapping->ScrollToElement(*first, 0);
    if (_animatingTiers.size() > 1) {
        const Ref<RectTransform> last = _animatingTiers.back().TierWidget->GetObject().GetComponent<RectTransform>();
        if (last) {
            _scrollSnapping->ScrollToElement(*last, totalTime, &_animationScrollCurve).SetDelay(_scrollStartDelay);
        }
    }
    // The last animated tier is the one whose band holds the current score, or the top tier when
    // the score lies beyond all bands, so the marker ends its way there.
    if (_meIndicator) {
        _animatingTiers.back()
            .TierWidget->AddPlayerIndicator(_meIndicator, score, totalTime)
            .SetDelay(_animationDelay + _playerMoveDelay)
            .SetEase(_playerMoveCurve)
            .SetLate();
    }
}

// Runs when the front tier's tween is done: it drops that tier and starts the following one,
// passing itself on until the list is empty. The first check covers a callback that arrives after
// a rebuild has cleared the list.
void ChallengeWidget::AnimateNextTierProgress(float weightToTimeRatio) {
    if (_animatingTiers.empty()) return;
    _animatingTiers.erase(_animatingTiers.begin());
    if (_animatingTiers.empty()) return;
    _animatingTiers.front().AnimateTowardsScore(
        AsFloat(_challengeInstance->CurrentScore), weightToTimeRatio,
        [this, weightToTimeRatio] { AnimateNextTierProgress(weightToTimeRatio); });
}

void ChallengeWidget::ShowMeIndicator(bool animating) {
    Canvas::UpdateAll();
    ShowMeIndicator(Challenges().GetDummyMePlayer(*_challengeInstance), animating);
}

void ChallengeWidget::ShowMeIndicator(const Shared<ChallengeMetaPlayer>& player, bool animating) {
    if (!player || _tierWidgets.empty()) return;
    // Before an animation the marker is put at the old score, and AnimateProgress then carries it
    // to the new one.
    const float score = animating ? AsFloat(_challengeInstance->LastSeenScore) : AsFloat(player->Score);
    // The last tier is the fallback, because a score at or above the end of the last band matches
    // none: with bands up to 800, a score of 900 still gets its marker there.
    Ref<DailyChallengeTierWidget> target = _tierWidgets.back();
    for (const Ref<DailyChallengeTierWidget>& widget : _tierWidgets) {
        if (widget && score >= widget->ScoreMin() && score < widget->ScoreMax()) {
            target = widget;
            break;
        }
    }
    const Shared<ChallengeUIData> ui = Challenges().GetChallengeUIData(_challengeInstance->ChallengeID);
    _meIndicator = target->CreatePlayerIndicator(
        player,
        [this](const Shared<ChallengeMetaPlayer>& shown, const Ref<SceneObject>& root) { ToggleTooltip(shown, root); },
        ui ? ui->AvatarDecorationSprite : std::string());
}

void ChallengeWidget::ToggleTooltip(const Shared<ChallengeMetaPlayer>& player, const Ref<SceneObject>& root) {
    if (_playerIndicatorTooltip) _playerIndicatorTooltip->ToggleToolTip(player, root);
}

void ChallengeWidget::HandleChallengeGroupUpdated(Shared<ChallengeGroup> group) {
    // Cancels a placement still waiting for its frame, so an older group can't be drawn after a
    // newer one. A null group only cancels.
    _processGroupRoutine.Stop();
    if (!group) return;
    _processGroupRoutine = StartRoutine(PlacePlayers(std::move(group)));
}

// The group is taken by value because the routine goes on after the caller has returned, where a
// reference could dangle. The tier widgets are read only after the wait, so the players land on
// the tiers present by then.
Routine ChallengeWidget::PlacePlayers(Shared<ChallengeGroup> group) {
    Canvas::UpdateAll();
    co_await Wait::EndOfFrame();
    ShowPlayerIndicators(group->Players);
}

void ChallengeWidget::ShowPlayerIndicators(const std::vector<Shared<ChallengeMetaPlayer>>& players) {
    std::vector<Shared<ChallengeMetaPlayer>> left;
    for (const Shared<ChallengeMetaPlayer>& player : players) {
        // The player's own marker comes from ShowMeIndicator, so it is left out here to avoid
        // showing it twice.
        if (player && !player->IsMe) left.push_back(player);
    }
    for (size_t i = 0; i < _tierWidgets.size(); ++i) {
        const Ref<DailyChallengeTierWidget>& widget = _tierWidgets[i];
        if (!widget) continue;
        const bool last = i + 1 == _tierWidgets.size();
        std::vector<Shared<ChallengeMetaPlayer>> taken;
        // The predicate both hands a player to this tier and removes them from the rest, so nobody
        // appears on two tiers. It runs once for each element, which keeps the push_back from
        // adding duplicates. The last tier takes whoever is left, including scores beyond its
        // band.
        std::erase_if(left, [&](const Shared<ChallengeMetaPlayer>& player) {
            const float score = AsFloat(player->Score);
            const bool inBand = (score >= widget->ScoreMin() && score < widget->ScoreMax()) || last;
            if (inBand) taken.push_back(player);
            return inBand;
        });
        widget->CreatePlayerIndicators(taken, [this](const Shared<ChallengeMetaPlayer>& shown,
                                                     const Ref<SceneObject>& root) { ToggleTooltip(shown, root); });
    }
}

void ChallengeWidget::HandleClaimRewardClicked(int index) {
    if (!_challengeInstance) return;
    // The index counts within the stage, the position within all tiers: index 1 with an offset of
    // 5 is position 6. Out-of-range positions and empty tiers end the claim before anything is
    // paid.
    const int position = index + _challengeInstance->GetIndexOffset();
    if (position < 0 || position >= static_cast<int>(_challengeInstance->RewardTiers.size())) return;
    const Shared<RewardTierData> tier = _challengeInstance->RewardTiers[static_cast<size_t>(position)];
    if (!tier) return;
    ChallengeManager& challenges = Challenges();
    challenges.TestForOptionalMultiplier(*tier);
    const DetailedRewardOrigin origin = ChallengeManager::GetDetailedOrigin(*_challengeInstance, position);
    RewardsManager& rewards = AppManagers::Rewards();
    RewardList claimed = rewards.GetClaimableRewardsForTier(*tier, -1);
    Shared<RewardItemData> eventItem;
    for (const Shared<RewardItemData>& reward : claimed) {
        if (!reward) continue;
        // Remembered so that the multiplier badge can be shown from the flying reward's callback
        // below.
        if (reward->Type == RewardType::EventItem) eventItem = reward;
        reward->Claimed = true;
    }
    const DerivedRewardResponse response = rewards.GiveAndCalculateDerivedRewardsFrom(claimed, origin, true, true);
    const Ref<DailyChallengeTierWidget> widget = index >= 0 && index < static_cast<int>(_tierWidgets.size())
                                                     ? _tierWidgets[static_cast<size_t>(index)]
                                                     : nullptr;
    // The rewards fly from the tier's own spot. When there is no widget for the index, or it has
    // no such spot, they start from the card itself.
    Ref<Transform> from =
        widget ? Ref<Transform>(widget->GetRewardRootForFlyingSprite(claimed.empty() ? nullptr : claimed.front()))
               : Ref<Transform>(&GetTransform());
    if (!from) from = Ref<Transform>(&GetTransform());
    if (eventItem) {
        // The reward is captured by value, so it is still alive when the callback runs after this
        // method has returned.
        response.TryShowAsFlying(from, {this, [this, eventItem] { TryShowMultiplier(eventItem); }});
    } else {
        response.TryShowAsFlying(from);
    }
    challenges.MarkTierAsClaimed(_challengeInstance, tier, position, false, _challengeInstance->LastSeenGroupId);
    // The tier's rewards and its claim land as one: written apart, a kill between them paid the tier again.
    AppManagers::Profiles().WriteAllTogether();
    // Checked after the tier is marked, so this claim already counts. Claims that leave something
    // open on the stage don't rebuild the card.
    if (_challengeInstance->IsStagedChallenge() && !_challengeInstance->HasUnclaimedReward()) RebuildUI();
}

bool ChallengeWidget::HasEliteTemplates() const {
    // All five must be present, as RefreshUI creates them without further checks. The join
    // reminder isn't among them because RefreshUI tests it separately.
    return _eliteTierWidgetPrefab && _eliteHeaderWidgetPrefab && _eliteExpanderWidgetPrefab &&
           _eliteDescriptionWidgetPrefab && _eliteDividerWidgetPrefab;
}

void ChallengeWidget::OnEnterEliteTiers() {
    // The expander exists only on a card built while the player wasn't participating; on others
    // the elite tiers are already in the list.
    if (!_eliteExpanderWidget || !_challengeInstance) return;
    const std::vector<Shared<ClaimableEliteEntry>> eliteEntries = _eliteEntries->GetEntries();
    for (size_t i = 0; i < eliteEntries.size(); ++i) {
        _eliteTierWidgets.push_back(NewEliteTierWidget(eliteEntries[i], static_cast<int>(i)));
    }
    // The description field holds one: a second one would stay on the card after every rebuild, as nothing could
    // destroy it.
    if (!_eliteDescriptionWidget) {
        _eliteDescriptionWidget = Instantiate(*_eliteDescriptionWidgetPrefab, {.Parent = _contentRoot});
    }
    const Ref<Transform>& content = _eliteExpanderWidget->Root();
    const int total = static_cast<int>(eliteEntries.size() + _challengeInstance->RewardTiers.size());
    // Numbering goes on after the header, which holds 0: the description takes 1 and the tiers
    // follow from 2. Both are moved out of the content root into the expander before it opens.
    const int counter = AddWidgetToList(content, _eliteDescriptionWidget, 1, -1);
    AddWidgetsToList(content, _eliteTierWidgets, counter, total, -1);
    _eliteExpanderWidget->Expand();
}

void ChallengeWidget::TryShowActiveMultiplier() {
    if (!_eventMultiplierDisplay) return;
    Shared<RewardItemData> reward;
    const EventItemHandler* handler = _challengeInstance->TryGetEventRewardItem(reward) && reward
                                          ? AppManagers::Rewards().TryGetEventItemHandler(reward->ID)
                                          : nullptr;
    // Without an event reward, or without a handler for it, the multiplier counts as 1, and the
    // animation object is hidden like for any value below 2.
    const int multiplier = handler != nullptr ? handler->GetEventMultiplierValue(*_challengeInstance) : 1;
    const bool active = multiplier >= 2;
    if (_eventMultiplierAnimation) _eventMultiplierAnimation->GetObject().SetActive(active);
    if (!active) return;
    // Only a claim sets the badge's number otherwise, so a card opened later would show the template's placeholder
    // in place of the active multiplier, such as x2 for a x3.
    _eventMultiplierDisplay->SetMultiplier(multiplier);
    // Puts the badge straight at the place where the move in TryShowMultiplier ends, since an
    // already active multiplier appears without that animation.
    if (_multiplierAnimTarget && _multiplierPlacement) {
        _multiplierAnimTarget->SetPosition(_multiplierPlacement->Position());
        _multiplierAnimTarget->SetLocalScale(_multiplierPlacement->LocalScale());
    }
    // The effects belong to a fresh claim, where TryShowMultiplier turns them on.
    if (_effectGroup) _effectGroup->SetActive(false);
}

// Shows the badge for an event item just claimed: it starts at its local origin in full size,
// waits there for the move delay and then travels to its resting place. A multiplier of 1 or less
// hides it instead.
void ChallengeWidget::TryShowMultiplier(const Shared<RewardItemData>& reward) {
    if (!_eventMultiplierDisplay || !reward) return;
    const EventItemHandler* handler = AppManagers::Rewards().TryGetEventItemHandler(reward->ID);
    const int multiplier = handler != nullptr ? handler->GetEventMultiplierValue(*reward) : 1;
    if (multiplier <= 1) {
        if (_eventMultiplierAnimation) _eventMultiplierAnimation->GetObject().SetActive(false);
        return;
    }
    if (_eventMultiplierAnimation) _eventMultiplierAnimation->GetObject().SetActive(true);
    _eventMultiplierDisplay->SetMultiplier(multiplier);
    // A move left over from an earlier claim has to stop before the reset below, or it would go on
    // changing the position that was just set.
    _multiplierSequence.Kill();
    if (_multiplierAnimTarget) {
        _multiplierAnimTarget->SetLocalPosition(Vector3(0));
        _multiplierAnimTarget->SetLocalScale(Vector3(1));
    }
    if (_effectGroup) _effectGroup->SetActive(true);
    if (_eventMultiplierAnimation) _eventMultiplierAnimation->Play();
    // Without a target or a resting place there is nothing to move, so the badge just plays its
    // animation.
    if (!_multiplierAnimTarget || !_multiplierPlacement) return;
    _multiplierSequence = TweenSequence::Start(this);
    _multiplierSequence.AppendInterval(_moveDelay)
        .Append(Tweens::Move(_multiplierAnimTarget, _multiplierPlacement->Position(), _moveDuration)
                    .SetEase(_multiplierMoveCurve));
    _multiplierSequence.SetUnscaled();
}

void ChallengeWidget::RefreshAccess() {
    // The access state is asked for again instead of being kept, since a stage skip can change it.
    // Unlike RebuildUI, this sets the whole cost area up anew.
    _challengeCostWidget->Initialize(_challengeInstance, Challenges().GetAccessState(_challengeInstance.Get()),
                                     _accessEnabled);
    HandleStageUpdate();
}

void ChallengeWidget::HandleStageUpdate() {
    if (!_challengeInstance) return;
    // RefreshUI only reads the controllers, so the stage's entries have to be renewed first. The
    // elite entries remain those from DisplayChallenge.
    BuildNormalEntries();
    // Passing false shows the final state and lets the list scroll to the next claimable tier.
    RefreshUI(false);
}

// Runs after the last reward of a reward view was shown and after a stage's last claim. The layout
// is rebuilt at the end, once the new tiers are in place, so the card doesn't keep the sizes of
// the old ones.
void ChallengeWidget::RebuildUI() {
    if (!_challengeInstance) return;
    _challengeCostWidget->UpdateVisuals(Challenges().GetAccessState(_challengeInstance.Get()));
    HandleStageUpdate();
    Layout::RebuildNow(*_root);
}

void ChallengeWidget::OnSkipStage() {
    RefreshAccess();
}

}  // namespace Brantel::Vovezur
