#include "meta/progress/quests/screens/quests_overview.h"

#include <algorithm>
#include <cmath>

#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "analytics/analytics_manager.h"
#include "analytics/features/missions_shared_event.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_native_store_manager.h"
#include "app/services/app_time.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "messaging/notifications/in_game_notification.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/progress/quests/quest_data_collection.h"
#include "meta/progress/quests/screens/quest_countdown_widget.h"
#include "meta/progress/quests/screens/quest_objective_widget.h"
#include "meta/progress/quests/screens/quest_refresh_widget.h"
#include "meta/progress/quests/screens/quest_section_button.h"
#include "meta/progress/quests/screens/quest_widget_animator.h"
#include "meta/progress/quests/screens/season_meter_widget.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/shop_manager.h"
#include "meta/widgets/flying_sprite_controller.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/input/scroll_view.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/ui_manager.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/buttons/radio_group.h"
#include "ui/widgets/buttons/toggle_button.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(QuestOverviewColorSchema) {
    FIELD(TimerColor, "timerColor");
    FIELD(BackgroundColor, "backgroundColor");
    FIELD(BackgroundGlowColor, "backgroundGlowColor");
    FIELD(SeasonNameColor, "seasonNameColor");
    FIELD(TitleFont, "titleFont");
}

DESCRIBE(QuestsOverviewColorReceiver) {
    FIELD(_timerColorReceiver, OptionalReference());
    FIELD(_background, OptionalReference());
    FIELD(_backgroundGlow, OptionalReference());
    FIELD(_titleText, OptionalReference());
    FIELD(_seasonText, OptionalReference());
}

DESCRIBE(QuestsOverview) {
    FIELD(_sectionButtonTemplate);
    FIELD(_objectiveTemplate);
    FIELD(_refreshTemplate);
    FIELD(_sectionRadioGroup);
    FIELD(_sectionButtonsRoot);
    FIELD(_objectiveRoot);
    FIELD(_scrollRect);
    FIELD(_countdownWidget);
    FIELD(_seasonTimer);
    FIELD(_infoButton);
    FIELD(_timeText);
    FIELD(_endInText);
    FIELD(_cityIconLoader);
    FIELD(_tiledIconLoader);
    FIELD(_cityText, OptionalReference());
    FIELD(_claimGlobalButton);
    FIELD(_globalSunsetOverlay);
    FIELD(_claimLocalButton);
    FIELD(_localSunsetOverlay);
    FIELD(_updateButton);
    FIELD(_outOfSeasonView);
    FIELD(_activeView);
    FIELD(_noAccessOverlay);
    FIELD(_maintenanceOverlay);
    FIELD(_colorReceiver);
    FIELD(_seasonMeter, OptionalReference());
    METHOD(ShowInfoView);
    METHOD(OnClaimLocalSunsetClick);
    METHOD(OnClaimGlobalSunsetClick);
    METHOD(OnCheckUpdateClick);
}

namespace {

constexpr auto SeasonEndKey = "ui.hunts.seasonHuntEnd";

constexpr auto SeasonEndedKey = "ui.common.seasonEnded";

/// Between the rows of a paid refresh's shrink and grow.
constexpr float kRowStagger = 0.1f;

DateTime Now() {
    return AppCore::Time().UTCTime();
}

QuestManager& Quests() {
    return AppManagers::Quests();
}

}  // namespace

// The board's look.

void QuestsOverviewColorReceiver::OnApplySchema(const QuestOverviewColorSchema& schema) {
    if (_timerColorReceiver) ApplyReceiverData(_timerColorReceiver, schema.TimerColor);
    ApplyColor(Ref<Graphic>(_background), schema.BackgroundColor);
    ApplyColor(Ref<Graphic>(_backgroundGlow), schema.BackgroundGlowColor);
    ApplyFontStyle(_titleText, schema.TitleFont);
    ApplyColor(Ref<Graphic>(_seasonText), schema.SeasonNameColor);
}

// The board.

