/*
 * Draws the achievements panel: a scrolling list whose rows show an achievement's tier, progress
 * and claim button, a row variant for trophy sets, and a dropdown notice for completed
 * achievements. The panel keeps its own sorted copy of the manager's list and hands each row its
 * achievement in `BuildElement`. A row passes a claim back through `OnAchievementCollected`; the
 * panel has the manager claim the tier, and the manager's event makes the row redraw. Rows are
 * reused for other achievements, so a redraw must also clear what the earlier one left behind.
 */
#include "meta/progress/achievements/screens/achievement_screens.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "identity/auth/auth_provider.h"
#include "identity/auth_manager.h"
#include "identity/social/auth_social_integration.h"
#include "identity/social/widgets/social_connection_widgets.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/progress/achievements/achievements_manager.h"
#include "meta/progress/trophies/trophies_model.h"
#include "meta/rewards/reward_display_content.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/notices/dropdown_source.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/progress/simple_progress_bar.h"
#include "ui/widgets/text/ui_animated_counting.h"

namespace Brantel::Vovezur {

DESCRIBE(AchievementWidget) {
    FIELD(_titleText);
    FIELD(_descriptionText);
    FIELD(_progressText);
    FIELD(_rewardText);
    FIELD(_tierIcon);
    FIELD(_currentTierSprite);
    FIELD(_completedMarkers);
    FIELD(_glowMarkers);
    FIELD(_checkmark);
    FIELD(_collectButton);
    FIELD(_progressGroup);
    FIELD(_progressBar);
    // The optional references may be unset in a row's layout, so the code tests each before using
    // it. The required ones above are used without a test.
    FIELD(_sparkle, OptionalReference());
    FIELD(_socialLock, OptionalReference());
    FIELD(_connectButton, OptionalReference());
    FIELD(_background, OptionalReference());
    FIELD(_tierColorImage, OptionalReference());
    FIELD(_breadcrumbNode, OptionalReference());
    FIELD(_lootBoxTargetGroup, OptionalReference());
    FIELD(_glowFade, OptionalReference());
    FIELD(_glowFadeAnimator, OptionalReference());
    FIELD(_iconAnimator, OptionalReference());
    FIELD(_targetColor);
    FIELD(_backgroundFlatBlue);
    FIELD(_backgroundLightBlue);
    FIELD(_backgroundGreen);
    FIELD(_tierFlatBlue);
    FIELD(_tierLightBlue);
    FIELD(_tierFlatPurple);
    FIELD(_tierLightPurple);
    FIELD(_tierGreen);
    METHOD(Collect);
}

DESCRIBE(AchievementTrophyWidget) {
    FIELD(_trophySlots);
    FIELD(_trophyCheckmarks);
    FIELD(_lootBoxVisuals);
    FIELD(_lootBoxIcon, OptionalReference());
}

DESCRIBE(AchievementsStatusOverview) {
    FIELD(_list);
    FIELD(_content);
    FIELD(_achievementPrefab);
    FIELD(_trophyPrefab);
    FIELD(_connectWidget, OptionalReference());
}

DESCRIBE(AchievementDropdownVisuals) {
    FIELD(_headerText);
    FIELD(_tierImage);
}

namespace {

/// The trophy set whose row shows the first loot-box picture.
constexpr auto kFirstTrophySet = "TrophySet1";

std::string Title(const Achievement& achievement) {
    return LocalizationHelper::GetAchievementTitle(achievement.Type());
}

}  // namespace

void AchievementWidget::OnCreated() {
    UIRecycleScrollingElement::OnCreated();
    AppManagers::Achievements().OnAchievementsClaimed.Add(this, &AchievementWidget::OnAchievementClaimed);
    // Without it, a row locked behind the sign-in would stay locked after the player signed in from its own button,
    // until the tab was left and opened again.
    const auto onProvider = [this](const Auth::AuthProvider&) {
        // Only rows that need the sign-in redraw, since nothing else in a row depends on the
        // connection.
        if (_achievement && _achievement->Definition->RequiresFacebook()) UpdateInfo();
    };
    AppManagers::Auth().OnProviderConnected.Add(this, onProvider);
    AppManagers::Auth().OnProviderDisconnected.Add(this, onProvider);
}

void AchievementWidget::OnDestroyed() {
    // The managers may be gone before the row is, and then there is nothing left to unsubscribe
    // from.
    if (AppManagers::HasInstance()) {
        AppManagers::Achievements().OnAchievementsClaimed.RemoveAll(this);
        AppManagers::Auth().OnProviderConnected.RemoveAll(this);
        AppManagers::Auth().OnProviderDisconnected.RemoveAll(this);
    }
    UIRecycleScrollingElement::OnDestroyed();
}

// Compares the objects, not their types: every row hears of each claim, and only a row holding
// that very object redraws. `_currentTier` is left alone here, so that the next `BuildAchievement`
// still notices the tier change and plays the glow.
void AchievementWidget::OnAchievementClaimed(const Shared<Achievement>& achievement) {
    if (achievement == _achievement) UpdateInfo();
}

// A different achievement fills the row without any animation. The same achievement at another
// tier plays the glow once, because `_currentTier` catches up at the end: a row at tier 1 whose
// achievement has moved to tier 2 glows on marker 1, then remembers 2.
void AchievementWidget::BuildAchievement(const Shared<Achievement>& achievement) {
    if (achievement != _achievement) {
        _achievement = achievement;
        _currentTier = achievement ? achievement->CurrentTier : 0;
        UpdateInfo();
        UpdateBreadcrumb();
        return;
    }
    // Must come before the glow below, because `UpdateSharedInfo` switches `_glowFade` off. It
    // also switches on the completed marker of the tier just claimed, which the glow is about to
    // be attached to.
    UpdateInfo();
    if (!achievement || achievement->CurrentTier == _currentTier) return;
    // A tier was claimed meanwhile: its marker glows out. The badge moves on to the next tier's path: left on the
    // claimed tier's, whose notice the claim removed, it would hide that the next tier is reached already.
    if (_glowFade && _currentTier >= 0 && _currentTier < std::ssize(_completedMarkers)) {
        _glowFade->SetActive(true);
        _glowFade->SetParent(_completedMarkers[_currentTier], Keep::LocalPose);
        // The glow keeps its local pose when it changes parents, so its position is zeroed to put
        // it right on the marker.
        _glowFade->GetTransform().SetLocalPosition(Vector3{});
        if (_glowFadeAnimator) _glowFadeAnimator->Play(CanGlowFadeOut);
    }
    UpdateBreadcrumb();
    _currentTier = achievement->CurrentTier;
}

// Shows the badge only while a notice is active on the achievement's present path. The path is
// read afresh on each call, because it moves on with the tier.
void AchievementWidget::UpdateBreadcrumb() {
    if (!_breadcrumbNode) return;
    SceneObject& badge = _breadcrumbNode->GetObject();
    if (!_achievement || !InGameNotificationsManager::IsNotificationActive(_achievement->NotificationPath())) {
        badge.SetActive(false);
        return;
    }
    badge.SetActive(true);
    _breadcrumbNode->SetPath(_achievement->NotificationPath());
    _breadcrumbNode->CheckForNotifications();
}

// Sets what plain and trophy rows have in common; `_achievement` must not be null. The glow, the
// claim button and the icon's animation are switched off first, so that `ApplyLook` only has to
// switch on what the state calls for. Returns false for a row locked behind the sign-in, whose
// checkmark and progress are hidden.
bool AchievementWidget::UpdateSharedInfo() {
    const Achievement& achievement = *_achievement;
    if (_glowFade) _glowFade->SetActive(false);
    _collectButton->SetActive(false);
    if (_iconAnimator) _iconAnimator->SetEnabled(false);
    _titleText->SetText([title = Title(achievement)] { return title; });
    // Tiers past the end of the list use the last picture: with 3 sprites, tier 3 takes index 2.
    // The test for an empty list also keeps `size() - 1` from wrapping around.
    if (!_currentTierSprite.empty()) {
        _tierIcon->SetSprite(
            _currentTierSprite[std::min<size_t>(achievement.CurrentTier, _currentTierSprite.size() - 1)]);
    }
    // Clears any turn the icon was left with when its animator was stopped above.
    _tierIcon->GetTransform().SetLocalRotation(Math::kNoRotation);
    // At tier 2, marker 2 glows while markers 0 and 1 show as completed.
    for (int i = 0; i < std::ssize(_glowMarkers); ++i)
        _glowMarkers[i]->SetActive(i == achievement.CurrentTier);
    for (int i = 0; i < std::ssize(_completedMarkers); ++i) {
        _completedMarkers[i]->SetActive(i < achievement.CurrentTier);
    }
    // A tier whose goal is already met is not locked, so its reward can be claimed without the
    // connection.
    const bool locked = achievement.Definition->RequiresFacebook() && !achievement.IsTierCompleted() &&
                        !AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook);
    if (_socialLock) _socialLock->SetActive(locked);
    if (_connectButton) {
        _connectButton->GetObject().SetActive(locked);
        if (locked) _connectButton->RefreshState();
    }
    if (locked) {
        // A recycled row would otherwise keep the checkmark or the progress of the achievement it showed before,
        // beside the lock of this one.
        _checkmark->SetActive(false);
        _progressGroup->SetActive(false);
        return false;
    }
    const bool completed = achievement.IsAchievementCompleted();
    _checkmark->SetActive(completed);
    if (_sparkle) _sparkle->SetActive(achievement.IsTierCompleted() || achievement.IsLastTier());
    // Between reaching a tier's goal and claiming it, only the bar is hidden; the whole group goes
    // once the achievement is completed.
    _progressGroup->SetActive(!completed);
    _progressBar->GetObject().SetActive(!achievement.IsTierCompleted());
    if (!completed) {
        _progressText->SetText(
            Format("{0}/{1}", std::to_string(achievement.Progress), std::to_string(achievement.Goal)));
        // This ratio is stored, not computed here; `RefreshAchievements` has the manager renew it
        // before the list is told to update its rows.
        _progressBar->SetValue(achievement.ProgressRatio);
        // The empty text clears the amount that a reused row may still show from another
        // achievement.
        _rewardText->SetText(achievement.NextReward ? std::to_string(achievement.NextReward->Value) : std::string{});
    }
    return true;
}

