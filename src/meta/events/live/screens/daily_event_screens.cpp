/*
 * Puts live events on screen through daily event panels, the tab and popup that host them, a
 * promotion banner and a menu widget. A host takes the active event from the live events manager,
 * instantiates the panel mapped to its id, then calls SetRenderElements, SetData and the timer's
 * Init in that order. SetData stores the event id first, because names, texts and product lookups
 * read it. Hosts call Cleanup when they hide or drop a panel, so a model that is still loading
 * does not appear late. Panel texts go to the labels as functions that look the words up when
 * called.
 */
#include "meta/events/live/screens/daily_event_screens.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "app/services/app_time.h"
#include "backend/gamedata/game_data_manager.h"
#include "core/events/event_provider.h"
#include "core/vovezur_exception.h"
#include "libs/core/logging/log.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/screens/item_panel_state_info.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/sdk/crash_service.h"
#include "presentation/menu/menu_character.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localized_texts.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/state_info.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/seen/ui_seen_model.h"
#include "ui/tabs/tab_navigation.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(DailyEventNameWidget) {
    FIELD(_firstLabel);
    FIELD(_secondLabel);
}

// References marked optional here are tested for null before use. _eventName is used without a
// test, so every panel must have it set.
DESCRIBE(DailyEventPanel) {
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_eventName);
    FIELD(_descriptionBoxTopText, OptionalReference());
    FIELD(_descriptionBoxBottomText, OptionalReference());
    FIELD(_eventIcon, OptionalReference());
}

DESCRIBE(DailyEventPanelMapping) {
    FIELD(EventId, "eventId");
    FIELD(AnalyticsName, "analyticsName");
    FIELD(Panel, "panel");
}

DESCRIBE(BonusTuesdayPanel) {
    FIELD(_mysteryJackpotText);
    FIELD(_superMysteryJackpotText);
    FIELD(_buttonCheck);
    METHOD(OpenStore);
}

DESCRIBE(BonusWednesdayPanel) {
    FIELD(_brantelButton);
    FIELD(_eventCharacter);
    FIELD(_modelsRoot, OptionalReference());
    METHOD(NavigateToProductSpecificScreen);
}

DESCRIBE(DailyEventTab) {
    FIELD(_panelMappings);
    FIELD(_panelRoot);
    FIELD(_noEventsRoot, OptionalReference());
    FIELD(_referenceViewConfigId);
    FIELD(_renderCamera, OptionalReference());
    FIELD(_renderModelsRoot, OptionalReference());
}

DESCRIBE(DailyEventPopUpSlice) {
    FIELD(_panelMappings);
    FIELD(_panelRoot);
    FIELD(_noEventsRoot, OptionalReference());
    FIELD(_renderCamera, OptionalReference());
    FIELD(_renderModelsRoot, OptionalReference());
}

DESCRIBE(ScoreBonusEventBanner) {
    FIELD(_timeIndicator);
    FIELD(_eventNameLabel);
    FIELD(_eventDescriptionLabel);
    FIELD(_defaultNameKey);
    FIELD(_defaultDescriptionKey);
}

DESCRIBE(LiveEventsMenuWidget) {
    FIELD(_dailyRoot);
    FIELD(_dailyIcon);
    FIELD(_dailyName);
    FIELD(_dailyCountdown);
    FIELD(_festivalRoot);
    FIELD(_festivalIcon);
    FIELD(_festivalName);
    FIELD(_festivalCountdown);
    FIELD(_festivalGroup);
    METHOD(OpenDailyEvent);
    METHOD(OpenFestival);
}

