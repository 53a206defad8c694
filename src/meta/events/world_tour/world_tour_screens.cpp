/*
 * Fills the world tour's scrolling list, the widgets in it, and the popup that welcomes the player
 * to a city. WorldTourSlice::OnPrepare subscribes to data, profile and challenge events and calls
 * Refresh, which discards the old widgets and builds new ones from the game data. A challenge id
 * passed in on opening is matched during Refresh and acted on in ViewFullyShown; PrepareHide saves
 * the scroll position in the challenge model and ends the subscriptions. The list, the season
 * header and the popup share one test for an ended season, in which a missing season counts as
 * ended.
 */
#include "meta/events/world_tour/world_tour_screens.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "app/services/app_native_store_manager.h"
#include "app/services/app_time.h"
#include "backend/gamedata/game_data_manager.h"
#include "json/json_attributes.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/events/season_hunt/screens/event_coins_widgets.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/events/world_tour/world_tour_event_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/lists/scroll_list_snapping.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

// Both labels are optional references, so Initialize and the derived headers test them for null
// before use.
DESCRIBE(WorldTourCategoryWidget) {
    FIELD(_labelText, OptionalReference());
    FIELD(_subLabelText, OptionalReference());
}

DESCRIBE(WorldTourHeaderWidget) {
    FIELD(_cityNameText);
    FIELD(_seasonTimer);
    FIELD(_eventCoinsStoreButton);
    FIELD(_seasonTimerContainer);
    FIELD(_layoutElement);
    FIELD(_seasonTimerHeight);
    METHOD(OpenInfo);
    METHOD(OpenEventCoinsStore);
}

DESCRIBE(WorldTourSectionWidget) {
    FIELD(_emptySectionContainer);
    FIELD(_emptySectionText);
    FIELD(_layoutElement);
    FIELD(_emptySectionAddedHeight);
}

DESCRIBE(WorldTourNoSeasonSectionWidget) {
    METHOD(OpenStore);
}

DESCRIBE(SharedWorldTourEventWidget) {
    FIELD(_challengeImageLoader, OptionalReference());
    FIELD(_titleText);
    FIELD(_timer, OptionalReference());
}

DESCRIBE(UpcomingWorldTourEventWidget) {}

// Refresh instantiates the templates under _scrollContentParent. The three header templates are
// held as the base WorldTourCategoryWidget, so the virtual Initialize runs the behaviour of
// whichever was chosen.
DESCRIBE(WorldTourSlice) {
    FIELD(_eventWidgetTemplate);
    FIELD(_seasonHeaderTemplate);
    FIELD(_sectionHeaderTemplate);
    FIELD(_upcomingSectionHeaderTemplate);
    FIELD(_noSeasonSectionTemplate);
    FIELD(_upcomingEventWidgetTemplate);
    FIELD(_scrollContentParent);
    FIELD(_scrollList);
    FIELD(_tooltipContainer, OptionalReference());
}

DESCRIBE(WelcomeCityPopupSlice) {
    FIELD(_headerText);
    FIELD(_tokenImageLoader);
    FIELD(_cityIconImageLoader);
    FIELD(_timer);
    FIELD(_tokenButton);
    FIELD(_eventCoinsButton);
    FIELD(_timerRoot);
    FIELD(_seasonEndRoot);
    METHOD(ShowTokensTooltip);
    METHOD(ShowEventCoinsTooltip);
}

namespace {

DateTime Now() {
    return AppCore::Time().UTCTime();
}

// A result of false guarantees that a current season exists, which lets WorldTourHeaderWidget read
// its end time without another null test.
bool IsSeasonExpired() {
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return !season || season->IsExpired();
}

std::string FeaturedCityName() {
    const Shared<CityEntry> city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
    return city ? LocalizationHelper::GetCityName(*city) : std::string();
}

/// Shrinks or grows a laid-out header by `delta` units.
void AddHeight(const Ref<LayoutElement>& element, float delta) {
    if (!element) return;
    // The change is relative, so it adds up: a preferred height of 200 with a delta of -60 becomes
    // 140, and a second call would make it 80. Initialize should therefore run once per
    // instantiated header, as it does in Refresh.
    element->SetMin(kAxisY, element->Min(kAxisY) + delta);
    element->SetPreferred(kAxisY, element->Preferred(kAxisY) + delta);
}

}  // namespace

// Headers.