// Completion of the whole achievement is tested first, so it wins even when the current tier
// counts as completed too.
AchievementWidget::Look AchievementWidget::LookOf(const Achievement& achievement) const {
    if (achievement.IsAchievementCompleted()) return Look::Complete;
    return achievement.IsTierCompleted() ? Look::TierComplete : Look::TierIncomplete;
}

// Expects `UpdateSharedInfo` to have run just before, since only `TierComplete` touches the claim
// button and the icon's animation, and only to switch them on. The last tier is purple where
// earlier ones are blue, light once its goal is met and flat until then; a completed achievement
// is green whatever its tier.
void AchievementWidget::ApplyLook(Look look) {
    _look = look;
    const bool lastTier = _achievement && _achievement->IsLastTier();
    Color tier = lastTier ? _tierFlatPurple : _tierFlatBlue;
    Color background = _backgroundFlatBlue;
    switch (look) {
        case Look::Complete:
            tier = _tierGreen;
            background = _backgroundGreen;
            if (_sparkle) _sparkle->SetActive(true);
            if (_lootBoxTargetGroup) _lootBoxTargetGroup->SetActive(false);
            break;
        case Look::TierComplete:
            tier = lastTier ? _tierLightPurple : _tierLightBlue;
            background = _backgroundLightBlue;
            if (_iconAnimator) _iconAnimator->SetEnabled(true);
            _collectButton->SetActive(true);
            break;
        case Look::TierIncomplete:
            // This also settles the sparkle of a locked row, for which `UpdateSharedInfo` returns
            // before reaching it. `TierComplete` needs no such line, because a row with a met goal
            // is never locked and has its sparkle on already.
            if (_sparkle) _sparkle->SetActive(lastTier);
            break;
    }
    // A recycled row that last showed a fully claimed achievement would otherwise keep the loot-box target hidden on
    // an achievement that still has tiers to earn.
    if (look != Look::Complete && _lootBoxTargetGroup) _lootBoxTargetGroup->SetActive(true);
    if (_tierColorImage) _tierColorImage->SetColor(tier);
    if (_background) _background->SetColor(background);
}