namespace {

// The log is built on the first call rather than during static initialisation, and lets through
// errors and warnings.
const Log& Logger() {
    static const Log log{LogChannels::Engine("LiveEventsManager", LogLevel::Error | LogLevel::Warning)};
    return log;
}

LiveEventsManager& Events() {
    return AppManagers::LiveEvents();
}

// The result points into the given vector, so it holds only while that vector is unchanged. If two
// mappings share an id the first one wins, and an unknown id gives null.
const DailyEventPanelMapping* FindMapping(const std::vector<DailyEventPanelMapping>& mappings,
                                          std::string_view eventId) {
    for (const DailyEventPanelMapping& mapping : mappings) {
        if (mapping.EventId == eventId) return &mapping;
    }
    return nullptr;
}

// An id without event data gives an empty string, which SetData treats the same as an event that
// has no icon.
std::string EventIcon(std::string_view eventId) {
    const Shared<LiveEventData> data = Events().GetEventData(eventId);
    return data ? data->Icon : std::string();
}

}  // namespace

// The name.

std::pair<std::string, std::string> DailyEventNameWidget::SplitName(const std::string& name) {
    // Splits at the last space, so "Big Bonus Day" gives "Big Bonus" and "Day". A name without a
    // space goes whole into both parts.
    const size_t space = name.rfind(' ');
    if (space == std::string::npos) return {name, name};
    return {name.substr(0, space), name.substr(space + 1)};
}

void DailyEventNameWidget::SetEventText(std::string eventId) {
    _eventId = std::move(eventId);
    // Each function owns a copy of the id, so it needs neither this widget nor its _eventId when
    // it runs. The full name is fetched and split anew on each call.
    _firstLabel->SetText([id = _eventId] { return SplitName(Events().GetEventDisplayName(id)).first; });
    _secondLabel->SetText([id = _eventId] { return SplitName(Events().GetEventDisplayName(id)).second; });
}

// The panels.

void DailyEventPanel::OnCreated() {
    // Set at creation, before a host gives the timer its end time. A subclass that overrides
    // OnCreated must call this one to keep the countdown in local time.
    if (_timeIndicator) _timeIndicator->SetUseLocalTime(true);
}

void DailyEventPanel::SetData(std::string eventId) {
    // Must come first: the name, the texts and the icon below are all found through _eventId.
    _eventId = std::move(eventId);
    SetEventName();
    SetDescriptionBoxTexts();
    if (_eventIcon) {
        const std::string icon = EventIcon(_eventId);
        // An event without an icon hides the image object, so a picture from an earlier event does
        // not stay on view.
        _eventIcon->GetObject().SetActive(!icon.empty());
        if (!icon.empty()) _eventIcon->Request(icon);
    }
}

void DailyEventPanel::SetEventName() {
    _eventName->SetEventText(_eventId);
}

void DailyEventPanel::SetDescriptionBoxTexts() {
    // The getters are virtual, so a subclass changes the words by overriding them alone. The
    // functions hold a bare this, so the labels must not call them once the panel is gone.
    if (_descriptionBoxTopText) _descriptionBoxTopText->SetText([this] { return GetHeadlineText(); });
    if (_descriptionBoxBottomText) _descriptionBoxBottomText->SetText([this] { return GetDescriptionText(); });
}

std::string DailyEventPanel::GetHeadlineText() const {
    return AppManagers::Localization().GetString(LocalizationHelper::GetEventHeadlineKey(_eventId));
}

std::string DailyEventPanel::GetDescriptionText() const {
    return AppManagers::Localization().GetString(LocalizationHelper::GetEventDescriptionKey(_eventId));
}

void BonusTuesdayPanel::SetData(std::string eventId) {
    DailyEventPanel::SetData(std::move(eventId));
    ShowMegaJackpotDisplay();
    // Removing first keeps a single handler when SetData runs more than once; otherwise one click
    // would call OpenStore several times.
    _buttonCheck->OnClick.RemoveAll(this);
    _buttonCheck->OnClick.Add(this, &BonusTuesdayPanel::OpenStore);
}

void BonusTuesdayPanel::OnDestroyed() {
    if (_buttonCheck) _buttonCheck->OnClick.RemoveAll(this);
}