void QuestsOverview::OnCreated() {
    TabbedPanel::OnCreated();
    QuestManager& quests = Quests();
    // The update button belongs to the maintenance overlay, which shows exactly while quests are off: wired only when
    // they are on, the one button of that overlay would never answer.
    _updateButton->OnClick.Add(this, &QuestsOverview::OnCheckUpdateClick);
    if (!quests.Enabled()) return;
    _claimLocalButton->OnClick.Add(this, &QuestsOverview::OnClaimLocalSunsetClick);
    _claimGlobalButton->OnClick.Add(this, &QuestsOverview::OnClaimGlobalSunsetClick);
    _infoButton->OnClick.Add(this, &QuestsOverview::ShowInfoView);
    quests.OnQuestSectionClaimed.Add(this, &QuestsOverview::OnQuestSectionClaimed);
    quests.OnRefreshQuestSet.Add(this, &QuestsOverview::OnQuestsRefreshed);
    quests.OnQuestReset.Add(this, &QuestsOverview::OnQuestsReset);
    AppManagers::Shop().PurchaseComplete.Add(this, &QuestsOverview::OnPurchasedProduct);
}

void QuestsOverview::OnPurchasedProduct(const Shared<ProductData>& product) {
    if (!product) return;
    const bool multiplier = std::ranges::any_of(product->Items, [](const Shared<RewardItemData>& item) {
        return item && item->Type == RewardType::ScoreMultiplier;
    });
    if (!multiplier) return;
    _noAccessOverlay->SetActive(false);
    ShowTryReactivate();
}

void QuestsOverview::OnDestroyed() {
    if (AppManagers::HasInstance()) {
        QuestManager& quests = Quests();
        quests.OnQuestSectionClaimed.RemoveAll(this);
        quests.OnRefreshQuestSet.RemoveAll(this);
        quests.OnQuestReset.RemoveAll(this);
        AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    }
    _refreshSequence.Kill();
    _ftueRoutine.Stop();
    _scrollRoutine.Stop();
    TabbedPanel::OnDestroyed();
}

void QuestsOverview::OnEnabled() {
    TabbedPanel::OnEnabled();
    // While quests are off the board is not decided under its maintenance overlay: in a global sunset that would
    // claim the objectives of a feature that is switched off.
    if (!Quests().Enabled() || !Quests().Model()) {
        for (const Ref<SceneObject>& view :
             {_activeView, _outOfSeasonView, _noAccessOverlay, _globalSunsetOverlay, _localSunsetOverlay}) {
            view->SetActive(false);
        }
        _maintenanceOverlay->SetActive(true);
        return;
    }
    _maintenanceOverlay->SetActive(false);
    OnQuestsReset();
    TryShowFtue();
}

void QuestsOverview::UpdateContent() {
    if (!Quests().Enabled() || TryShowFtue() || !Quests().HasAccess()) return;
    if (_lastSelectedSection) OnTabSelected(_lastSelectedSection, _lastSelectedIndex);
}

void QuestsOverview::ShowSeasonHeader(bool running) {
    // The running season hunt's slot; without one, the end of the quest season that the board shows, or that the data
    // offers to a player who has no state of it yet. Hiding the timer whenever no season hunt runs would not hold: an
    // active board shows the timer again with its "ends in" label, and a timer that was never started would count
    // down to nothing, so the header would read "ends in" over an empty or stale time.
    const Shared<QuestDataCollection>& data = QuestManager::Data();
    const QuestModel& model = *Quests().Model();
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    const DateTime end = season && season->Data && !season->IsExpired()        ? season->TimeSlot.EndTime
                         : model.IsActive(Now()) || !data || !data->GlobalData ? model.GlobalEndTime()
                                                                               : data->GlobalData->GlobalEndTime();
    running = running && Now() < end;
    _timeText->SetActive(running);
    if (running) {
        _seasonTimer->ClearLast();
        _seasonTimer->Init(end);
        _endInText->SetKey(SeasonEndKey);
    } else {
        _endInText->SetKey(SeasonEndedKey);
    }
}