void WorldTourCategoryWidget::Initialize(const Shared<ChallengeUiCategory>& category, bool /*isEmpty*/) {
    _category = category;
    if (!category) return;
    // An empty Label leaves the label's text as it was, while an empty SubLabel hides the
    // sub-label's whole object.
    if (!category->Label.empty() && _labelText) _labelText->SetText(Translate(category->Label));
    if (!_subLabelText) return;
    _subLabelText->GetObject().SetActive(!category->SubLabel.empty());
    if (!category->SubLabel.empty()) _subLabelText->SetText(Translate(category->SubLabel));
}

void WorldTourHeaderWidget::Initialize(const Shared<ChallengeUiCategory>& category, bool /*isEmpty*/) {
    WorldTourCategoryWidget::Initialize(category, false);
    if (IsSeasonExpired()) {
        _eventCoinsStoreButton->GetObject().SetActive(false);
        _seasonTimerContainer->SetActive(false);
        // Gives back the space of the hidden timer, so that the header leaves no gap in its place.
        AddHeight(_layoutElement, -_seasonTimerHeight);
    } else {
        _seasonTimer->Init(AppManagers::SeasonHunt().CurrentSeasonHunt()->TimeSlot.EndTime);
    }
    _cityNameText->SetText(FeaturedCityName());
    if (_eventCoinsStoreButton) _eventCoinsStoreButton->CheckEventCoinsProducts();
}

void WorldTourHeaderWidget::OpenInfo() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSeasonHuntInfoPopupView);
}

// The state info travels with the navigation, so that closing the store calls back into this
// header.
void WorldTourHeaderWidget::OpenEventCoinsStore() {
    const auto info = MakeShared<StateInfoWithCallbacks>();
    // What was bought there may leave nothing more to buy.
    info->OnClose.Add(this, [this] {
        if (_eventCoinsStoreButton) _eventCoinsStoreButton->CheckEventCoinsProducts();
    });
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiEventCoinsStoreView, info);
}

// The base runs first because it turns the sub-label on whenever SubLabel has text; an empty
// section then has to hide it again at the end.
void WorldTourSectionWidget::Initialize(const Shared<ChallengeUiCategory>& category, bool isEmpty) {
    WorldTourCategoryWidget::Initialize(category, false);
    _emptySectionContainer->SetActive(isEmpty);
    // The container is switched before this test, so a null category still gets the right
    // visibility, but no text and no added height.
    if (!isEmpty || !category) return;
    _emptySectionText->SetText(Translate(category->EmptyLabel));
    AddHeight(_layoutElement, _emptySectionAddedHeight);
    if (_subLabelText) _subLabelText->GetObject().SetActive(false);
}

void WorldTourNoSeasonSectionWidget::OpenStore() {
    AppCore::Instance().NativeStoreManager().OpenStore();
}

// Event widgets.

std::string SharedWorldTourEventWidget::GetLocalizedTitle() const {
    return _instance ? ChallengeUIHelper::GetChallengeTitle(*_instance) : std::string();
}

void SharedWorldTourEventWidget::UpdateIcon() {
    if (_challengeImageLoader && _instance)
        _challengeImageLoader->Request(ChallengeUIHelper::GetEventWidgetIconId(*_instance));
}

void SharedWorldTourEventWidget::UpdateTitle() {
    _titleText->SetText(GetLocalizedTitle());
}

// Stores the instance first, because UpdateIcon and UpdateTitle read the member, and the parameter
// has been moved from.
void UpcomingWorldTourEventWidget::Initialize(Shared<ChallengeInstanceData> instance) {
    _instance = std::move(instance);
    UpdateIcon();
    UpdateTitle();
    if (_timer && _instance) _timer->Init(_instance->StartDate);
}

// The list.

void WorldTourSlice::OnPrepare() {
    Slice::OnPrepare();
    // Each of these four events rebuilds the whole list. The lambdas only drop an argument that
    // Refresh does not take.
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &WorldTourSlice::Refresh);
    AppManagers::Profiles().OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { Refresh(); });
    ChallengeManager& challenges = AppManagers::Challenges();
    challenges.OnClearChallenge.Add(this, [this](const Shared<ChallengeInstanceData>&) { Refresh(); });
    challenges.OnChallengeRefreshedByEvents.Add(this, &WorldTourSlice::Refresh);
    _subscribed = true;
    const Shared<WorldTourStateInfo> info = FindStateInfo<WorldTourStateInfo>();
    // Set before Refresh, which compares it with the challenges' ids. Empty means that nothing
    // opens by itself.
    _challengeToOpen = info ? info->AutoSelectChallengeId : std::string();
    Refresh();
}