// Both loot entries are fetched before either label is touched, so if one is missing the error is
// logged and neither text changes. EventId() must already be set, which is why SetData calls the
// base first.
void BonusTuesdayPanel::ShowMegaJackpotDisplay() {
    const Shared<LootTableEntryData> mega = Events().GetMegaJackpotRewardEntry(EventId());
    if (!mega) {
        Logger().Error("BonusTuesdayPanel : No loot table override found for mystery box.");
        return;
    }
    const Shared<LootTableEntryData> superMega = Events().GetSuperMegaJackpotRewardEntry(EventId());
    if (!superMega) {
        Logger().Error("BonusTuesdayPanel : No loot table override found for super mystery box.");
        return;
    }
    // Only the maximum is copied into the function. Formatting waits until the text is made, so it
    // uses the localization of that moment.
    _mysteryJackpotText->SetText([max = mega->Max] { return AppManagers::Localization().FormatNumber(max); });
    _superMysteryJackpotText->SetText([max = superMega->Max] { return AppManagers::Localization().FormatNumber(max); });
}

void BonusTuesdayPanel::OpenStore() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiStoreView, MakeShared<TabbedSliceStateInfo>(1));
}

void BonusWednesdayPanel::OnCreated() {
    DailyEventPanel::OnCreated();
    // Added once at creation rather than in SetData, so giving the panel new data does not stack
    // up handlers.
    _brantelButton->OnClick.Add(this, &BonusWednesdayPanel::NavigateToProductSpecificScreen);
}

void BonusWednesdayPanel::SetRenderElements(Ref<Camera>, Ref<Transform> modelsRoot) {
    // A null root keeps the one the panel already has, so a host without render elements does not
    // wipe it. The camera is not used.
    if (modelsRoot) _modelsRoot = std::move(modelsRoot);
}

void BonusWednesdayPanel::SetData(std::string eventId) {
    DailyEventPanel::SetData(std::move(eventId));
    // An earlier Cleanup leaves this flag set, and the load callbacks would then drop every new
    // model. It has to be cleared before ShowEventProduct starts a load.
    _loadRequestCancelled = false;
    // The two calls below read _eventProductItem without a null test, so they may run only after a
    // product was found.
    if (!TryGetEventProduct()) return;
    ShowEventProduct();
    ShowProductDescriptionBox();
}

bool BonusWednesdayPanel::TryGetEventProduct() {
    const std::string now = AppCore::Time().ClientLocalTime().ToString();
    // The throws lead straight to the catch below, so an empty list and a missing item are logged
    // and recorded in one place, with a live exception for current_exception to pick up. Other
    // exception types go on to the caller.
    try {
        const std::vector<Shared<ProductData>> products = Events().GetProductsForEvent(EventId());
        if (products.empty()) throw VovezurException("No products found for event " + EventId() + ". Time: " + now);
        // Only the first product counts. For a list of three, the second and third are ignored,
        // even if the first has no main item.
        const Shared<RewardItemData> item = products.front() ? products.front()->GetMainItem() : nullptr;
        if (!item) throw VovezurException("Null product found for event " + EventId() + ". Time: " + now);
        _eventProductItem = item;
        return true;
    } catch (const VovezurException& error) {
        Logger().Warning(error.what());
        CrashService::RecordException(std::current_exception());
        // Clears the item of an earlier call, so the button cannot open a product that belongs to
        // another event.
        _eventProductItem = nullptr;
        return false;
    }
}