void QuestsOverview::OnQuestsReset() {
    QuestManager& quests = Quests();
    if (!quests.Model()) return;
    if (_cityText) {
        _cityText->SetText(
            [] { return LocalizationHelper::GetCityName(AppManagers::Cities().GetFeaturedOrBuiltInCityId()); });
    }
    const std::string cityIcon = AppManagers::Cities().GetCityIcon(AppManagers::Cities().GetFeaturedOrBuiltInCity());
    _cityIconLoader->Request(cityIcon, nullptr);
    _tiledIconLoader->Request(cityIcon, nullptr);
    if (const Shared<QuestDataCollection>& data = QuestManager::Data(); data && data->GlobalData) {
        _colorReceiver->ApplySchema(data->GlobalData->ColorSchema);
    }
    _noAccessOverlay->SetActive(false);
    // Decided afresh: a claim overlay left from a sunset that has since passed would cover the board of the next
    // season, with nothing left to claim behind its button.
    _globalSunsetOverlay->SetActive(false);
    const DateTime now = Now();
    QuestModel& model = *quests.Model();
    if (!quests.HasAccess()) {
        // The views behind the panel are hidden: left as the template or an earlier visit had them, they would show
        // tabs and rows of a season that the player cannot enter around it.
        _activeView->SetActive(false);
        _outOfSeasonView->SetActive(false);
        _localSunsetOverlay->SetActive(false);
        ShowSeasonHeader(QuestManager::Data() && QuestManager::Data()->IsWithinGlobalTime(now));
        _noAccessOverlay->SetActive(true);
    } else if (model.IsActive(now)) {
        SetupAsActive();
    } else if (model.IsWithinSunsetPeriod(now)) {
        quests.ClaimAllClaimableQuests();
        if (model.AreProgressRewardsClaimable()) {
            _activeView->SetActive(false);
            ShowSeasonHeader(false);
            _globalSunsetOverlay->SetActive(true);
        } else {
            ShowTryReactivate();
            _localSunsetOverlay->SetActive(false);
        }
    } else {
        ShowInactive();
    }
}

void QuestsOverview::ShowInactive() {
    ShowSeasonHeader(false);
    _activeView->SetActive(false);
    _localSunsetOverlay->SetActive(false);
    _outOfSeasonView->SetActive(true);
}

void QuestsOverview::ShowTryReactivate() {
    QuestManager& quests = Quests();
    quests.TryCleanup();
    if (quests.Model()->IsActive(Now())) {
        SetupAsActive();
    } else {
        ShowInactive();
    }
    AppManagers::InGameNotifications().HandleUnclaimedQuestNotifications();
}

void QuestsOverview::BuildTabs() {
    for (const Ref<QuestSectionButton>& button : _sectionButtons) {
        if (button) button->GetObject().Destroy();
    }
    _sectionButtons.clear();
    int index = 0;
    for (const auto& [id, state] : Quests().Model()->QuestInstances) {
        const Ref<QuestSectionButton> button = Instantiate(_sectionButtonTemplate, &_sectionButtonsRoot->GetObject());
        // Named after its section, for those who look a tab up.
        button->GetObject().SetName(id);
        button->GetObject().SetActive(true);
        button->Setup(state, index++, [this](const Shared<QuestSectionInstanceData>& section, int tab) {
            // A tap on the tab already open changes nothing: selected again, it would cut a running refresh animation
            // short and refill the rows under the player's finger.
            if (section != _lastSelectedSection) OnTabSelected(section, tab);
        });
        _sectionButtons.push_back(button);
    }
    _sectionRadioGroup->IsInitialized = false;
    _sectionRadioGroup->InitializeToggles(true);
    _builtForSeason = Quests().Model()->GlobalTimeSlotId;
}

void QuestsOverview::SetupAsActive() {
    QuestModel& model = *Quests().Model();
    _outOfSeasonView->SetActive(false);
    _activeView->SetActive(true);
    ShowSeasonHeader(true);
    Shared<QuestSectionInstanceData> toOpen;
    int openIndex = 0;
    // A season rebuilt while the board was open brings new sections: the old tabs and the selection belong to the
    // discarded one.
    const bool seasonChanged =
        _builtForSeason != model.GlobalTimeSlotId || std::ssize(_sectionButtons) != std::ssize(model.QuestInstances) ||
        (_lastSelectedSection && !model.QuestInstances.Contains(_lastSelectedSection->Id)) ||
        (_lastSelectedSection && model.QuestInstances.At(_lastSelectedSection->Id) != _lastSelectedSection);
    if (!_lastSelectedSection || seasonChanged) {
        BuildTabs();
        _lastSelectedSection = nullptr;
        _scrollPos.clear();
        int index = 0;
        for (const auto& [id, state] : model.QuestInstances) {
            if (!state->SeenLatestChanges) {
                toOpen = state;
                openIndex = index;
                break;
            }
            ++index;
        }
        if (!toOpen && !model.QuestInstances.empty()) toOpen = model.QuestInstances.begin()->second;
        if (_seasonMeter) _seasonMeter->SetupMeter();
    } else {
        toOpen = _lastSelectedSection;
        // It keeps its own tab index: recorded as 0, the next refill or local claim would light the first tab over
        // the rows of another.
        openIndex = _lastSelectedIndex;
    }
    if (!toOpen) return;
    OnTabSelected(toOpen, openIndex);
    _sectionRadioGroup->Initialize(true, openIndex);
    for (int i = 0; i < std::ssize(_sectionButtons); ++i) {
        if (_sectionButtons[i]) _sectionButtons[i]->Button()->SilentToggle(i == openIndex);
    }
    AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::QuestNewEntriesNotification(),
                                                          UINotificationType::Generic);
}

