/*
 * Shows the season crew collection, or a substitute panel when there is none. Init stores the
 * collection, looks up its catalogue entry and calls UpdateActiveDisplay, which refreshes the
 * header, progress and timer before BuildContent creates one widget per item. Afterwards manager
 * events keep it current: a claimed item updates only the progress, while a multiplier change
 * reruns the display without sorting. Both panels keep their popup data and open it through the
 * same function.
 */
#include "meta/collections/screens/collection_season_crew.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/collections/collectible_sorters.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collections_manager.h"
#include "meta/collections/screens/collection_color_schema.h"
#include "meta/collections/screens/collection_item_widget.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/progress/score_multiplier_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionSeasonCrewWidget) {
    FIELD(_headerText);
    FIELD(_progressText);
    FIELD(_timerIndicator);
    FIELD(_infoButton);
    // May be left unassigned, so Init tests it before applying the schema.
    FIELD(_colorSchemaReceiver, OptionalReference());
    FIELD(_collectionItemPrefab);
    FIELD(_listRoot);
}

DESCRIBE(CollectionSeasonCrewNotAvailableWidget) {
    FIELD(_infoButton);
}

// Shared by both panels. Without data the button press does nothing.
void ShowSeasonCrewInfo(const Shared<CollectionInfoPopupData>& data) {
    if (!data) return;
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiInfoBigFlavourImagePopupView,
        InfoPopupStateInfo::Build(data->TitleTextKey, data->TitleImageId, std::string(), data->Items));
}

// Constructor and destructor are defined here because the header only forward-declares the sorter
// held by unique_ptr, and destroying it needs the full type.
CollectionSeasonCrewWidget::CollectionSeasonCrewWidget() = default;
CollectionSeasonCrewWidget::~CollectionSeasonCrewWidget() = default;

void CollectionSeasonCrewWidget::OnCreated() {
    _infoButton->OnClick.Add(this, &CollectionSeasonCrewWidget::HandleShowInfoView);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, [this] {
        // The guard skips the refresh before Init and after an Init without a collection, when
        // there is nothing to display. Passing false asks for no new sorting.
        if (_currentCollection) UpdateActiveDisplay(false);
    });
    AppManagers::Collections().OnItemClaimed.Add(
        this, [this](const std::string&, const CollectionItemInstance&) { UpdateGlobalProgress(); });
}

void CollectionSeasonCrewWidget::OnDestroyed() {
    Unsubscribe();
    if (_prioritySorter) _prioritySorter->Clear();
}

// Runs from both Clear and OnDestroyed, so it may be called twice; removing handlers by owner
// makes the second pass find nothing. The managers are touched only while they still exist.
void CollectionSeasonCrewWidget::Unsubscribe() {
    if (_infoButton) _infoButton->OnClick.RemoveAll(this);
    if (!AppManagers::HasInstance()) return;
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    AppManagers::Collections().OnItemClaimed.RemoveAll(this);
}

void CollectionSeasonCrewWidget::Init(Shared<CollectionInstanceData> collection,
                                      Shared<CollectionInfoPopupData> infoData, std::string colorSchemaId) {
    _currentCollection = std::move(collection);
    _infoPopupData = std::move(infoData);
    _colorSchemaID = std::move(colorSchemaId);
    // Returning here leaves the widget hidden and avoids reading the id of a null collection
    // below.
    if (!_currentCollection) {
        GetObject().SetActive(false);
        return;
    }
    const Shared<CollectionData> data = AppManagers::Collections().Data();
    // May end up null when the catalogue is not there. The code below then falls back to 0 points,
    // 0 bonus and a total of 0, and leaves the timer alone.
    _collectionData = data ? data->GetById(_currentCollection->Id) : nullptr;
    _prioritySorter = std::make_unique<SeasonalCollectiblePrioritySorter>();
    if (_colorSchemaReceiver) _colorSchemaReceiver->ApplySchema(_colorSchemaID);
    UpdateActiveDisplay(true);
}

void CollectionSeasonCrewWidget::UpdateActiveDisplay(bool doSort) {
    // Activated first, because BuildContent at the end may hide the object again when there are no
    // items.
    GetObject().SetActive(true);
    _headerText->SetText([this] { return GetLocalizedHeader(); });
    UpdateGlobalProgress();
    if (_collectionData) {
        if (const Shared<TimeSlotData> slot = _collectionData->TimeSlot()) {
            // The timer gets the end of the slot, not its length: a slot starting at 12:00 that
            // lasts 3600 seconds gives 13:00.
            _timerIndicator->Init(slot->StartTime.AddSeconds(slot->DurationInSeconds));
        }
    }
    BuildContent(doSort);
}