void BonusWednesdayPanel::ShowEventProduct() {
    // The model stays hidden until OnModelLoaded, so no half-loaded figure is seen. A product that
    // is neither a character nor a hoverboard starts no load and leaves it hidden.
    _eventCharacter->SetVisible(false);
    const Listener<> loaded{this, &BonusWednesdayPanel::OnModelLoaded};
    if (_eventProductItem->Type == RewardType::Character) {
        const CharacterOutfitIdentifier outfit = CharacterOutfitIdentifier::FromID(_eventProductItem->ID);
        _eventCharacter->LoadAndShowCharacter(outfit.Character, outfit.Outfit, OutfitVisualMode::Menu,
                                              /*useOutfitAnimator=*/true, loaded);
    } else if (_eventProductItem->Type == RewardType::Hoverboard) {
        // The board is shown under the selected courier, with the upgrades that the product names.
        const BoardUpgradeIdentifier board = BoardUpgradeIdentifier::FromID(_eventProductItem->ID);
        const CharacterOutfitIdentifier rider = AppManagers::Characters().SelectedCharacter();
        // A board takes two loads in a row: the rider first, then the board from the rider's
        // callback. The callback copies the board identifier because the local one is gone by the
        // time it runs.
        _eventCharacter->LoadAndShowCharacter(
            rider.Character, rider.Outfit, OutfitVisualMode::Menu, /*useOutfitAnimator=*/false,
            Listener<>(this, [this, board] {
                // Cleanup may have run while the rider was loading; without this test the board
                // load would start after the cancel.
                if (_loadRequestCancelled) return;
                std::vector<std::string> upgrades;
                // An upgrade "x" is passed on as a list holding just "x", while an empty or
                // default upgrade gives an empty list.
                if (!board.Upgrade.empty() && board.Upgrade != BoardUpgradeIdentifier::DefaultBoardUpgrade) {
                    upgrades.push_back(board.Upgrade);
                }
                _eventCharacter->LoadAndShowHoverboard(board.Board, std::move(upgrades),
                                                       {this, &BonusWednesdayPanel::OnModelLoaded});
            }));
    }
}

void BonusWednesdayPanel::OnModelLoaded() {
    // A load that finishes after Cleanup ends here, so the model stays hidden.
    if (_loadRequestCancelled) return;
    _eventCharacter->SetVisible(true);
    if (_eventProductItem && _eventProductItem->Type == RewardType::Hoverboard) {
        _eventCharacter->PrepareForHoverboardPreview();
    }
}

void BonusWednesdayPanel::ShowProductDescriptionBox() {
    const LocalizationManager& localization = AppManagers::Localization();
    if (_eventProductItem->Type == RewardType::Character) {
        _productName =
            LocalizationHelper::GetCharacterName(CharacterOutfitIdentifier::FromID(_eventProductItem->ID).Character);
        _productCollectionName = localization.GetString(CharacterCrewTextKey);
    } else if (_eventProductItem->Type == RewardType::Hoverboard) {
        _productName = LocalizationHelper::GetBoardName(BoardUpgradeIdentifier::FromID(_eventProductItem->ID).Board);
        _productCollectionName = localization.GetString(BoardCollectionTextKey);
    }
    // The base SetData set these texts before the product was known. Setting them again brings in
    // the names just stored.
    SetDescriptionBoxTexts();
}

std::string BonusWednesdayPanel::GetHeadlineText() const {
    // The product name fills the placeholder in the event's headline. Until a product has been
    // found the name is empty.
    return AppManagers::Localization().FormatString(LocalizationHelper::GetEventHeadlineKey(EventId()), _productName);
}

std::string BonusWednesdayPanel::GetDescriptionText() const {
    return AppManagers::Localization().FormatString(LocalizationHelper::GetEventDescriptionKey(EventId()), _productName,
                                                    _productCollectionName);
}

void BonusWednesdayPanel::Cleanup() {
    // Set before the request is cleaned, so a callback that fires during that call is already
    // turned away.
    _loadRequestCancelled = true;
    _eventCharacter->CleanLoadRequest();
}

