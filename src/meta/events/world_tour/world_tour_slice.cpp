/*
 * Builds the world tour's list and keeps it current while the slice is in use. OnPrepare
 * subscribes to four events that lead back to Refresh, and Refresh clears the content and
 * instantiates headers and event widgets again from the game data's categories. State that must
 * outlast a rebuild is kept apart from the widgets: the id of the challenge to open in the slice,
 * the scroll position in the challenge model. PrepareHide writes that position and then
 * unsubscribes, so a hidden slice is no longer rebuilt by those events.
 */
#include "meta/events/world_tour/world_tour_slice.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/events/world_tour/shared_world_tour_event_widget.h"
#include "meta/events/world_tour/world_tour_category_widget.h"
#include "meta/events/world_tour/world_tour_event_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/lists/scroll_list_snapping.h"

namespace Brantel::Vovezur {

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

namespace {

// UTC serves both for the time that PrepareHide stores and for the age that Refresh works out, so
// a change of the device's time zone does not distort the interval.
DateTime Now() {
    return AppCore::Time().UTCTime();
}

// Without any season hunt, as before the first season's data or after the last, the list is out of season: asking a
// missing season whether it has expired would throw and leave the world tour empty.
bool IsSeasonExpired() {
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return !season || season->IsExpired();
}

}  // namespace

// The list.

void WorldTourSlice::OnPrepare() {
    Slice::OnPrepare();
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &WorldTourSlice::Refresh);
    AppManagers::Profiles().OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { Refresh(); });
    ChallengeManager& challenges = AppManagers::Challenges();
    challenges.OnClearChallenge.Add(this, [this](const Shared<ChallengeInstanceData>&) { Refresh(); });
    challenges.OnChallengeRefreshedByEvents.Add(this, &WorldTourSlice::Refresh);
    // Tells Unsubscribe that there are handlers to remove.
    _subscribed = true;
    const Shared<WorldTourStateInfo> info = FindStateInfo<WorldTourStateInfo>();
    _challengeToOpen = info ? info->AutoSelectChallengeId : std::string();
    Refresh();
}

// Returns the base type for all three kinds, so Refresh can treat the headers alike and leave the
// differences to the virtual Initialize.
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

// Starts from nothing each time instead of patching, so no widget can keep data from before the
// event. The order is that of the game data: a header, its challenges, then the next category,
// with the no-season section created last.
void WorldTourSlice::Refresh() {
    ClearContent();
    const bool expired = IsSeasonExpired();
    ChallengeManager& challenges = AppManagers::Challenges();
    const GameDataManager& gameData = GameDataManager::Instance();
    // Without a data object the categories are skipped, but the rest still runs.
    // OnGameDataProcessed brings another Refresh once data has been processed.
    const Shared<ChallengeDataCollection> data = gameData.HasDataObject() ? gameData.Challenges() : nullptr;
    if (data) {
        for (const Shared<ChallengeUiCategory>& category : data->ChallengeUiCategories) {
            if (!category) continue;
            const std::vector<Shared<ChallengeInstanceData>> visible =
                challenges.GetVisibleChallenges(category->ChallengeIds);
            // For example, during a season a category with no visible challenge and ShowEmpty set
            // gets a header whose isEmpty is true and no event widgets.
            if ((visible.empty() && !category->ShowEmpty) || (expired && category->RequiresActiveSeason)) continue;
            const Ref<WorldTourCategoryWidget> header = Instantiate(HeaderTemplateFor(*category), _scrollContentParent);
            header->Initialize(category, visible.empty());
            _categoryWidgets.push_back(header);
            for (const Shared<ChallengeInstanceData>& instance : visible) {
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
                // This runs on each rebuild until ViewFullyShown clears the id, because
                // ClearContent drops the widget found before.
                if (!_challengeToOpen.empty() && instance->ChallengeID == _challengeToOpen) _widgetToOpen = widget;
                _eventWidgets.emplace_back(widget);
            }
        }
    }
    if (expired && !_noSeasonSection) {
        _noSeasonSection = Instantiate(_noSeasonSectionTemplate, _scrollContentParent);
        _noSeasonSection->Initialize();
    }

    // A stored position of -1 or lower counts as none. Otherwise its age decides: at 59 seconds it
    // is used, at 60 it is not.
    float position = 1;
    if (const ChallengeModel* model = challenges.Model();
        model && model->WorldTourLastScrollPos > -1 &&
        (Now() - model->WorldTourLastScrollTime).TotalSeconds() < SecondsToStoreScroll) {
        position = model->WorldTourLastScrollPos;
    }
    // Set after the widgets have been created, since a normalized position is relative to the
    // length of the content.
    _scrollList->SetScrollPos(position);
    // Rewards left unclaimed by ended challenges are offered at once. A refresh while that popup is open or loading
    // queues no second one: every processing of the game data or merge refreshes the list, and each would stack
    // another copy of the same popup for the player to close one by one.
    NavigationManager& navigation = NavigationManager::Instance();
    if (challenges.IsAnyEventInSunset() && !navigation.IsShowingOrLoadingView(ViewConfigIds::UiEventsMissedRewards)) {
        navigation.QueueNavigation(ViewConfigIds::UiEventsMissedRewards);
    }
}

void WorldTourSlice::ViewFullyShown() {
    Slice::ViewFullyShown();
    if (const Ref<WorldTourEventWidget> widget = std::exchange(_widgetToOpen, nullptr)) widget->Open();
    // Used once: a refresh while the challenge's popup is open would find the challenge again, and the list, fully
    // shown again as the popup closes, would reopen the popup that the player has just closed.
    _challengeToOpen.clear();
}

// With no challenge model or no scroll list nothing is saved, but the slice still unsubscribes.
void WorldTourSlice::PrepareHide() {
    Slice::PrepareHide();
    if (ChallengeModel* model = AppManagers::Challenges().Model(); model && _scrollList) {
        model->WorldTourLastScrollPos = _scrollList->GetNormalizedPos();
        model->WorldTourLastScrollTime = Now();
    }
    Unsubscribe();
}

void WorldTourSlice::Unsubscribe() {
    // The exchange clears the flag before the managers are checked, so a repeated call returns at
    // once. If the managers are gone, their accessors below must not be reached.
    if (!std::exchange(_subscribed, false) || !AppManagers::HasInstance()) return;
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    ChallengeManager& challenges = AppManagers::Challenges();
    challenges.OnClearChallenge.RemoveAll(this);
    challenges.OnChallengeRefreshedByEvents.RemoveAll(this);
}

// Destroys the scene objects besides emptying the vectors: dropping the references alone would not
// take the old widgets out of the scene. Entries that are already null are passed over.
void WorldTourSlice::ClearContent() {
    for (const Ref<SharedWorldTourEventWidget>& widget : _eventWidgets) {
        if (widget) widget->GetObject().Destroy();
    }
    _eventWidgets.clear();
    _widgetToOpen = nullptr;
    if (_noSeasonSection) {
        _noSeasonSection->Clear();
        _noSeasonSection->GetObject().Destroy();
        // Reset to null so that Refresh creates a new section if the season is still over.
        _noSeasonSection = nullptr;
    }
    for (const Ref<WorldTourCategoryWidget>& widget : _categoryWidgets) {
        if (widget) widget->GetObject().Destroy();
    }
    _categoryWidgets.clear();
}

}  // namespace Brantel::Vovezur