// A type added to the enum needs a case here: the throw would end Refresh midway, before the later
// categories are built and the scroll position is set.
Ref<WorldTourCategoryWidget> WorldTourSlice::HeaderTemplateFor(const ChallengeUiCategory& category) const {
    switch (category.Type) {
        case ChallengeUiCategoryType::SeasonHeader:
            return _seasonHeaderTemplate;
        case ChallengeUiCategoryType::SectionHeader:
            return _sectionHeaderTemplate;
        case ChallengeUiCategoryType::SectionHeaderUpcoming:
            return _upcomingSectionHeaderTemplate;
    }
    throw ArgumentOutOfRangeException("category.Type");
}

void WorldTourSlice::Refresh() {
    ClearContent();
    const bool expired = IsSeasonExpired();
    ChallengeManager& challenges = AppManagers::Challenges();
    const GameDataManager& gameData = GameDataManager::Instance();
    const Shared<ChallengeDataCollection> data = gameData.HasDataObject() ? gameData.Challenges() : nullptr;
    if (data) {
        for (const Shared<ChallengeUiCategory>& category : data->ChallengeUiCategories) {
            if (!category) continue;
            const std::vector<Shared<ChallengeInstanceData>> visible =
                challenges.GetVisibleChallenges(category->ChallengeIds);
            // There are two separate reasons to skip. A category with no visible challenge stays
            // only if ShowEmpty is set, and its header is then told that it is empty. One with
            // RequiresActiveSeason goes once the season has ended, even if 3 of its challenges are
            // still visible.
            if ((visible.empty() && !category->ShowEmpty) || (expired && category->RequiresActiveSeason)) continue;
            const Ref<WorldTourCategoryWidget> header = Instantiate(HeaderTemplateFor(*category), _scrollContentParent);
            header->Initialize(category, visible.empty());
            _categoryWidgets.push_back(header);
            for (const Shared<ChallengeInstanceData>& instance : visible) {
                // An upcoming challenge leaves the loop body before the id is compared, so it is
                // never opened automatically.
                if (instance->IsUpcoming) {
                    const Ref<UpcomingWorldTourEventWidget> widget =
                        Instantiate(_upcomingEventWidgetTemplate, _scrollContentParent);
                    widget->Initialize(instance);
                    _eventWidgets.emplace_back(widget);
                    continue;
                }
                const Ref<WorldTourEventWidget> widget = Instantiate(_eventWidgetTemplate, _scrollContentParent);
                widget->Initialize(instance);
                widget->SetupGroupIcons(_tooltipContainer);
                // Only remembered here; ViewFullyShown does the opening. If the challenge appears
                // under two categories, the later widget wins.
                if (!_challengeToOpen.empty() && instance->ChallengeID == _challengeToOpen) _widgetToOpen = widget;
                _eventWidgets.emplace_back(widget);
            }
        }
    }
    if (expired && !_noSeasonSection) {
        _noSeasonSection = Instantiate(_noSeasonSectionTemplate, _scrollContentParent);
        _noSeasonSection->Initialize();
    }

    // The list starts at 1 unless a position was saved less than 60 seconds ago. Left at 0.4 and
    // reopened after 45 seconds, it returns to 0.4; after exactly 60 it starts at 1, as the
    // comparison is strict.
    float position = 1;
    if (const ChallengeModel* model = challenges.Model();
        model && model->WorldTourLastScrollPos > -1 &&
        (Now() - model->WorldTourLastScrollTime).TotalSeconds() < SecondsToStoreScroll) {
        position = model->WorldTourLastScrollPos;
    }
    _scrollList->SetScrollPos(position);
    // Rewards left unclaimed by ended challenges are offered at once, in one popup however often the list refreshes.
    NavigationManager& navigation = NavigationManager::Instance();
    if (challenges.IsAnyEventInSunset() && !navigation.IsShowingOrLoadingView(ViewConfigIds::UiEventsMissedRewards)) {
        navigation.QueueNavigation(ViewConfigIds::UiEventsMissedRewards);
    }
}

// The exchange empties _widgetToOpen as it is read, so being fully shown again does not open the
// challenge twice. Clearing the id keeps a later Refresh from choosing a widget anew.
void WorldTourSlice::ViewFullyShown() {
    Slice::ViewFullyShown();
    if (const Ref<WorldTourEventWidget> widget = std::exchange(_widgetToOpen, nullptr)) widget->Open();
    _challengeToOpen.clear();
}