void BonusWednesdayPanel::NavigateToProductSpecificScreen() {
    // The button is live from creation on, so a click can come when no product was found. Such a
    // click, or one for another reward type, leaves the player on the current view.
    if (!_eventProductItem) return;
    NavigationManager& navigation = NavigationManager::Instance();
    if (_eventProductItem->Type == RewardType::Character) {
        navigation.GoBack();
        navigation.QueueNavigation(ViewConfigIds::UiCharactersPopupView,
                                   ItemPanelStateInfo::ForCharacter(_eventProductItem->ID));
    } else if (_eventProductItem->Type == RewardType::Hoverboard) {
        navigation.GoBack();
        navigation.QueueNavigation(ViewConfigIds::UiBoardsPopupView,
                                   ItemPanelStateInfo::ForBoard(_eventProductItem->ID));
    }
}

// The tab.

void DailyEventTab::OnEnabled() {
    TabbedPanel::OnEnabled();
    // The event is asked for at each enabling, so a tab opened again on another day builds the
    // panel for that day.
    ShowEvent(Events().GetActiveDailyEvent());
}

void DailyEventTab::OnDisabled() {
    if (!_eventPanel) return;
    // Detached so that an expiry while the tab is off does not build a new panel. The old object
    // is kept, inactive, until DestroyPanel runs.
    if (_eventPanel->TimeIndicator()) _eventPanel->TimeIndicator()->OnTimeExpired.RemoveAll(this);
    _eventPanel->Cleanup();
    // The day's event may have changed by the next enabling, which builds its panel anew; this one must not wake with
    // the tab and name an event that is over.
    _eventPanel->GetObject().SetActive(false);
}

// Only stores the references. A panel receives them when ShowPanel builds it, so a call made later
// does not reach the panel already on show.
void DailyEventTab::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot) {
    _renderCamera = std::move(camera);
    _renderModelsRoot = std::move(modelsRoot);
}

// Does nothing without a panel, so callers need not check. The handler is removed and loads are
// cancelled before the object is destroyed, and the reference is cleared last because the other
// methods test it.
void DailyEventTab::DestroyPanel() {
    if (!_eventPanel) return;
    if (_eventPanel->TimeIndicator()) _eventPanel->TimeIndicator()->OnTimeExpired.RemoveAll(this);
    _eventPanel->Cleanup();
    _eventPanel->GetObject().Destroy();
    _eventPanel = nullptr;
}

void DailyEventTab::ShowEvent(const LiveEventInstance* instance) {
    // The panels draw their models inline, so a host that hands over no render camera still shows the event.
    if (instance) {
        _eventId = instance->EventId;
        _eventEndTime = instance->TimeSlot.EndTime;
        ShowPanel(_eventId);
        // Showing the event counts as seeing it. The notification is removed before
        // RefreshNotifications checks the node below, so the node is checked against the new
        // state.
        AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::NewDailyEventNotification(),
                                                              UINotificationType::Generic);
        CurrentUISeen().SetLastSeenDailyEvent(_eventId);
    } else {
        DestroyPanel();
        if (_noEventsRoot) _noEventsRoot->SetActive(true);
    }
    RefreshNotifications();
}

void DailyEventTab::RefreshNotifications() {
    const Ref<BreadcrumbNotificationNode>& node = NotificationNode();
    if (!node) return;
    node->SetPath(InGameNotificationsHelper::NewDailyEventNotification());
    node->CheckForNotifications();
}

void DailyEventTab::ShowPanel(const std::string& eventId) {
    if (_noEventsRoot) _noEventsRoot->SetActive(false);
    DestroyPanel();
    const DailyEventPanelMapping* mapping = FindMapping(_panelMappings, eventId);
    // Set before the early return, so an event without a mapping clears the name left by the last
    // one.
    AnalyticsName = mapping ? mapping->AnalyticsName : std::string();
    if (!mapping || !mapping->Panel) return;
    _eventPanel = Instantiate(mapping->Panel, &_panelRoot->GetObject());
    _eventPanel->GetObject().SetActive(true);
    // Render elements come before SetData, because SetData can start loading models at once.
    _eventPanel->SetRenderElements(_renderCamera, _renderModelsRoot);
    _eventPanel->SetData(eventId);
    if (const Ref<UITimeUpdater>& timer = _eventPanel->TimeIndicator()) {
        timer->Init(_eventEndTime);
        timer->OnTimeExpired.Add(this, &DailyEventTab::HandleTimeExpired);
    }
    // The channel name joins the slice and the panel: slice "Events" with analytics name "Jackpot"
    // gives "Events.Jackpot". With no active slice nothing is sent.
    if (const Ref<Slice> active = NavigationManager::Instance().GetSliceManager().TryGetActiveSlice()) {
        EventProvider::Ui_ChannelTabNavigation.DispatchEvent(
            {Format("{0}.{1}", active->SliceName(), AnalyticsName), ViewConfigId(_referenceViewConfigId)});
    }
}

