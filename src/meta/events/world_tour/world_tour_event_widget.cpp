/*
 * Turns one challenge instance into a single EventState and shows the card that belongs to it.
 * Refresh is the main path: SettleState runs EvaluateState until the result holds, the result goes
 * into _state, and UpdateVisuals hides the parts that depend on the state before showing those of
 * the new one. The button, score and notification helpers read _state rather than working it out
 * again, so it has to be stored before they run. Manager events and the stage countdown lead back
 * into this path after Initialize has subscribed to them, and OnDestroyed unsubscribes. The colour
 * receiver stands apart and paints the card from the challenge's schema.
 */
#include "meta/events/world_tour/world_tour_event_widget.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "json/field_flag_attributes.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/challenge_requirements.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/challenges/screens/common/challenge_group_icon_widget.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/challenges/screens/schemas/challenge_color_data.h"
#include "meta/challenges/screens/schemas/challenge_widget_color_schema.h"
#include "meta/challenges/screens/travel/challenge_travel_widgets.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/shop_manager.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/modes/game_mode_data.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/info_popup.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/colors/shared_color_receivers.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

// The names follow the enum's values from 0 to 10. StateVisualsMap describes its state as a
// string, so a new state has to be named here as well as in the enum.
DESCRIBE_ENUM(EventState, Locked, InProgress, Completed, Elite, Ended, TimeGated, RefreshNeed, Upcoming, Unrevealed,
              ShowingDescription, AccessGated);

DESCRIBE(StateVisualsMap) {
    FIELD(State, "state", kEnumAsString);
    FIELD(StateVisualsRoot, "root");
}

DESCRIBE(WorldTourWidgetColorReceiver) {
    FIELD(_scoreTypeBg, OptionalReference());
    FIELD(_rewardsInfoBg, OptionalReference());
    FIELD(_stateBackgrounds);
    FIELD(_lockedOverlay, OptionalReference());
    FIELD(_lockedInfoBg, OptionalReference());
    FIELD(_stripedBackgroundColorReceiver, OptionalReference());
    FIELD(_timerColorReceiver, OptionalReference());
    FIELD(_groupIconColorReceiver, OptionalReference());
    FIELD(_secondaryHeadline, OptionalReference());
}

// The references marked optional here are tested before use, directly or through SetActive.
// Others, such as _subTitleText, _statsTitleText and _scoreText, are dereferenced untested and so
// must be assigned in the widget's data.
DESCRIBE(WorldTourEventWidget) {
    FIELD(_colorReceiver);
    FIELD(_commonVisualsRoot);
    FIELD(_stateVisuals);
    FIELD(_breadcrumbNodes);
    FIELD(_subTitleText);
    FIELD(_buttonsGroupRoot);
    FIELD(_decorationImageLoader, OptionalReference());
    FIELD(_decorationRoot, OptionalReference());
    FIELD(_unrevealedRootButton);
    FIELD(_whiteoutImage);
    FIELD(_unlockText);
    FIELD(_unlockValueText);
    FIELD(_offersButton);
    FIELD(_stageTimeGatedText);
    FIELD(_stageAccessGatedText);
    FIELD(_stageAccessLevelRequiredText);
    FIELD(_rewardWidgets);
    FIELD(_tierCountText);
    FIELD(_regularRewardsContainer);
    FIELD(_finalRewardContainer);
    FIELD(_finalRewardWidget);
    FIELD(_finalRewardText);
    FIELD(_introDescriptionText);
    FIELD(_statsTableRoot);
    FIELD(_statsTitleText);
    FIELD(_scoreText);
    FIELD(_stageGatedTimer);
    FIELD(_viewButton);
    FIELD(_viewSingleOptionVisuals, OptionalReference());
    FIELD(_viewMultipleOptionVisuals, OptionalReference());
    FIELD(_claimButton);
    FIELD(_joinButton);
    FIELD(_travelWidget);
    FIELD(_groupIconWidget, OptionalReference());
    METHOD(HandleOnClickMissions);
    METHOD(HandleOnClickOffers);
    METHOD(HandleOnClickView);
    METHOD(HandleOnClickInfo);
    METHOD(HandleOnClickUnrevealed);
}