void AchievementWidget::UpdateInfo() {
    if (!_achievement) return;
    // A locked row carries on from here as well, so it still gets its colours and its description.
    UpdateSharedInfo();
    const Achievement& achievement = *_achievement;
    const Look look = LookOf(achievement);
    ApplyLook(look);
    if (look == Look::Complete) {
        _descriptionText->SetText([] { return Translate(CompleteTextId); });
        return;
    }
    // Whole division, so a time-based goal of 7200 reads as 120 and any remainder is dropped.
    const int goal = achievement.Definition->IsTimeBased() ? achievement.Goal / 60 : achievement.Goal;
    // The goal stands in plain digits, as in the missions' descriptions.
    const std::string target = Format(AchievementTargetFormat, _targetColor.ToHtmlRgba(), std::to_string(goal));
    // The goal is used twice: as a number to fetch the description, and as the coloured text put
    // into it. The function holds copies of all it needs, so it depends on neither the row nor the
    // achievement, whose goal changes with the tier.
    _descriptionText->SetText([type = achievement.Type(), goal, target] {
        return Format(LocalizationHelper::GetAchievementDescription(type, goal), target);
    });
}

// The notice goes first, while the path still belongs to the tier being claimed; after the claim,
// the same call would give the next tier's path.
void AchievementWidget::Collect() {
    if (!_achievement) return;
    AppManagers::InGameNotifications().RemoveNotification(_achievement->NotificationPath(),
                                                          UINotificationType::Generic);
    // Must precede the callback: the claim redraws the row and may switch the button on again,
    // when the next tier's goal is already met.
    _collectButton->SetActive(false);
    if (OnAchievementCollected) OnAchievementCollected(_achievement);
}