void QuestsOverview::OnTabSelected(const Shared<QuestSectionInstanceData>& section, int index) {
    _refreshSequence.Kill(true);
    if (_lastSelectedSection) _scrollPos[_lastSelectedSection->Id] = _scrollRect->VerticalPosition();
    _lastSelectedSection = section;
    _lastSelectedIndex = index;
    FillQuestObjectivesWith(section->ActiveQuestSet->QuestObjectives);
    AddRefreshWidget(section);
    _scrollRoutine.Stop();
    _scrollRoutine = StartRoutine(RestoreScroll(section->Id));
    _localSunsetOverlay->SetActive(Quests().IsInLocalSunset(*section));
    Quests().Model()->SetInstanceAsSeen(*section);
}

Routine QuestsOverview::RestoreScroll(std::string sectionId) {
    co_await Wait::EndOfFrame();
    const auto found = _scrollPos.find(sectionId);
    _scrollRect->SetVerticalPosition(found != _scrollPos.end() ? found->second : 1.0f);
}

bool QuestsOverview::EntrySorting(const Shared<QuestObjectiveEntry>& a, const Shared<QuestObjectiveEntry>& b) {
    if (a->Claimable() != b->Claimable()) return a->Claimable();
    if (a->Claimed != b->Claimed) return !a->Claimed;
    const float pa = a->GetNormalizedProgress();
    const float pb = b->GetNormalizedProgress();
    if (std::abs(pa - pb) <= 1e-6f) return false;
    return pa > pb;
}

void QuestsOverview::FillQuestObjectivesWith(std::vector<Shared<QuestObjectiveEntry>>& objectives, bool sort) {
    for (const Ref<QuestObjectiveWidget>& row : _activeWidgets) {
        if (!row) continue;
        row->Disable();
        _widgetPool.push_back(row);
    }
    _activeWidgets.clear();
    if (sort) std::ranges::sort(objectives, &QuestsOverview::EntrySorting);
    int firstClaimed = -1;
    for (int i = 0; i < std::ssize(objectives); ++i) {
        Ref<QuestObjectiveWidget> row;
        while (!row && !_widgetPool.empty()) {
            row = _widgetPool.back();
            _widgetPool.pop_back();
        }
        if (!row) {
            row = Instantiate(_objectiveTemplate, &_objectiveRoot->GetObject());
            row->OnClaimAnimationDone.Add(this, &QuestsOverview::OnClaimAnimationDone);
        }
        row->GetObject().SetSiblingIndex(i);
        row->SetData(objectives[i]);
        _activeWidgets.push_back(row);
        if (firstClaimed < 0 && objectives[i]->Claimed) firstClaimed = i;
    }
    // With nothing claimed the countdown closes the list.
    _countdownWidget->GetObject().SetSiblingIndex(firstClaimed >= 0 ? firstClaimed : std::ssize(objectives));
}

void QuestsOverview::AddRefreshWidget(const Shared<QuestSectionInstanceData>& section) {
    const bool due = section->IsCompletedAndClaimed() && (section->IsRefreshAllowed(Now(), PaidRefreshType::Either) ||
                                                          (section->HasRefreshCost() && section->HitRefreshLimit()));
    if (due) {
        if (!_refreshWidget) _refreshWidget = Instantiate(_refreshTemplate, &_objectiveRoot->GetObject());
        _refreshWidget->GetObject().SetSiblingIndex(0);
        _refreshWidget->SetData(section);
        _countdownWidget->GetObject().SetActive(false);
    } else {
        if (_refreshWidget) _refreshWidget->GetObject().SetActive(false);
        _countdownWidget->SetData(*section);
    }
}

void QuestsOverview::OnClaimAnimationDone() {
    if (_lastSelectedSection && _lastSelectedSection->IsCompletedAndClaimed()) AddRefreshWidget(_lastSelectedSection);
}

void QuestsOverview::OnQuestSectionClaimed(const Shared<QuestSectionInstanceData>& state) {
    if (state == _lastSelectedSection) AddRefreshWidget(state);
}