namespace {

DateTime Now() {
    return AppCore::Time().UTCTime();
}

// Does nothing for an empty reference, which lets callers switch optional roots without a test of
// their own.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

/// Whether it, or a related challenge down the chain, still holds a reward that needs no advert.
bool HasUnclaimedNonAdReward(ChallengeManager& challenges, const ChallengeInstanceData& instance) {
    // The walk starts at the instance itself, so the 16 steps cover it and at most 15 related
    // challenges. A null lookup ends the walk early, and running out of steps counts as no reward
    // found.
    const ChallengeInstanceData* current = &instance;
    // A chain of related challenges ends; a loop in the data must not hang the list.
    for (int depth = 0; current != nullptr && depth < 16; ++depth) {
        if (current->HasNonAdsUnclaimedReward()) return true;
        if (current->RelatedChallenge.empty()) break;
        const Shared<ChallengeInstanceData> related = challenges.GetChallenge(current->RelatedChallenge);
        current = related.Get();
    }
    return false;
}

// Answers false as soon as a piece is lacking: the game data, the mode's entry, the profile or its
// tutorial model. The introduction is therefore pending only when it is known to be uncompleted.
// Find gives a pointer to a shared pointer, hence the two tests on the entry.
bool IntroductionPending(const ChallengeInstanceData& instance) {
    const GameDataManager& gameData = GameDataManager::Instance();
    if (!gameData.HasDataObject() || !gameData.GameModes()) return false;
    const Shared<GameModeEntry>* entry = gameData.GameModes()->GameModeEntries.Find(instance.GameMode);
    if (entry == nullptr || !*entry) return false;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Tutorial && !profile->Tutorial->IsTutorialSetCompleted((*entry)->IntroductionTutorialID);
}

}  // namespace

// The colours.

void WorldTourWidgetColorReceiver::OnApplySchema(const ChallengeWidgetColorSchema& schema) {
    // The group icon has no colours of its own in the schema and shares the timer's. The last call
    // passes the event-list colours on to ApplyColorData, so painting from a schema and painting
    // from event-list data end in the same code.
    ApplyReceiverData(_timerColorReceiver, schema.TimerColorData);
    ApplyReceiverData(_groupIconColorReceiver, schema.TimerColorData);
    ApplyColor(Ref<Graphic>(_secondaryHeadline), schema.SecondaryText);
    ApplyColorData(schema.EventListColorData);
}

void WorldTourWidgetColorReceiver::ApplyColorData(const ColorData& data) {
    UIElementColorReceiver::ApplyColorData(data);
    // The pointer form of dynamic_cast gives null for another kind of colour data, which then gets
    // only what the base class applies. The state backgrounds below take the same colour as the
    // rewards background.
    const auto* colors = dynamic_cast<const ChallengeEventWidgetColorData*>(&data);
    if (colors == nullptr) return;
    ApplyColor(Ref<Graphic>(_scoreTypeBg), colors->ScoreTypeBg);
    ApplyColor(Ref<Graphic>(_rewardsInfoBg), colors->RewardsInfoBg);
    ApplyColors(_stateBackgrounds, colors->RewardsInfoBg);
    ApplyColor(Ref<Graphic>(_lockedOverlay), colors->LockedOverlay);
    ApplyColor(Ref<Graphic>(_lockedInfoBg), colors->LockedInfoBg);
    ApplyReceiverData(Ref<ElementColorReceiver>(_stripedBackgroundColorReceiver), colors->WidgetBgColorData);
}

// The state.