void WorldTourSlice::PrepareHide() {
    Slice::PrepareHide();
    if (ChallengeModel* model = AppManagers::Challenges().Model(); model && _scrollList) {
        model->WorldTourLastScrollPos = _scrollList->GetNormalizedPos();
        model->WorldTourLastScrollTime = Now();
    }
    Unsubscribe();
}

// Undoes the four subscriptions of OnPrepare, so an event added there needs its removal here. The
// flag makes a second call do nothing.
void WorldTourSlice::Unsubscribe() {
    if (!std::exchange(_subscribed, false) || !AppManagers::HasInstance()) return;
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    ChallengeManager& challenges = AppManagers::Challenges();
    challenges.OnClearChallenge.RemoveAll(this);
    challenges.OnChallengeRefreshedByEvents.RemoveAll(this);
}

void WorldTourSlice::ClearContent() {
    for (const Ref<SharedWorldTourEventWidget>& widget : _eventWidgets) {
        if (widget) widget->GetObject().Destroy();
    }
    _eventWidgets.clear();
    // It refers to one of the widgets just destroyed. _challengeToOpen is kept, so a Refresh
    // before the slice is fully shown finds the replacement.
    _widgetToOpen = nullptr;
    if (_noSeasonSection) {
        _noSeasonSection->Clear();
        _noSeasonSection->GetObject().Destroy();
        _noSeasonSection = nullptr;
    }
    for (const Ref<WorldTourCategoryWidget>& widget : _categoryWidgets) {
        if (widget) widget->GetObject().Destroy();
    }
    _categoryWidgets.clear();
}

// The welcome to a season's city.

void WelcomeCityPopupSlice::OnPrepare(WelcomeCityPopupStateInfo& info) {
    // The popup counts as shown from its preparation on, not from when the player closes it.
    AppManagers::SeasonHunt().FlagFeaturedCityPopupAsShown();
    // A city given by the opener takes precedence; the featured or built-in one is the fallback.
    // If there is neither, no icon is requested and the name in the header text is empty.
    const Shared<CityEntry> city = info.city ? info.city : AppManagers::Cities().GetFeaturedOrBuiltInCity();
    if (city) _cityIconImageLoader->Request(city->GetCityIconAddressablesKey());
    _tokenImageLoader->LoadToken();
    const bool expired = IsSeasonExpired();
    // The two roots are alternatives: the countdown during a season, the ended notice after it or
    // without one.
    _seasonEndRoot->SetActive(expired);
    _timerRoot->SetActive(!expired);
    if (!expired) {
        _timer->EnableAutomaticUpdate(false);
        // The end time comes from the opener's info, while the choice to show the timer rests on
        // the current season hunt.
        _timer->Init(info.endSeasonTime);
    }
    const std::string name = city ? LocalizationHelper::GetCityName(*city) : std::string();
    _headerText->SetText(AppManagers::Localization().FormatString(WelcomeKey, name));
}

// Both buttons come through here and share _tooltipId, so showing one tooltip first hides the last
// one shown.
void WelcomeCityPopupSlice::ShowTooltip(std::string_view key, Ref<SceneObject> anchor) {
    auto data = MakeShared<GenericRawTextTooltipData>();
    // The tooltip data takes finished text, so the key is translated here.
    data->RawText = Translate(key);
    data->Anchor = TooltipArrowAnchor::TopCenter;
    if (_tooltipId) AppManagers::Tooltips().HideTooltip(*_tooltipId);
    _tooltipId = AppManagers::Tooltips().ForceShowTooltipOnTop(TooltipIdentifier::GenericDismissable, anchor, data);
}

void WelcomeCityPopupSlice::ShowTokensTooltip() {
    ShowTooltip(TokensTooltipKey, _tokenButton);
}

void WelcomeCityPopupSlice::ShowEventCoinsTooltip() {
    ShowTooltip(EventCoinsTooltipKey, _eventCoinsButton);
}

// The tooltip is shown by the tooltip manager, not by this popup, so it has to be hidden
// explicitly when the popup goes. HasInstance covers teardown in which the managers are already
// gone.
void WelcomeCityPopupSlice::OnDestroyed() {
    ComposedPopupSliceOf::OnDestroyed();
    if (_tooltipId && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_tooltipId);
}

}  // namespace Brantel::Vovezur