void QuestsOverview::OnQuestsRefreshed(QuestRefreshCost, int) {
    _refreshSequence.Kill();
    _refreshSequence = TweenSequence::Start(this);
    _refreshSequence.SetUnscaled();
    int k = 0;
    if (_refreshWidget) {
        _refreshWidget->QuestAnimator()->InsertAnimateIn(_refreshSequence, 0);
        k = 1;
    }
    for (int i = 0; i < std::ssize(_activeWidgets); ++i) {
        if (_activeWidgets[i])
            _activeWidgets[i]->QuestAnimator()->InsertAnimateIn(_refreshSequence, (k + i) * kRowStagger);
    }
    _refreshSequence.AppendCallback([this] {
        if (_refreshWidget) _refreshWidget->GetObject().SetActive(false);
    });
    _refreshSequence.AppendCallback([this] {
        if (!_lastSelectedSection) return;
        // The rows are filled anew, in the set's order: the refreshed set may hold another number of objectives than
        // the rows shown, and given to the old rows alone, its extra objectives would be missing and the spare rows
        // would show the old set's.
        FillQuestObjectivesWith(_lastSelectedSection->ActiveQuestSet->QuestObjectives, false);
        for (const Ref<QuestObjectiveWidget>& row : _activeWidgets) {
            if (row) row->GetTransform().SetLocalScale(Vector3{0});
        }
        // The countdown row was hidden while the refresh panel stood; without this, the new set would show no time
        // until its tab was selected again.
        AddRefreshWidget(_lastSelectedSection);
    });
    const float grown = _refreshSequence.Duration();
    // Every row of the new set grows back, however many the old one had.
    const size_t newObjectives =
        _lastSelectedSection ? _lastSelectedSection->ActiveQuestSet->QuestObjectives.size() : size_t{0};
    const int rows = static_cast<int>(std::max(_activeWidgets.size(), newObjectives));
    for (int i = 0; i < rows; ++i) {
        _refreshSequence.InsertCallback(grown + i * kRowStagger, [this, i] {
            if (i < std::ssize(_activeWidgets) && _activeWidgets[i]) {
                _activeWidgets[i]->QuestAnimator()->EaseOut();
            }
        });
    }
}

void QuestsOverview::OnClaimLocalSunsetClick() {
    const Shared<QuestSectionInstanceData> section = _lastSelectedSection;
    if (!section) return;
    if (section->IsClaimable()) {
        const int points = Quests().ClaimQuestSection(section);
        if (const Ref<UIManager> ui = UIManager::Instance(); ui && ui->FlyingSprite()) {
            ui->FlyingSprite()->TriggerFlyingSprite(CurrencyType::SeasonPoints, points,
                                                    &_claimLocalButton->GetTransform());
        }
    }
    Quests().TryRefreshSection(*section);
    OnTabSelected(section, _lastSelectedIndex);
    _localSunsetOverlay->SetActive(false);
    AppManagers::InGameNotifications().HandleUnclaimedQuestNotifications();
}

void QuestsOverview::OnClaimGlobalSunsetClick() {
    _globalSunsetOverlay->SetActive(false);
    QuestManager& quests = Quests();
    const RewardList rewards = quests.GetClaimableProgressRewards();
    // Marked claimed before they are shown, so that a second tap or a restart never pays them again.
    quests.MarkProgressRewardsAsClaimed();
    if (!rewards.empty()) {
        const DerivedRewardResponse response =
            AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(rewards, RewardOrigin::SeasonObjectives, true);
        // The rungs' claims and their rewards land as one: written apart, a kill between them kept the claims and lost
        // the rewards.
        AppManagers::Profiles().WriteAllTogether();
        response.TryShowAsFlying(&_claimGlobalButton->GetTransform());
    }
    ShowTryReactivate();
}

void QuestsOverview::OnCheckUpdateClick() {
    AppCore::Instance().NativeStoreManager().OpenStore();
}

void QuestsOverview::ShowInfoView() {
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiInfoStandardPopupView,
        InfoPopupStateInfo::Build(
            InfoTitleKey, InfoImage, std::string{},
            InfoPopupDataBuilder::Begin().Add(InfoTextKey1, InfoIcon1).Add(InfoTextKey2, InfoIcon2).Build()));
}

bool QuestsOverview::TryShowFtue() {
    if (!Quests().HasAccess() || !Quests().Model()) return false;
    QuestModel& model = *Quests().Model();
    if (!model.NeverAccessed()) {
        model.SetAccessed(Now());
        return false;
    }
    model.SetAccessed(Now());
    _ftueRoutine.Stop();
    _ftueRoutine = StartRoutine(ShowInfoAtEndOfFrame());
    return true;
}

Routine QuestsOverview::ShowInfoAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    ShowInfoView();
}

}  // namespace Brantel::Vovezur