EventState WorldTourEventWidget::EvaluateState(ChallengeManager& challenges,
                                               const Shared<ChallengeInstanceData>& instance,
                                               const ChallengeUIData* ui) {
    // The tests run from top to bottom and the first match wins, so their order is the priority. A
    // challenge that is both upcoming and short of its access requirements is Upcoming, and one
    // with a gated stage and an unclaimed elite reward is Elite. The instance must not be null; ui
    // may be, and then ShowingDescription is not reached.
    const ChallengeInstanceData& challenge = *instance;
    const DateTime now = Now();
    if (challenge.IsUpcoming) return EventState::Upcoming;
    if (!challenge.AccessRequirementsMet()) return EventState::Locked;
    if (challenge.ShowUnrevealedState() && !challenges.HasBeenRevealed(challenge)) return EventState::Unrevealed;
    const EliteChallengeStatus elite = challenges.GetEliteChallengeStatus(challenge);
    if (elite == EliteChallengeStatus::Eligible || challenge.HasUnclaimedEliteReward()) return EventState::Elite;
    // A challenge counts as completed only together with the one it points to. With no related id,
    // or when the lookup gives null, that half of the condition is taken as met, so a dangling id
    // does not hold the card back.
    bool relatedDone = true;
    if (!challenge.RelatedChallenge.empty()) {
        const Shared<ChallengeInstanceData> related = challenges.GetChallenge(challenge.RelatedChallenge);
        relatedDone = !related || challenges.IsCompleteAndClaimed(*related);
    }
    if (challenges.IsCompleteAndClaimed(challenge) && relatedDone) return EventState::Completed;
    const bool running = challenges.IsRunning(challenge);
    // Ended is reserved for a challenge that has stopped with a reward still to collect that needs
    // no advert. One that has stopped with no such reward goes on to the gate tests below.
    if (!running && HasUnclaimedNonAdReward(challenges, challenge)) return EventState::Ended;
    if (challenges.GetAccessState(&challenge) != AccessState::Gated) {
        if (ui != nullptr && !ui->IntroDescriptionTextKey.empty() && IntroductionPending(challenge)) {
            return EventState::ShowingDescription;
        }
        // The whole "or" is the condition here. Elite results only when the elite challenge is
        // joined and no reward is unclaimed; a joined one with a reward waiting is still
        // InProgress.
        return challenge.HasUnclaimedReward() || elite != EliteChallengeStatus::Joined ? EventState::InProgress
                                                                                       : EventState::Elite;
    }
    // From here the next stage is gated. Access is tested before time, so a stage held back by
    // both shows AccessGated, and the countdown appears only once access is there.
    if (!challenge.GetNextGroupAccess()) return EventState::AccessGated;
    if (challenge.GetNextGroupRemainingTime(now) > TimeSpan::Zero()) return EventState::TimeGated;
    // Neither gate holds any more, so evaluating has a side effect: it tries to move the challenge
    // to its next stage. RefreshNeed tells the caller that this answer is out of date and has to
    // be worked out again.
    challenges.TryIncreaseChallengeGroup(instance);
    return EventState::RefreshNeed;
}

EventState WorldTourEventWidget::SettleState(const std::function<EventState()>& evaluate,
                                             const std::function<int()>& stage) {
    EventState state = EventState::RefreshNeed;
    while (state == EventState::RefreshNeed) {
        const int before = stage();
        state = evaluate();
        // The loop goes round again only if the stage has moved. If before is 2 and the evaluation
        // moves the stage to 3, the state stays RefreshNeed and is evaluated anew; if that second
        // pass leaves it at 3, the state becomes InProgress and the loop ends.
        if (state == EventState::RefreshNeed && stage() == before) state = EventState::InProgress;
    }
    return state;
}

// The widget.