// The trophy row's counterpart of the plain row's refresh. It shares the common part and the look,
// and fills the trophy slots in between.
void AchievementTrophyWidget::UpdateInfo() {
    if (!_achievement) return;
    UpdateSharedInfo();
    const Achievement& achievement = *_achievement;
    // The achievement's type doubles as the id of its trophy set.
    const Shared<TrophyData> set = AppManagers::Achievements().GetTrophySet(achievement.Type());
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // Stays empty when the set, the profile or its trophies are missing; the slots are then ticked
    // only if the tier as a whole is completed.
    const std::vector<bool> earned =
        set && profile && profile->Trophies ? profile->Trophies->CheckTrophySet(set->Targets) : std::vector<bool>{};
    const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>();
    // A met goal ticks all the shown trophies, whatever the profile lists for each.
    const bool allTicked = achievement.IsTierCompleted() || achievement.IsAchievementCompleted();
    for (size_t i = 0; i < _trophySlots.size(); ++i) {
        // A slot past the set's trophies would show the template's picture as one more trophy to earn.
        const bool shown = set && i < set->Targets.size();
        _trophySlots[i]->GetObject().SetActive(shown);
        // A trophy without art of its own keeps the slot's.
        if (const Shared<Sprite> icon = shown && visuals ? visuals->GetTrophyIcon(set->Targets[i]) : nullptr) {
            _trophySlots[i]->SetSprite(icon);
        }
        // The list of earned trophies may be shorter than the set, so the index is checked before
        // it is read.
        const bool ticked = shown && (allTicked || (i < earned.size() && earned[i]));
        if (i < _trophyCheckmarks.size()) _trophyCheckmarks[i]->SetActive(ticked);
    }
    if (_lootBoxIcon && !_lootBoxVisuals.empty()) {
        // The first set takes picture 0 and every other set picture 1, or picture 0 again if that
        // is the only one.
        const size_t visual =
            achievement.Type() == kFirstTrophySet ? 0 : std::min<size_t>(1, _lootBoxVisuals.size() - 1);
        _lootBoxIcon->SetSprite(_lootBoxVisuals[visual]);
    }
    // The trophies stand in for the description, which this row leaves alone.
    const Look look = LookOf(achievement);
    ApplyLook(look);
}