void DailyEventTab::HandleTimeExpired() {
    const LiveEventInstance* active = Events().GetActiveDailyEvent();
    // The timer can run out while the manager still reports the same event as active. The panel
    // and its handler then stay as they are.
    if (active && active->EventId == _eventId) return;
    if (_eventPanel && _eventPanel->TimeIndicator()) _eventPanel->TimeIndicator()->OnTimeExpired.RemoveAll(this);
    // Shows the next event, or the empty state when active is null. Either way the panel whose
    // timer called this method is destroyed, so nothing after this line may use it.
    ShowEvent(active);
}

// The popup.

void DailyEventPopUpSlice::OnPrepare() {
    const LiveEventInstance* active = Events().GetActiveDailyEvent();
    _eventId = active ? active->EventId : std::string();
    _eventEndTime = active ? active->TimeSlot.EndTime : DateTime();
    // The empty state is switched both ways, so it disappears again when a later opening finds an
    // event.
    if (_noEventsRoot) _noEventsRoot->SetActive(active == nullptr);
    if (active) ShowPanel(_eventId);
}

void DailyEventPopUpSlice::ShowPanel(const std::string& eventId) {
    const DailyEventPanelMapping* mapping = FindMapping(_panelMappings, eventId);
    if (!mapping || !mapping->Panel) return;
    _eventPanel = Instantiate(mapping->Panel, &_panelRoot->GetObject());
    _eventPanel->GetObject().SetActive(true);
    _eventPanel->SetRenderElements(_renderCamera, _renderModelsRoot);
    _eventPanel->SetData(eventId);
    // Unlike the tab, the popup adds no expiry handler, so an event that ends while it is open
    // does not replace the panel.
    if (const Ref<UITimeUpdater>& timer = _eventPanel->TimeIndicator()) timer->Init(_eventEndTime);
    EventProvider::Ui_ChannelTabNavigation.DispatchEvent(
        {std::string(), ViewConfigId(NavigationManager::Instance().CurrentViewId())});
}

void DailyEventPopUpSlice::UpdateSlice() {
    ComposedPopupSlice::UpdateSlice();
    // The countdown follows the clock every frame; it is drawn anew only when its numbers change.
    if (_eventPanel && _eventPanel->TimeIndicator()) _eventPanel->TimeIndicator()->Refresh();
}

void DailyEventPopUpSlice::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    // Stops pending model loads as the popup starts to hide. The panel object itself is not
    // destroyed here.
    if (_eventPanel) _eventPanel->Cleanup();
}

// The promotion banner.

void ScoreBonusEventBanner::SetData(const PromotionData& promotion) {
    PromotionPopupBanner::SetData(promotion);
    if (promotion.LinkedEventId.empty()) {
        Hide();
        return;
    }
    // A promotion shows only while its linked event is happening. An empty link or an event
    // outside its time slot hides the banner before the timer or labels are touched.
    const TimeSlotStatus status = Events().GetTimeStatusForEvent(promotion.LinkedEventId);
    if (!status.Happening) {
        Hide();
        return;
    }
    _timeIndicator->SetUseLocalTime(true);
    _timeIndicator->Init(status.EndTime);
    const Shared<LiveEventData> event = Events().GetEventData(promotion.LinkedEventId);
    // Each key falls back on its own: an event with a name key but no description key shows its
    // own name above the default description. Without event data both defaults are used.
    _eventName = event && !event->DisplayNameKey.empty() ? event->DisplayNameKey : _defaultNameKey;
    _eventDescription = event && !event->DescriptionKey.empty() ? event->DescriptionKey : _defaultDescriptionKey;
    _eventNameLabel->SetKey(_eventName);
    _eventDescriptionLabel->SetKey(_eventDescription);
}