void WorldTourEventWidget::Initialize(Shared<ChallengeInstanceData> instance) {
    // The manager and the instance are set first because the lookups and the refresh below go
    // through them. The first refresh runs before the handlers are added, so events raised by that
    // evaluation do not reach this widget's own handlers.
    _challenges = &AppManagers::Challenges();
    _instance = std::move(instance);
    _uiData = _challenges->GetChallengeUIData(_instance->ChallengeID);
    if (_uiData) _colorReceiver->ApplySchema(_uiData->HeaderColorSchema);
    UpdateIcon();
    DoFullRefresh();
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, [this] { DoFullRefresh(); });
    _challenges->OnEliteChallengeJoined.Add(this, [this](const Shared<ChallengeInstanceData>& joined) {
        if (joined == _instance) Refresh(_instance->ChallengeID);
    });
    _challenges->OnChallengeUpdated.Add(this, &WorldTourEventWidget::OnChallengeUpdated);
    _challenges->OnUpdateChallengeNotifications.Add(this, [this] {
        UpdateNotifications();
        UpdateButtonGroup();
    });
    _challenges->OnChallengeGroupUpdated.Add(this, [this](const Shared<ChallengeInstanceData>& updated) {
        if (updated != _instance) return;
        _state = EvaluateState(*_challenges, _instance, _uiData.Get());
        UpdateVisuals();
    });
    // A time-gated stage opens when its countdown runs out, not at the next outside change.
    if (_stageGatedTimer) _stageGatedTimer->OnTimeExpired.Add(this, [this] { Refresh({}); });
}

// Has to come after Initialize, which loads _uiData; before that it returns without touching the
// icon.
void WorldTourEventWidget::SetupGroupIcons(Ref<Transform> tooltipContainer) {
    if (!_uiData || !_groupIconWidget) return;
    _groupIconWidget->Init(_uiData->InfoPopupItems,
                           tooltipContainer ? Ref<SceneObject>(&tooltipContainer->GetObject()) : Ref<SceneObject>());
}

// Refresh goes first because UpdateNotifications decides by _state whether the challenge counts as
// seen. On a new widget _state is still Locked, and the other order would skip that step.
void WorldTourEventWidget::DoFullRefresh() {
    if (!_instance) return;
    Refresh(_instance->ChallengeID);
    UpdateNotifications();
}

void WorldTourEventWidget::OnChallengeUpdated(const ChallengeUpdateData& update) {
    Refresh(update.ChallengeID);
}

void WorldTourEventWidget::Refresh(std::string_view challengeId) {
    if (!_instance || !_challenges) return;
    if (!challengeId.empty() && !Strings::EqualsIgnoreCase(challengeId, _instance->ChallengeID)) return;
    const EventState state = SettleState([this] { return EvaluateState(*_challenges, _instance, _uiData.Get()); },
                                         [this] { return _instance->LastSeenGroupId; });
    // Stored after settling, so the settled result replaces anything that a handler may have
    // written to _state while the evaluation was running.
    _state = state;
    UpdateVisuals();
}

void WorldTourEventWidget::UpdateVisuals() {
    UpdateTitle();
    UpdateSubtitle();
    UpdateTimer();
    UpdateDecoration();
    SetActive(_commonVisualsRoot, true);
    // Hiding and showing are two separate passes, so the order of the list does not matter. A root
    // listed under both InProgress and ShowingDescription stays on in either state, where a single
    // pass could switch it on for one entry and off again for the next.
    for (const StateVisualsMap& visuals : _stateVisuals) {
        SetActive(visuals.StateVisualsRoot, false);
    }
    // The score and the rewards are put away too: only some states show them, and a widget that moves to one of the
    // others, as a challenge does when its stage is gated, would go on showing the score and rewards of before.
    SetActive(_statsTableRoot, false);
    SetActive(_regularRewardsContainer, false);
    SetActive(_finalRewardContainer, false);
    switch (_state) {
        case EventState::Locked:
            ShowLockedView();
            break;
        case EventState::InProgress:
            UpdateScore();
            UpdateRewards();
            UpdateButtonGroup();
            break;
        case EventState::Completed:
        case EventState::Elite:
        case EventState::Ended:
            UpdateScore();
            UpdateButtonGroup();
            break;
        case EventState::TimeGated:
            ShowTimeGatedView();
            break;
        case EventState::Unrevealed:
            // Clears what a flash that was cut short may have left, so that no white covers the
            // unrevealed side.
            _whiteoutImage->SetColor(kTransparentWhiteout);
            break;
        case EventState::ShowingDescription:
            UpdateScore();
            UpdateRewards();
            UpdateButtonGroup();
            if (_uiData) _introDescriptionText->SetText(Translate(_uiData->IntroDescriptionTextKey));
            break;
        case EventState::AccessGated:
            ShowAccessGatedView();
            break;
        case EventState::RefreshNeed:
        case EventState::Upcoming:
            break;
    }
    for (const StateVisualsMap& visuals : _stateVisuals) {
        if (visuals.State == _state) SetActive(visuals.StateVisualsRoot, true);
    }
}