void AchievementsStatusOverview::OnCreated() {
    TabbedPanel::OnCreated();
    _list->SetProvider(Ref<IRecycleScrollingProvider>(this));
    // A rebuild replaces the manager's achievement objects, so the panel has to fetch its list
    // again; its rows would otherwise go on showing the old objects.
    AppManagers::Achievements().AchievementsUpdated.Add(this, [this] { UpdatePanel(); });
    // The widget does not follow the connection by itself: once the player connected from a row's own button, the
    // offer would stay above the rows it had just unlocked.
    const auto onProvider = [this](const Auth::AuthProvider&) { RefreshConnectWidget(); };
    AppManagers::Auth().OnProviderConnected.Add(this, onProvider);
    AppManagers::Auth().OnProviderDisconnected.Add(this, onProvider);
}

void AchievementsStatusOverview::OnDestroyed() {
    if (AppManagers::HasInstance()) {
        AppManagers::Achievements().AchievementsUpdated.RemoveAll(this);
        AppManagers::Auth().OnProviderConnected.RemoveAll(this);
        AppManagers::Auth().OnProviderDisconnected.RemoveAll(this);
    }
    TabbedPanel::OnDestroyed();
}

void AchievementsStatusOverview::OnEnabled() {
    TabbedPanel::OnEnabled();
    // The tabs never ask this panel to refresh, so the offer to connect would otherwise keep the look it was made
    // with: shown to a player who connected long ago, or hidden from one who never did.
    RefreshConnectWidget();
    // A screen of its own has no tabs to ask for the list.
    if (_achievements.empty()) return UpdatePanel();
    // The list holds the same achievements as before, so the rows only need reordering.
    RefreshAchievements(true);
}

void AchievementsStatusOverview::UpdatePanel() {
    // A copy, because it is filtered and sorted below while the manager's own list keeps the game
    // data's order.
    _achievements = AppManagers::Achievements().AllAchievements();
    // Where the Facebook connection is not allowed, the achievements that need it are left out
    // rather than shown with a lock that the player could not open.
    if (!AppManagers::Auth().SocialIntegration().IsProviderAllowed(Auth::AuthProvider::Facebook)) {
        std::erase_if(_achievements, [](const Shared<Achievement>& achievement) {
            return achievement->Definition->RequiresFacebook();
        });
    }
    // Sorting comes before the notice of new data, so that rows are built in their final order.
    // The reorder notice is skipped, as the one below covers it.
    RefreshAchievements(false);
    _list->NotifyNewData(true);
}

void AchievementsStatusOverview::RefreshPanel() {
    RefreshConnectWidget();
    RefreshAchievements(true);
}

void AchievementsStatusOverview::RefreshConnectWidget() {
    if (!_connectWidget) return;
    // Refreshed first, so that the status read below is up to date.
    _connectWidget->RefreshState();
    // Offered only to a player who can still connect.
    _connectWidget->GetObject().SetActive(_connectWidget->ConnectionStatus() == SocialConnectionStatus::NotConnected);
}