// The menu.

void LiveEventsMenuWidget::OnCreated() {
    _dailyCountdown->SetUseLocalTime(true);
    _festivalCountdown->SetUseLocalTime(true);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &LiveEventsMenuWidget::Refresh);
    // The game data may have been processed before this widget existed, so it fills itself once
    // without waiting for the next signal.
    Refresh();
}

void LiveEventsMenuWidget::OnDestroyed() {
    // Without this the signal would still call Refresh on a destroyed widget.
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

// Returns the first happening event that matches, or an empty string when there is none. The group
// is ignored when daily is true. It uses no widget state, so the label functions can call it
// without holding the widget.
std::string LiveEventsMenuWidget::HappeningEventName(bool daily, const std::string& group) {
    LiveEventsManager& events = Events();
    for (const auto& [id, instance] : events.GetEventsHappening()) {
        if (daily ? events.IsDailyEvent(id) : instance.Data->EventGroupId == group) {
            return events.GetEventDisplayName(id);
        }
    }
    return {};
}

void LiveEventsMenuWidget::Refresh() {
    LiveEventsManager& events = Events();
    // Both pointers refer to elements of the collection from GetEventsHappening and are read after
    // the loop, so those elements must stay in place until the end. The first match wins, as in
    // HappeningEventName, which keeps icon, name and countdown on the same event.
    const LiveEventInstance* daily = nullptr;
    const LiveEventInstance* festival = nullptr;
    for (const auto& [id, instance] : events.GetEventsHappening()) {
        if (!daily && events.IsDailyEvent(id)) daily = &instance;
        if (!festival && instance.Data->EventGroupId == _festivalGroup) festival = &instance;
    }
    _dailyRoot->SetActive(daily != nullptr);
    if (daily) {
        _dailyIcon->Request(daily->Data->Icon);
        // The names follow the events as they stand when the text is made: a label that outlives a day, or that a
        // copy of this menu brings along before its own refresh, names no event that is over.
        _dailyName->SetText([] { return HappeningEventName(true, {}); });
        _dailyCountdown->Init(daily->TimeSlot.EndTime);
    }
    _festivalRoot->SetActive(festival != nullptr);
    // OpenFestival looks the event up by this id, so it is emptied when no festival is on.
    _festivalId = festival ? festival->EventId : std::string();
    if (festival) {
        _festivalIcon->Request(festival->Data->Icon);
        _festivalName->SetText([group = _festivalGroup] { return HappeningEventName(false, group); });
        _festivalCountdown->Init(festival->TimeSlot.EndTime);
    }
}

void LiveEventsMenuWidget::OpenDailyEvent() {
    // Checked at the click, because the event may have ended since the last Refresh left the
    // button visible.
    if (!Events().GetActiveDailyEvent()) return;
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiDailyEventPopupView);
}

void LiveEventsMenuWidget::OpenFestival() {
    const Shared<RecurringLiveEventData> occurrence = Events().GetCurrentOccurrenceData(_festivalId);
    if (!occurrence) return;
    for (const TemporaryMultiplierData& multiplier : occurrence->Multipliers) {
        // Opens the character of the first multiplier of type Character and skips the others. If
        // the list has none, or the festival has no current occurrence, the click does nothing.
        if (multiplier.Type != TemporaryMultiplierType::Character) continue;
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiCharactersPopupView,
                                                      ItemPanelStateInfo::ForCharacter(multiplier.Id));
        return;
    }
}

}  // namespace Brantel::Vovezur