// The challenge's own subtitle key wins over the city. Without one the target city's name is used,
// then the featured or built-in city's, and with no city the label is emptied so that it does not
// keep an earlier text.
void WorldTourEventWidget::UpdateSubtitle() {
    if (_uiData && !_uiData->HeaderSubTitleKey.empty()) {
        _subTitleText->SetText(
            Translate(LocalizationHelper::GetChallengeKey(_instance->CurrentSetEntryID, _uiData->HeaderSubTitleKey)));
        return;
    }
    CitiesManager& cities = AppManagers::Cities();
    const Shared<CityEntry> city = cities.GetCity(_instance->TargetCity);
    const Shared<CityEntry> shown = city ? city : cities.GetFeaturedOrBuiltInCity();
    _subTitleText->SetText(shown ? LocalizationHelper::GetCityName(*shown) : std::string());
}

// The countdown is started only while the challenge runs; otherwise its object is hidden and the
// end date is not passed on.
void WorldTourEventWidget::UpdateTimer() {
    if (!_timer) return;
    const bool running = _challenges->IsRunning(*_instance);
    _timer->GetObject().SetActive(running);
    if (running) _timer->Init(_instance->EndDate);
}

void WorldTourEventWidget::UpdateDecoration() {
    const bool hasDecoration = _uiData && !_uiData->WidgetDecorationSprite.empty();
    SetActive(_decorationRoot, hasDecoration);
    if (hasDecoration && _decorationImageLoader) _decorationImageLoader->Request(_uiData->WidgetDecorationSprite);
}

void WorldTourEventWidget::UpdateScore() {
    SetActive(_statsTableRoot, true);
    // Summed scores are titled as a total, and any other success behaviour as a high score. The
    // number shown is CurrentScore in both cases.
    const bool sum = _instance->SuccessBehaviour == ChallengeSuccessBehaviour::Sum;
    _statsTitleText->SetText(Translate(sum ? "ui.challenge.totalScore" : "ui.run.highScore"));
    _scoreText->SetText(AppManagers::Localization().FormatNumber(_instance->CurrentScore));
}