// Rebuilds the list only when it is empty or its size differs from the collection's. With 5
// widgets and 5 items, a multiplier change keeps the existing widgets and their order.
void CollectionSeasonCrewWidget::BuildContent(bool doSort) {
    const int count = _currentCollection ? static_cast<int>(_currentCollection->Items.size()) : 0;
    if (_itemWidgets.empty() || std::ssize(_itemWidgets) != count) {
        _itemWidgets.clear();
        // Children are held in a local copy, so destroying them does not disturb the loop.
        const std::vector<Ref<SceneObject>> children = _listRoot->GetObject().Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (*child) (*child)->Destroy();
        }
        std::vector<Shared<CollectionItemInstance>> items;
        if (_currentCollection) items = _currentCollection->Items;
        if (doSort && _prioritySorter) {
            // A null result means there is no sorted list, and the items then keep the
            // collection's own order.
            if (const std::vector<Shared<CollectionItemInstance>>* sorted = _prioritySorter->SortedItems()) {
                items = *sorted;
            }
        }
        for (const Shared<CollectionItemInstance>& item : items) {
            // A null item gets no widget, so the list can hold fewer widgets than the collection
            // has items.
            if (!item) continue;
            const Ref<CollectionItemWidget> widget = Instantiate(_collectionItemPrefab, &_listRoot->GetObject());
            widget->GetObject().SetName(item->Id);
            widget->GetObject().SetActive(true);
            widget->Init(_currentCollection->Id, item, _collectionData ? _collectionData->GetItemPoints(item->Id) : 0,
                         _collectionData ? _collectionData->GetItemBonus(item->Id) : 0, _colorSchemaID);
            _itemWidgets.push_back(widget);
        }
    }
    // Undoes the activation from UpdateActiveDisplay, so an empty collection shows no bare header.
    if (_itemWidgets.empty()) GetObject().SetActive(false);
}

void CollectionSeasonCrewWidget::HandleShowInfoView() {
    ShowSeasonCrewInfo(_infoPopupData);
}

// With 3 owned out of 10 the text becomes "(3/10". Without a collection the previous text stays.
void CollectionSeasonCrewWidget::UpdateGlobalProgress() {
    if (!_currentCollection) return;
    const int owned = AppManagers::Collections().GetBonusOwned(*_currentCollection);
    const int total = _collectionData ? _collectionData->GetTotalBonus() : 0;
    _progressText->SetText(Format(ProgressFormat, owned, total));
}

std::string CollectionSeasonCrewWidget::GetLocalizedHeader() const {
    const Shared<CityEntry> city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
    // Without a city the header is still formatted, with an empty name in its place.
    const std::string name = city ? LocalizationHelper::GetCityName(*city) : std::string();
    return AppManagers::Localization().FormatString(SeasonCrewHeaderKey, name);
}

// Unlike OnDestroyed, this also clears the item widgets, but it neither destroys them nor empties
// the list.
void CollectionSeasonCrewWidget::Clear() {
    Unsubscribe();
    if (_prioritySorter) _prioritySorter->Clear();
    for (const Ref<CollectionItemWidget>& widget : _itemWidgets) {
        if (widget) widget->Clear();
    }
}

void CollectionSeasonCrewNotAvailableWidget::Init(const Shared<CollectionInstanceData>& collection,
                                                  Shared<CollectionInfoPopupData> infoData) {
    _infoPopupData = std::move(infoData);
    // The reverse of the crew widget's test: a collection hides this panel, and its absence shows
    // it.
    if (collection) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    // Init may run again, and without this removal each press would queue the popup once per
    // earlier Init.
    _infoButton->OnClick.RemoveAll(this);
    _infoButton->OnClick.Add(this, &CollectionSeasonCrewNotAvailableWidget::HandleShowInfoView);
}

void CollectionSeasonCrewNotAvailableWidget::HandleShowInfoView() {
    ShowSeasonCrewInfo(_infoPopupData);
}

void CollectionSeasonCrewNotAvailableWidget::Clear() {
    if (_infoButton) _infoButton->OnClick.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