// Renews the progress ratios before sorting, so that neither the order nor the rows work from old
// values. With `keepRows` the list is told only of a new order; a caller that passes false must
// notify the list itself.
void AchievementsStatusOverview::RefreshAchievements(bool keepRows) {
    AppManagers::Achievements().RefreshProgressRatios();
    // Stable, so that achievements ranking equal keep their places and do not swap rows from one
    // refresh to the next.
    std::ranges::stable_sort(
        _achievements, [](const Shared<Achievement>& a, const Shared<Achievement>& b) { return a->SortsBefore(*b); });
    if (keepRows) _list->NotifyDataReordered();
}

void AchievementsStatusOverview::CollectReward(const Shared<Achievement>& achievement) {
    // Null means that there was nothing to claim, and no reward view opens. The claim is made
    // before the view is looked up, so it stands even if there is no view to show it.
    const Shared<RewardDisplayContent> content = AppManagers::Achievements().CollectAchievement(achievement);
    if (!content) return;
    if (const Ref<RewardViewSystem> rewards = GetSystem<RewardViewSystem>()) {
        rewards->ShowGeneralRewardView({content}, nullptr);
    }
}

int AchievementsStatusOverview::GetNumberOfChildren(UIRecycleScrolling&) {
    return static_cast<int>(_achievements.size());
}

Ref<Transform> AchievementsStatusOverview::GetElementParent(UIRecycleScrolling&, int) {
    return &_content->GetTransform();
}

Ref<UIRecycleScrollingElement> AchievementsStatusOverview::GetElementPrefab(UIRecycleScrolling&, int index) {
    if (index < 0 || index >= std::ssize(_achievements)) return nullptr;
    // Each kind of achievement has its own row layout, so the choice has to follow the sorted
    // list's index, as `BuildElement` does.
    return _achievements[index]->Definition->IsTrophy() ? _trophyPrefab : _achievementPrefab;
}

void AchievementsStatusOverview::BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot&) {
    // An element that is not an achievement row, or an index outside the list, is left untouched.
    auto* row = dynamic_cast<AchievementWidget*>(&element);
    if (!row || index < 0 || index >= std::ssize(_achievements)) return;
    // Assigned rather than added, so a row that is built many times still reports a claim once. It
    // is set before the row is filled, so the button never shows without its handler.
    row->OnAchievementCollected = [this](const Shared<Achievement>& achievement) { CollectReward(achievement); };
    row->BuildAchievement(_achievements[index]);
}

// The parameter's type is qualified because the struct has a member called `Achievement` too.
Shared<AchievementDropdownData> AchievementDropdownData::From(Shared<Vovezur::Achievement> achievement) {
    auto data = MakeShared<AchievementDropdownData>();
    data->Achievement = std::move(achievement);
    return data;
}

// Without an achievement, the header and the picture both stay as they were; without the visuals
// system, only the picture does.
void AchievementDropdownVisuals::OnInitialize(const AchievementDropdownData& data) {
    if (!data.Achievement) return;
    _headerText->SetText([title = Title(*data.Achievement)] { return title; });
    if (const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>()) {
        _tierImage->SetSprite(visuals->GetAchievementTierIcon(data.Achievement->GetPreviousProgressingTier()));
    }
}

namespace {

// Turns each completion event into a dropdown queued on the panel. The panel is held by reference
// and is also the listener's owner, so the listener must be gone before the panel is.
const DropdownSource kAchievementNotices("Achievements", 20, [](DropdownPanel& panel) {
    EventProvider::Ui_AchievementComplete.AddListener(&panel, [&panel](const Shared<Achievement>& achievement) {
        panel.QueueDropdown(AchievementDropdownData::From(achievement));
    });
});

}  // namespace

}  // namespace Brantel::Vovezur