void WorldTourEventWidget::UpdateRewards() {
    const std::vector<Shared<RewardTierData>> tiers = _instance->GetCurrentRewards();
    const int count = static_cast<int>(tiers.size());
    // A stage without tiers has none to show, and an index from the tiers' flags is held to the list: either would
    // otherwise read past the tiers and end the widget's refresh.
    if (count == 0) return;
    const std::vector<int> exclusive = _instance->GetUnclaimedExclusiveTierIndex();
    int tier = 0;
    // The last unclaimed exclusive tier comes first, then the first locked index reported, then
    // the last tier. With four tiers, exclusive indexes 0 and 1 pick tier 1 and show "2/4"; with
    // none and a locked index of 2 it is "3/4"; with a negative locked index it is "4/4".
    if (!exclusive.empty()) {
        tier = exclusive.back();
    } else {
        const int locked = _instance->GetLockedTierIndex();
        tier = locked >= 0 ? locked : count - 1;
    }
    tier = std::clamp(tier, 0, count - 1);
    const RewardsManager& rewards = AppManagers::Rewards();
    const Shared<RewardTierData>& data = tiers[static_cast<size_t>(tier)];
    // The large final reward replaces the regular row only for the last tier of the last stage of
    // a staged challenge, and shows just the first reward of that tier. If one condition fails,
    // the regular row is used.
    if (_instance->IsStagedChallenge() && _instance->IsLastStage() && tier + 1 == count && data &&
        !data->Rewards.empty()) {
        SetActive(_finalRewardContainer, true);
        const Shared<RewardItemData> reward = rewards.GetAvailableReward(*data->Rewards.front());
        _finalRewardWidget->SetData(reward);
        _finalRewardText->SetText(reward ? LocalizationHelper::GetRewardName(*reward, false) : std::string());
        return;
    }
    SetActive(_regularRewardsContainer, true);
    _tierCountText->SetText(fmt::format("{}/{}", tier + 1, count));
    // Runs over the widgets, not the rewards. With three widgets and two rewards the third is
    // hidden; with five rewards only the first three are shown. A null tier hides them all.
    for (size_t i = 0; i < _rewardWidgets.size(); ++i) {
        const Ref<ModularRewardWidget>& widget = _rewardWidgets[i];
        if (!widget) continue;
        const bool shown = data && i < data->Rewards.size() && data->Rewards[i];
        widget->GetObject().SetActive(shown);
        if (shown) widget->SetData(rewards.GetAvailableReward(*data->Rewards[i]));
    }
}

// Also called when only notifications change, so it works from the stored _state without
// evaluating again. Of the join, claim and view buttons it leaves exactly one active, while the
// travel widget is decided separately and can stand beside claim or view.
void WorldTourEventWidget::UpdateButtonGroup() {
    if (_state == EventState::Locked) {
        SetActive(_buttonsGroupRoot, false);
        return;
    }
    SetActive(_buttonsGroupRoot, true);
    // An elite challenge that can be joined takes over the group: joining is the only action
    // offered, and travel is hidden even while the challenge runs.
    if (_challenges->GetEliteChallengeStatus(*_instance) == EliteChallengeStatus::Eligible) {
        SetActive(_joinButton, true);
        SetActive(_claimButton, false);
        SetActive(_viewButton, false);
        _travelWidget->GetObject().SetActive(false);
        return;
    }
    const bool running = _challenges->IsRunning(*_instance);
    const bool travel = !_instance->Default && _state != EventState::Ended && running;
    bool relatedExclusive = false;
    // Exclusive rewards left on the related challenge bring up the claim button here too, so they
    // can be reached from this card. An elite reward does so only once this challenge has stopped
    // running.
    if (!_instance->RelatedChallenge.empty()) {
        const Shared<ChallengeInstanceData> related = _challenges->GetChallenge(_instance->RelatedChallenge);
        relatedExclusive = related && _challenges->HasUnclaimedExclusiveRewards(*related);
    }
    if (_challenges->HasUnclaimedExclusiveRewards(*_instance) || relatedExclusive ||
        (!running && _instance->HasUnclaimedEliteReward())) {
        SetActive(_claimButton, true);
        SetActive(_viewButton, false);
        SetActive(_joinButton, false);
    } else {
        SetActive(_viewButton, true);
        SetActive(_joinButton, false);
        SetActive(_claimButton, false);
        // The view button has one look for standing beside the travel widget and another for
        // standing alone, so the two follow the travel flag in opposite ways.
        SetActive(_viewMultipleOptionVisuals, travel);
        SetActive(_viewSingleOptionVisuals, !travel);
    }
    _travelWidget->GetObject().SetActive(travel);
    if (travel) {
        _travelWidget->Initialize(_instance, false, ViewConfigIds::UiWorldTourView);
        _travelWidget->UpdateVisuals(_challenges->GetAccessState(_instance.Get()));
    }
}

// Populate has to run before the multiplier is read. A challenge without requirements gives 0. The
// stage is a zero-based index, like LastSeenGroupId.
int WorldTourEventWidget::RequiredMultiplierForStage(int stage) const {
    const Shared<ChallengeRequirements>& requirements = _instance->Requirements;
    if (!requirements) return 0;
    requirements->Populate();
    return requirements->GetRequiredMultiplier(stage);
}

void WorldTourEventWidget::ShowLockedView() {
    SetActive(_buttonsGroupRoot, false);
    SetActive(_statsTableRoot, false);
    // A locked challenge is held back at its present stage, so that stage's multiplier is shown;
    // the access-gated view asks for the next one instead.
    const int multiplier = RequiredMultiplierForStage(_instance->LastSeenGroupId);
    _unlockText->SetText(
        AppManagers::Localization().FormatString("ui.challenge.access_locked", multiplier, GetLocalizedTitle()));
    _unlockValueText->SetText(std::to_string(multiplier));
    // The bundle with the score multiplier, while a promotion sells it.
    SetActive(_offersButton, AppManagers::Shop().GetActiveMultiplierPromotion() != nullptr);
}

void WorldTourEventWidget::ShowAccessGatedView() {
    UpdateButtonGroup();
    // Stages count from zero but are shown from one. With LastSeenGroupId at 1, the multiplier is
    // that of index 2, and the text names it as stage 3, which is why one line adds 1 and the
    // other adds 2.
    const int multiplier = RequiredMultiplierForStage(_instance->LastSeenGroupId + 1);
    _stageAccessLevelRequiredText->SetText(std::to_string(multiplier));
    _stageAccessGatedText->SetText(AppManagers::Localization().FormatString("ui.challenge.stage_locked", multiplier,
                                                                            _instance->LastSeenGroupId + 2));
}

void WorldTourEventWidget::ShowTimeGatedView() {
    UpdateScore();
    UpdateButtonGroup();
    // With LastSeenGroupId at 0 and a highest group of 3, the text receives 2 and 4: the stage
    // being waited for and the number of stages.
    _stageTimeGatedText->SetText(AppManagers::Localization().FormatString(
        "ui.challengeCity.stage_ready", _instance->LastSeenGroupId + 2, _instance->GetHighestGroupId() + 1));
    // The timer takes an end time, not a duration. The same moment is used to ask for the
    // remaining time and to add it back, so the end does not shift between two clock reads. When
    // it expires, the handler added in Initialize refreshes the card.
    const DateTime now = Now();
    _stageGatedTimer->Init(now + _instance->GetNextGroupRemainingTime(now));
}

void WorldTourEventWidget::UpdateNotifications() {
    if (!_instance) return;
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    // In these three states the challenge is not yet open to the player, so it is neither marked
    // as seen nor stripped of its new-access notification.
    if (_state != EventState::Locked && _state != EventState::Upcoming && _state != EventState::Unrevealed) {
        // Every refresh comes here: only a change is saved or broadcast.
        const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
        if (profile && profile->Challenge && !_instance->MarkAsSeen) profile->Challenge->MarkAsSeen(*_instance, true);
        const std::string access = InGameNotificationsHelper::NewChallengeAccessNotification(_instance->ChallengeID);
        if (notifications.GetNotification(access, UINotificationType::Generic)) {
            notifications.RemoveNotification(access, UINotificationType::Generic);
        }
    }
    // A city tour's later stage keeps its badges under the challenge it came from.
    std::string path = InGameNotificationsHelper::ChallengeActionPath(_instance->ChallengeID);
    // The related path is used only when the challenge's own has no notifications. Nodes are given
    // the path and checked again on each call, so their badges follow when the choice changes.
    if (!notifications.HasNotifications(path) && !_instance->RelatedChallenge.empty()) {
        path = InGameNotificationsHelper::ChallengeActionPath(_instance->RelatedChallenge);
    }
    for (const Ref<BreadcrumbNotificationNode>& node : _breadcrumbNodes) {
        if (!node) continue;
        node->SetPath(path);
        node->CheckForNotifications();
    }
}

void WorldTourEventWidget::HandleOnClickMissions() {
    GameShortcut::Open(ShortcutLocation::Missions);
}

void WorldTourEventWidget::HandleOnClickOffers() {
    // The promotion is fetched again at the tap, because it may have ended since the button was
    // shown; in that case nothing opens.
    const Shared<ScheduledPromotionData> promotion = AppManagers::Shop().GetActiveMultiplierPromotion();
    if (promotion) PromotionsHelper::PerformOpenPopupAction(promotion, nullptr, false, false);
}

void WorldTourEventWidget::HandleOnClickView() {
    if (_instance) GameShortcut::Open(ShortcutLocation::ChallengePopup, _instance->ChallengeID);
}

void WorldTourEventWidget::HandleOnClickInfo() {
    if (!_instance) return;
    InfoPopupData data;
    data.TitleTextKey = HowToPlayKey;
    data.TitleImageId = ChallengeUIHelper::GetHeaderIconId(*_instance);
    if (_uiData) {
        // The popup holds its items by value, so they are copied out of the shared pointers and
        // null entries are left out. Without UI data the popup still opens, with only its title
        // and image.
        std::vector<InfoPopupItemData> items;
        for (const Shared<InfoPopupItemData>& item : _uiData->InfoPopupItems) {
            if (item) items.push_back(*item);
        }
        data.Items = std::move(items);
    }
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiInfoStandardPopupView,
                                                  MakeShared<InfoPopupStateInfo>(std::move(data)));
}

void WorldTourEventWidget::HandleOnClickUnrevealed() {
    if (!_instance || !_challenges) return;
    // The reveal is recorded before the animation starts, so it does not depend on the flash
    // playing to its end. The response is kept to show the reward later.
    const DerivedRewardResponse response = _challenges->MarkAsRevealed(*_instance);
    _unrevealedRootButton->SetIsDisabled(true);
    // An earlier sequence is stopped before the colour is reset, since its fade would otherwise go
    // on writing to the same image.
    _whiteoutSequence.Kill();
    _whiteoutImage->SetColor(kTransparentWhiteout);
    // The card flashes white, and behind the flash the reward flies off and the card turns to its revealed side. Cut
    // short, the reward is still let go of, so that the counters do not wait for it.
    const auto flown = MakeShared<bool>(false);
    // The fade in takes 0.2 seconds, the callback then swaps the card while the image is fully
    // white, and another 0.2 seconds uncover it. The flag is shared because both callbacks capture
    // by value: a plain bool would give each its own copy, and OnKill would not see that the
    // reward had flown.
    _whiteoutSequence = TweenSequence::Start(this)
                            .Append(Tweens::Fade(_whiteoutImage, 1, 0.2f))
                            .AppendCallback([this, response, flown] {
                                *flown = true;
                                response.TryShowAsFlying(Ref<Transform>(&GetObject().GetTransform()));
                                Refresh({});
                            })
                            .Append(Tweens::Fade(_whiteoutImage, 0, 0.2f))
                            .OnKill([response, flown] {
                                if (!*flown) response.Dismiss();
                            });
}

void WorldTourEventWidget::OnDestroyed() {
    // The travel widget and the stage timer are dealt with before the managers are asked for,
    // because they belong to the card and need letting go even when the managers no longer exist.
    if (_travelWidget) _travelWidget->Dismiss();
    if (_stageGatedTimer) _stageGatedTimer->OnTimeExpired.RemoveAll(this);
    // The pointer in _challenges comes from AppManagers and is used only while that instance
    // exists. A null one means that Initialize has not run and nothing was subscribed. The
    // handlers capture this widget, so a subscription added in Initialize needs its removal here,
    // or it would call into a destroyed object.
    if (!AppManagers::HasInstance()) return;
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    if (_challenges == nullptr) return;
    _challenges->OnEliteChallengeJoined.RemoveAll(this);
    _challenges->OnChallengeUpdated.RemoveAll(this);
    _challenges->OnUpdateChallengeNotifications.RemoveAll(this);
    _challenges->OnChallengeGroupUpdated.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
