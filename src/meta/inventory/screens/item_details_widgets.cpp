/*
 * Drives the panel that shows one item with its skins: names, skin buttons, action button,
 * multipliers, offers, collections and the loading of the model. DisplayItem stores the item and
 * skin, starts a load and calls Populate, which respawns the skin buttons and selects the one for
 * the chosen skin. That selection, like a later press on a skin button, goes through
 * HandleSkinButtonSelected, which writes the selected skin before anything else is refreshed, as
 * most helpers read that shared field rather than an argument. The character widget supplies the
 * item, the texts and the model, and loads again after each selection.
 */
#include "meta/inventory/screens/item_details_widgets.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "meta/events/hunts/character_hunt_manager.h"

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collections_manager.h"
#include "meta/collections/screens/collection_tooltip.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/item_action_buttons.h"
#include "meta/inventory/screens/skin_buttons.h"
#include "meta/photo_mode/photo_mode_entry.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/shop_manager.h"
#include "meta/widgets/multiplier_widgets.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/event.h"
#include "platform/base/format.h"
#include "platform/base/type.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/transform.h"
#include "presentation/character/outfit_configs.h"
#include "presentation/menu/menu_character.h"
#include "privacy/localization/localization_helper.h"
#include "ui/cameras/send_front_canvas.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/layout/ui_element_spawner.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

namespace {

/// When the event or offer through which a skin is earned ends, and whether that moment is on the player's own clock.
struct SourceCountdown {
    DateTime End;
    // Handed to the timer just before its end time; of the sources below, the live events are the
    // ones that set it.
    bool LocalTime = false;
};

/// The first of the season, the challenge, the live events and the calendar that the skin is earned through gives the
/// count-down: none when that one has ended or is unknown, even if a later source still runs.
std::optional<SourceCountdown> FindSourceCountdown(const SkinnableItem& item, std::string_view skinId) {
    // Each source that matches returns from inside its own block, so the order of the blocks is
    // the priority. A skin with both a season hunt and a calendar source takes its answer from the
    // season.
    if (item.HasSource(ItemSource::SeasonHunt, skinId)) {
        const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
        if (!season || !season->Data) return std::nullopt;
        const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(season->Data->TimeSlot());
        if (!status.Happening) return std::nullopt;
        return SourceCountdown{status.EndTime};
    }
    if (item.HasSource(ItemSource::Challenge, skinId)) {
        // The source's related data is the challenge's id; an id that the manager doesn't know
        // gives no count-down.
        const std::string challengeId = item.GetRelatedSourceData(ItemSource::Challenge, skinId);
        const Shared<ChallengeInstanceData> challenge = AppManagers::Challenges().GetChallenge(challengeId);
        if (!challenge) return std::nullopt;
        return SourceCountdown{challenge->EndDate};
    }
    // The multiplier event is asked before the character hunt, and the first one the skin has
    // decides: if it is not happening, the hunt is not tried.
    for (const ItemSource source : {ItemSource::LiveEvent_Multiplier, ItemSource::LiveEvent_CharacterHunt}) {
        if (!item.HasSource(source, skinId)) continue;
        // Live events keep the player's own time.
        const TimeSlotStatus status =
            AppManagers::LiveEvents().GetTimeStatusForEvent(item.GetRelatedSourceData(source, skinId));
        if (!status.Happening) return std::nullopt;
        return SourceCountdown{status.EndTime, true};
    }
    if (item.HasSource(ItemSource::Calendar, skinId)) {
        const std::string calendarId = item.GetRelatedSourceData(ItemSource::Calendar, skinId);
        const Shared<CalendarInstanceData> calendar = AppManagers::Calendars().GetCalendar(calendarId);
        if (!calendar) return std::nullopt;
        return SourceCountdown{calendar->EndTime};
    }
    return std::nullopt;
}

}  // namespace

DESCRIBE(FavoriteButton) {
    FIELD(_favoriteImage);
    FIELD(_disabledFavoriteImage);
}

DESCRIBE(CrewMultiplierWidget) {
    FIELD(_multiplierBonusText);
}

DESCRIBE(SkinnableMultipliersWidget) {
    FIELD(_crewMultiplierWidget);
    FIELD(_addedMultiplierWidget);
}

// Fields marked OptionalReference may be left unset in a layout, so the methods test them for null
// before use. The others, such as the action button and the loading state, are used without a test
// and must be assigned.
DESCRIBE(SkinnableItemDetailsWidget) {
    FIELD(_itemNameText);
    FIELD(_skinNameText);
    FIELD(_skinButtonsRoot);
    FIELD(_skinButtonTemplate);
    FIELD(_uiElementSpawner);
    FIELD(_actionButton);
    FIELD(_favoriteButton, OptionalReference());
    FIELD(_eventBanner, OptionalReference());
    FIELD(_multipliersWidget);
    FIELD(_offerTimer, OptionalReference());
    FIELD(_bundleOfferButton, OptionalReference());
    FIELD(_loadingState);
    FIELD(_loadingCompletedStateElements);
    FIELD(_loadingFailedState);
    FIELD(_collectionButton, OptionalReference());
    FIELD(_photoModeButton, OptionalReference());
    FIELD(_tooltipRoot, OptionalReference());
    FIELD(_frontCanvasRoot, OptionalReference());
    FIELD(_frontElements);
    FIELD(_tooltipIdentifier);
    FIELD(_yOffset);
    METHOD(OnFavoriteButtonPressed);
}

// Both banners depend on the action button's state and are switched in UpdateActionButton; a
// layout may leave out either one.
DESCRIBE(CharacterDetailsWidget) {
    FIELD(_characterModel);
    FIELD(_facebookBanner, OptionalReference());
    FIELD(_firstIAPBanner, OptionalReference());
}

// The two images are opposites, so exactly one of them is switched on after each call.
void FavoriteButton::SetFavorite(bool isFavorite) {
    _favoriteImage->SetActive(isFavorite);
    _disabledFavoriteImage->SetActive(!isFavorite);
}

void CrewMultiplierWidget::UpdateDisplay(int value) {
    _multiplierBonusText->SetTextDirectly(Format(BonusFormat, value));
}

void SkinnableMultipliersWidget::Initialize(ItemSkinIdentifier identifier, int crewMultiplier,
                                            TemporaryMultiplierType type) {
    _itemSkinIdentifier = std::move(identifier);
    _crewMultiplier = crewMultiplier;
    _multiplierType = type;
    UpdateDisplay();
}

void SkinnableMultipliersWidget::UpdateDisplay() {
    // An empty item id means there is nothing to show: the whole widget goes dark and its parts
    // keep their last values. A later call with an id switches it on again.
    GetObject().SetActive(!_itemSkinIdentifier.ItemId().empty());
    if (_itemSkinIdentifier.ItemId().empty()) return;
    // The default type has no added multiplier, so that part is hidden rather than filled.
    if (_multiplierType == TemporaryMultiplierType::Default) {
        _addedMultiplierWidget->GetObject().SetActive(false);
    } else {
        _addedMultiplierWidget->GetObject().SetActive(true);
        _addedMultiplierWidget->SetItemMultipliers(_itemSkinIdentifier, _multiplierType);
    }
    // A crew multiplier of 0 hides this part, which is also what a character widget without a
    // character reports; from 1 upwards the number is shown.
    _crewMultiplierWidget->GetObject().SetActive(_crewMultiplier >= 1);
    if (_crewMultiplier >= 1) _crewMultiplierWidget->UpdateDisplay(_crewMultiplier);
}

// An empty skin id stands for the item's first skin. The same item with the same skin only
// refreshes, unless a rebuild is forced; the same item with another skin counts as changed and
// goes through the full path. A null item leaves the panel as it was.
void SkinnableItemDetailsWidget::DisplayItem(Shared<SkinnableItem> item, std::string selectedSkinId, bool forceRebuild,
                                             bool allowSelect, bool allowSkins) {
    if (!item) return;
    if (selectedSkinId.empty()) selectedSkinId = item->GetSkinId(0);
    const Shared<SkinnableItem> shown = Item();
    // Compared before the selected skin is overwritten on the next line; afterwards a change of
    // skin alone could no longer be seen.
    const bool changed = !shown || shown->ID() != item->ID() || selectedSkinId != _selectedSkin;
    _selectedSkin = std::move(selectedSkinId);
    // Both permissions are stored before either path below, so that a plain refresh sees the new
    // values too.
    _actionButton->AllowSelect = allowSelect;
    _allowSkins = allowSkins;
    if (!forceRebuild && !changed) return Refresh();
    // The item must be in place first, since loading and Populate both fetch it through Item() and
    // not from an argument.
    SetItem(std::move(item));
    LoadAndShowItem();
    Populate();
}

// The crew multiplier is worked out from the widget's own item and selected skin, not from the
// identifier, so both have to be up to date when this is called.
void SkinnableItemDetailsWidget::UpdateMultipliers(const ItemSkinIdentifier& identifier) {
    _multipliersWidget->Initialize(identifier, GetCrewMultiplierForItem(), MultiplierType());
}

void SkinnableItemDetailsWidget::OnCreated() {
    std::vector<Ref<SceneObject>> elements;
    for (const Ref<RectTransform>& element : _frontElements) {
        // Empty entries of the configured list are dropped here; the canvas helper receives the
        // remaining objects.
        if (element) elements.emplace_back(&element->GetObject());
    }
    _frontCanvas = GetObject().GetOrAddComponent<SendFrontCanvas>();
    _frontCanvas->SetFrontElements(_frontCanvasRoot ? Ref<SceneObject>(&_frontCanvasRoot->GetObject()) : nullptr,
                                   std::move(elements));
}

void SkinnableItemDetailsWidget::SetFrontElementsActive(bool active) {
    // The canvas helper exists once OnCreated has run; before that the call does nothing.
    if (_frontCanvas) _frontCanvas->SetFrontCanvasActive(active);
}

void SkinnableItemDetailsWidget::OnEnabled() {
    SetFrontElementsActive(true);
    // Registered under this widget and removed in OnDisabled, so switching the panel off and on
    // does not stack handlers.
    if (_favoriteButton) _favoriteButton->OnClick.Add(this, [this] { HandleFavoriteButtonClicked(); });
    // A processing of the game data may start or end the event that the banner announces.
    GameDataManager::Instance().OnPostGameDataProcessed.Add(this, [this] {
        if (const Shared<SkinnableItem> item = Item()) ShowEventBanner(item->ID());
    });
}

void SkinnableItemDetailsWidget::OnDisabled() {
    _itemNameText->Clean();
    _skinNameText->Clean();
    // Without an item the next DisplayItem finds nothing shown and takes the full path, even for
    // the item and skin that were up before.
    SetItem(nullptr);
    SetFrontElementsActive(false);
    HideCollectionTooltip();
    if (_favoriteButton) _favoriteButton->OnClick.RemoveAll(this);
    GameDataManager::Instance().OnPostGameDataProcessed.RemoveAll(this);
}

// Builds everything that depends on the item and then selects a skin button, which fills in what
// depends on the skin. It also runs when a character or outfit is added, to bring ownership and
// locks up to date, and returns at once when there is no item.
void SkinnableItemDetailsWidget::Populate() {
    const Shared<SkinnableItem> item = Item();
    if (!item) return;
    _itemNameText->SetText([this] { return GetLocalizedItemName(); });
    _actionButton->Initialize(item);
    _actionButton->SetBundleOfferButton(_bundleOfferButton);
    if (_favoriteButton) {
        // Only an owned item can be marked as a favorite, so the button is hidden for the others.
        _favoriteButton->SetActive(item->IsOwned());
        _favoriteButton->SetFavorite(IsFavoriteItem(item->ID()));
    }
    TryShowCollectionButton();
    RespawnSkinButtons();
    // With one skin there is nothing to choose, so the row is hidden whatever the permission says.
    // The button is still built and selected, because the selection is what fills in the name, the
    // offers and the action button.
    if (_skinButtons.size() == 1) {
        _skinButtonsRoot->SetActive(false);
        BuildSkinButton(*_skinButtons[0], 0);
        HandleSkinButtonSelected(*_skinButtons[0]);
        return;
    }
    _skinButtonsRoot->SetActive(_allowSkins);
    for (int index = 0; index < std::ssize(_skinButtons); ++index) {
        // A button is built before it may be selected, as the selection reads the skin id from the
        // button.
        BuildSkinButton(*_skinButtons[index], index);
        if (item->GetSkinId(index) == _selectedSkin) HandleSkinButtonSelected(*_skinButtons[index]);
    }
}

// Gives the old buttons back to the spawner and takes one for each skin. The button at position 2
// stands for the item's skin 2, and Populate relies on this match.
void SkinnableItemDetailsWidget::RespawnSkinButtons() {
    for (const Ref<NonConsumableItemSkinButton>& button : _skinButtons) {
        if (button) _uiElementSpawner->Despawn(button->GetObject());
    }
    _skinButtons.clear();
    // The old selection was among the despawned buttons; keeping it would make the next
    // SelectSkinButton change a button that is no longer part of this row.
    _selectedSkinButton = nullptr;
    const Shared<SkinnableItem> item = Item();
    for (int index = 0; item && index < item->SkinCount(); ++index) {
        _skinButtons.push_back(_uiElementSpawner->Spawn(_skinButtonTemplate));
    }
}

void SkinnableItemDetailsWidget::SelectSkinButton(NonConsumableItemSkinButton& skinButton) {
    // The old button is switched off before the new one is switched on, so pressing the selected
    // button again goes off, then on, and ends up selected.
    if (_selectedSkinButton) _selectedSkinButton->SetSelectionState(false);
    _selectedSkinButton = Ref<NonConsumableItemSkinButton>(&skinButton);
    skinButton.SetSelectionState(true);
}

void SkinnableItemDetailsWidget::UpdatePhotoModeButton() {
    if (!_photoModeButton) return;
    // The button asks again whenever it needs the visuals, so it follows the skin and the board chosen since.
    _photoModeButton->UpdateVisuals([self = Ref<SkinnableItemDetailsWidget>(this)]() -> Shared<PlayerVisualInfo> {
        return self ? self->GetPhotoModeVisualInfo() : nullptr;
    });
}

// The common path of a press and of Populate's own selection. The order matters: the button and
// the skin id are stored first, because the badge, the texts, the offers and the collections are
// all looked up through those two fields.
void SkinnableItemDetailsWidget::HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton) {
    SelectSkinButton(skinButton);
    _selectedSkin = skinButton.SkinId();
    ShowSkinDetails(_selectedSkin);
    const Shared<SkinnableItem> item = Item();
    // Has to follow ShowSkinDetails, which hides the multipliers along with the offers; this call
    // shows them again. Without an item they stay hidden.
    if (item) UpdateMultipliers(ItemSkinIdentifier::FromIds(item->ID(), _selectedSkin));
    if (item) ShowEventBanner(item->ID());
    TryShowCollectionButton();
    UpdatePhotoModeButton();
    // Cleared last, after the action button has had the chance to copy what this badge shows.
    if (const Ref<BreadcrumbNotificationNode>& badge = skinButton.NotificationNode()) badge->ClearNotification();
}

// The starting point of every change of skin: all of these go dark, and the later steps switch on
// those that apply to the new skin. Without it an offer of the previous skin would stay up.
void SkinnableItemDetailsWidget::HideEventAndPromotionElements() {
    _multipliersWidget->GetObject().SetActive(false);
    if (_eventBanner) _eventBanner->SetActive(false);
    if (_offerTimer) _offerTimer->GetObject().SetActive(false);
    if (_bundleOfferButton) _bundleOfferButton->SetActive(false);
}

void SkinnableItemDetailsWidget::ShowSkinDetails(const std::string& skinId) {
    const bool showName = ShouldShowSkinName(skinId);
    _skinNameText->GetObject().SetActive(showName);
    // The text is given as a function that reads the selected skin when it is called, so that
    // field must already hold the new id.
    if (showName) _skinNameText->SetText([this] { return GetLocalizedSkinName(); });
    HideEventAndPromotionElements();
    if (const Shared<SkinnableItem> item = Item()) ShowEventBanner(item->ID());
    const Shared<SkinnableItem> item = Item();
    // An owned skin needs no count-down to the end of its source.
    if (item && _offerTimer && !item->IsSkinOwned(skinId)) {
        if (const std::optional<SourceCountdown> countdown = FindSourceCountdown(*item, skinId)) {
            _offerTimer->GetObject().SetActive(true);
            _offerTimer->SetUseLocalTime(countdown->LocalTime);
            _offerTimer->Init(countdown->End);
        }
    }
    // Runs after the source's count-down because a promotion's end may replace it on the same
    // timer.
    if (item && !item->HasSource(ItemSource::Owned, skinId)) TryShowBundleButtons();
    UpdateActionButton(skinId);
    // Listeners are told last, when the offers and the action button already match the new skin.
    OnSelectionSkinChanged.Invoke(skinId);
}

// Looks through the shop's products that hold the selected skin for a running offer and a bundle.
// The bundle button is hidden first, so every early return leaves it hidden.
void SkinnableItemDetailsWidget::TryShowBundleButtons() {
    if (_bundleOfferButton) _bundleOfferButton->SetActive(false);
    const Shared<SkinnableItem> item = Item();
    if (!item) return;
    ShopManager& shop = AppManagers::Shop();
    const RewardType type = ProductGroupId() == "boards" ? RewardType::Hoverboard : RewardType::Character;
    // True just while the item's first skin is selected: with skins A, B and C, it holds for A and
    // not for B or C.
    const bool anySkin = item->SkinCount() > 0 && _selectedSkin == item->GetSkinId(0);
    const std::optional<ProductList> products =
        shop.GetProductsWithItemInGroup(type, ItemSkinIdentifier(item->ID(), _selectedSkin), anySkin, ProductGroupId());
    if (!products) return;
    Shared<ScheduledPromotionData> bundle;
    bool timed = false;
    for (const Shared<ProductData>& product : *products) {
        const Shared<ScheduledPromotionData> promotion = shop.GetScheduledPromotionData(*product);
        // Products without a promotion and promotions whose products are all owned count neither
        // for the timer nor for the bundle.
        if (!promotion || !promotion->PromotionData || shop.ArePromotionProductsOwned(*promotion)) continue;
        // A later bundle replaces an earlier one, so of two that qualify the last in the list gets
        // the button, while the timer goes by the first promotion.
        if (product->ProductType == ProductType::Bundle) bundle = promotion;
        if (timed || !_offerTimer) continue;
        // The first offer's end takes the place of the source's count-down.
        timed = true;
        const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(promotion->TimeSlot());
        // The timer's turn is already used up here: if the first promotion is not running, the
        // source's count-down stays and later promotions are not tried for it.
        if (!status.Happening) continue;
        _offerTimer->GetObject().SetActive(true);
        _offerTimer->Init(status.EndTime);
    }
    // Only a bundle whose promotion can open its popup.
    if (!bundle || !_bundleOfferButton || !shop.IsValidPromotion(*bundle, DisplayInfoType::Popup)) {
        return;
    }
    _bundleOfferButton->SetActive(true);
    if (const Ref<SimpleButton> button = _bundleOfferButton->GetComponent<SimpleButton>()) {
        // The same button serves one bundle after another, so the old listeners go first;
        // otherwise a press would also open the popup of an earlier skin's bundle.
        button->RemoveAllListeners();
        button->OnClick.Add(this,
                            [bundle] { PromotionsHelper::PerformOpenPopupAction(bundle, nullptr, false, false); });
    }
}

// Runs again at each change of item or skin. The button and any open tooltip are put away first,
// since the tooltip's content belongs to the previous skin, and the button comes back only if the
// feature is on and the skin is part of a collection.
void SkinnableItemDetailsWidget::TryShowCollectionButton() {
    if (_collectionButton) _collectionButton->SetActive(false);
    HideCollectionTooltip();
    if (AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltips(EnumName(_tooltipIdentifier));
    if (!_collectionButton) return;
    const Shared<CollectionData> data = AppManagers::Collections().Data();
    if (!data || !data->Common || !data->Common->Enabled ||
        !FeaturesToggleManager::IsFeatureOn(CollectionsManager::FeatureToggle)) {
        return;
    }
    const Ref<ButtonBase> button = _collectionButton->GetComponent<ButtonBase>();
    if (button) {
        // Removed before the remaining checks, so repeated selections leave one handler of each
        // kind, and none once the skin is in no collection.
        button->OnClick.RemoveAll(this);
        button->OnPressedStarted.RemoveAll(this);
    }
    if (!Item()) return;
    // A new list is made for each skin and kept for the press, which builds the tooltip from it
    // without asking the manager again.
    _collectionsInfo = MakeShared<std::vector<PointsCollectionPair>>(CollectionPairs());
    if (_collectionsInfo->empty()) return;
    _collectionButton->SetActive(true);
    if (!button) return;
    button->OnClick.Add(this, &SkinnableItemDetailsWidget::ShowCollectionTooltip);
    // A press comes down before the tooltip, which goes at any touch, learns of it.
    button->OnPressedStarted.Add(this, [this] {
        _tooltipShownAtPress =
            _collectionTooltipId && AppManagers::Tooltips().HasActiveTooltip(EnumName(_tooltipIdentifier));
    });
}

std::vector<PointsCollectionPair> SkinnableItemDetailsWidget::CollectionPairs() const {
    const Shared<SkinnableItem> item = Item();
    if (!item) return {};
    CollectionsManager& collections = AppManagers::Collections();
    // The multiplier type tells characters and boards apart; anything but the character type is
    // looked up as a board upgrade.
    if (MultiplierType() == TemporaryMultiplierType::Character) {
        return collections.BelongsToCollection(CharacterOutfitIdentifier::FromIDs(item->ID(), _selectedSkin));
    }
    return collections.BelongsToCollection(BoardUpgradeIdentifier::FromIDs(item->ID(), _selectedSkin));
}

// Works as a switch. The first press finds no id and shows the tooltip. At the second, the press
// start notes it as active, the touch takes it away, and the noted flag ends the call with the id
// dropped. The third press finds no id and shows it again.
void SkinnableItemDetailsWidget::ShowCollectionTooltip() {
    // The tooltip goes at the touch that presses the button again, before the press arrives; so a tooltip that was up
    // when this press began counts as shown too, or the second press would show it again rather than put it away. One
    // that a touch elsewhere took away earlier does not: the next press shows it.
    const bool shownAtPress = std::exchange(_tooltipShownAtPress, false);
    if (_collectionTooltipId) {
        const bool wasShown = AppManagers::Tooltips().HideTooltip(*_collectionTooltipId);
        _collectionTooltipId.reset();
        if (wasShown || shownAtPress) return;
    }
    if (!_collectionsInfo || _collectionsInfo->empty()) return;
    const Shared<CollectionTooltipData> data = CollectionTooltip::CreateData(*_collectionsInfo);
    data->ContextName = EnumName(_tooltipIdentifier);
    _collectionTooltipId = AppManagers::Tooltips().ForceShowTooltip(
        _tooltipIdentifier, _collectionButton, _tooltipRoot ? _tooltipRoot : _collectionButton, data);
}

// For showing from code: while a tooltip id is held it does nothing, so unlike a press it cannot
// put the tooltip away. It also needs the button to be switched on, which means there are
// collections to list.
void SkinnableItemDetailsWidget::ShowCollectionInfo() {
    if (_collectionTooltipId || !_collectionButton || !_collectionButton->IsActiveSelf()) return;
    ShowCollectionTooltip();
}

void SkinnableItemDetailsWidget::HideCollectionTooltip() {
    // The managers can be gone by the time the panel is disabled; the id is dropped either way.
    if (_collectionTooltipId && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_collectionTooltipId);
    _collectionTooltipId.reset();
}

// The skin goes to the action button first, which settles its state, and then the badge of the
// selected skin button is carried over. If either badge is missing, the action button's badge is
// left alone.
void SkinnableItemDetailsWidget::UpdateActionButton(const std::string& skinId) {
    _actionButton->SetSelectedSkin(skinId);
    const Ref<BreadcrumbNotificationNode>& badge = _actionButton->ButtonNotificationNode();
    const Ref<BreadcrumbNotificationNode> skinBadge =
        _selectedSkinButton ? _selectedSkinButton->NotificationNode() : Ref<BreadcrumbNotificationNode>();
    if (!badge || !skinBadge) return;
    // A skin that is owned hides its badge and keeps whatever its last check found; the button follows what shows.
    if (skinBadge->GetObject().IsActiveSelf()) {
        badge->SyncToNode(*skinBadge);
    } else {
        badge->SetDisplayedNotificationInstance(nullptr);
        if (badge->Indicator()) badge->Indicator()->HideNotification();
    }
}

// The base has no event of its own and keeps the banner hidden; a widget whose items take part in
// an event overrides this.
void SkinnableItemDetailsWidget::ShowEventBanner(std::string_view /*itemId*/) {
    if (_eventBanner) _eventBanner->SetActive(false);
}

// Hides the finished parts, an earlier failure and the action button, so that nothing can be
// bought or selected from this button while the model is loading.
void SkinnableItemDetailsWidget::NotifyLoadingStarted() {
    _loadingState->SetActive(true);
    for (const Ref<SceneObject>& element : _loadingCompletedStateElements) {
        if (element) element->SetActive(false);
    }
    _loadingFailedState->SetActive(false);
    _actionButton->Hide();
    if (_photoModeButton) _photoModeButton->GetObject().SetActive(false);
}

void SkinnableItemDetailsWidget::NotifyLoadingCompleted(bool success) {
    _loadingState->SetActive(false);
    // On failure the action button and the finished parts stay hidden, as NotifyLoadingStarted
    // left them; only the timer has to be hidden here.
    if (!success) {
        if (_offerTimer) _offerTimer->GetObject().SetActive(false);
        _loadingFailedState->SetActive(true);
        return;
    }
    for (const Ref<SceneObject>& element : _loadingCompletedStateElements) {
        if (element) element->SetActive(true);
    }
    _actionButton->Show();
    UpdatePhotoModeButton();
    // The elements switched on above may include the row of skin buttons, so it is hidden again
    // for an item with a single skin.
    if (_skinButtons.size() == 1) _skinButtonsRoot->SetActive(false);
}

Shared<SkinnableItem> CharacterDetailsWidget::Item() const {
    return _characterMetaData;
}

// Null clears the character. An item of another kind is ignored, and the former character stays.
void CharacterDetailsWidget::SetItem(Shared<SkinnableItem> item) {
    if (!item) {
        _characterMetaData = nullptr;
    } else if (Shared<AvailableCharacter> character = item.As<AvailableCharacter>()) {
        _characterMetaData = std::move(character);
    }
}

void CharacterDetailsWidget::OnEnabled() {
    SkinnableItemDetailsWidget::OnEnabled();
    // A character set but not yet loaded is loaded now; otherwise the model is simply made
    // visible.
    if (!_characterMetaData || IsLoaded()) {
        SetModelActive(true);
    } else {
        LoadAndShowItem();
    }
    CharactersManager& characters = AppManagers::Characters();
    // A new character or outfit changes locks, badges and the favorite button, so the panel is
    // built anew; with no character shown Populate returns at once.
    characters.OnCharacterAdded.Add(this, [this](const CharacterOutfitIdentifier&, RewardOrigin) { Populate(); });
    characters.OnOutfitAdded.Add(this, [this](const CharacterOutfitIdentifier&, RewardOrigin) { Populate(); });
}

void CharacterDetailsWidget::OnDisabled() {
    SkinnableItemDetailsWidget::OnDisabled();
    SetModelActive(false);
    _characterModel->CleanLoadRequest();
    // With the flag down, the next enabling that has a character loads it instead of showing an
    // old model.
    SetLoaded(false);
    if (!AppManagers::HasInstance()) return;
    AppManagers::Characters().OnCharacterAdded.RemoveAll(this);
    AppManagers::Characters().OnOutfitAdded.RemoveAll(this);
}

bool CharacterDetailsWidget::IsFavoriteItem(std::string_view itemId) const {
    return AppManagers::Characters().IsFavoriteCharacter(itemId);
}

void CharacterDetailsWidget::HandleFavoriteButtonClicked() {
    if (!_characterMetaData || !_favoriteButton) return;
    // The image follows the state that the manager returns from the toggle, not a guess from what
    // was shown before.
    _favoriteButton->SetFavorite(AppManagers::Characters().ToggleFavoriteCharacter(
        CharacterOutfitIdentifier(_characterMetaData->ID(), _selectedSkin)));
}

int CharacterDetailsWidget::GetCrewMultiplierForItem() const {
    if (!_characterMetaData) return 0;
    return AppManagers::ScoreMultiplier().GetCharacterCrewMultiplier(
        CharacterOutfitIdentifier(_characterMetaData->ID(), _selectedSkin));
}

void CharacterDetailsWidget::BuildSkinButton(NonConsumableItemSkinButton& button, int index) {
    auto* outfitButton = dynamic_cast<OutfitButtonWidget*>(&button);
    const Shared<OutfitData> outfit = _characterMetaData ? _characterMetaData->Data->GetOutfit(index) : nullptr;
    // A button of another type, or an index without an outfit, is left as it was spawned.
    if (outfitButton == nullptr || !outfit) return;
    outfitButton->SetData(*outfit,
                          {this, [this](NonConsumableItemSkinButton& pressed) { HandleSkinButtonSelected(pressed); }});
    outfitButton->SetLocked(_characterMetaData->IsOutfitLocked(outfit->ID));
    outfitButton->UpdateButtonNotifications(_characterMetaData->ID(), _characterMetaData->IsOutfitOwned(outfit->ID));
}

// The base runs first, as the load reads the skin id it stores. The load then hides the action
// button that the base has just refreshed, until the model is there.
void CharacterDetailsWidget::HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton) {
    SkinnableItemDetailsWidget::HandleSkinButtonSelected(skinButton);
    LoadAndShowItem();
}

void CharacterDetailsWidget::LoadAndShowItem() {
    SkinnableItemDetailsWidget::LoadAndShowItem();
    SetLoaded(false);
    if (!_characterMetaData) return;
    // Comes before the request: if the load were to finish within the call, announcing the start
    // afterwards would bring the loading state back over the finished model.
    NotifyLoadingStarted();
    _characterModel->SetLoadingPurpose(OutfitVisualMode::Idle, {OutfitVisualMode::Run, OutfitVisualMode::Menu});
    _characterModel->LoadCharacterOutfit(_characterMetaData->ID(), _selectedSkin, {this, [this] { OnLoaded(); }},
                                         {this, [this] { OnLoadFailed(); }});
}

void CharacterDetailsWidget::OnLoaded() {
    SetLoaded(true);
    // The model becomes visible only if it can show the outfit of the skin selected now; the panel
    // leaves its loading state either way.
    SetModelActive(_characterModel->ShowLoadedOutfit(_selectedSkin, true));
    NotifyLoadingCompleted(true);
}

void CharacterDetailsWidget::OnLoadFailed() {
    SetLoaded(false);
    NotifyLoadingCompleted(false);
}

void CharacterDetailsWidget::CleanupLoadedItem() {
    _characterModel->CleanLoadRequest();
    SetModelActive(false);
    SetLoaded(false);
}

void CharacterDetailsWidget::SetModelActive(bool active) {
    // The height offset is applied again at each switch, whether the model is shown or hidden.
    _characterModel->GetTransform().SetLocalPosition({0, YOffset(), 0});
    _characterModel->SetVisible(active);
}

Shared<PlayerVisualInfo> CharacterDetailsWidget::GetPhotoModeVisualInfo() const {
    if (!_characterMetaData) return nullptr;
    const Shared<PlayerVisualInfo> info = PlayerVisualInfo::FromCharacter(_characterMetaData->ID(), _selectedSkin);
    // The picture pairs the character on display, selected for play or not, with the player's
    // selected board and its active upgrades.
    const BoardsManager& boards = AppManagers::Boards();
    const std::string board = boards.SelectedBoard();
    info->AddBoard(BoardUpgradeIdentifier(board), boards.GetBoardActiveUpgrades(board));
    return info;
}

std::string CharacterDetailsWidget::GetLocalizedItemName() const {
    return _characterMetaData ? LocalizationHelper::GetCharacterName(_characterMetaData->ID()) : std::string();
}

std::string CharacterDetailsWidget::GetLocalizedSkinName() const {
    return _characterMetaData ? LocalizationHelper::GetOutfitName(_characterMetaData->ID(), _selectedSkin)
                              : std::string();
}

void CharacterDetailsWidget::UpdateActionButton(const std::string& skinId) {
    // The base has to run first: it refreshes the action button, and the banners below are chosen
    // by the state that results.
    SkinnableItemDetailsWidget::UpdateActionButton(skinId);
    const std::string& state = _actionButton->CurrentState();
    if (_facebookBanner) _facebookBanner->SetActive(state == ActionButtonType::FacebookLogin);
    if (_firstIAPBanner) _firstIAPBanner->SetActive(state == ActionButtonType::FirstIAP);
}

void CharacterDetailsWidget::ShowEventBanner(std::string_view characterId) {
    if (!_eventBanner) return;
    const CharacterHuntManager& hunt = AppManagers::CharacterHunt();
    // The banner needs both: the running hunt must be this particular event, and the shown
    // character must be the one hunted.
    _eventBanner->SetActive(hunt.CharacterHuntEventId() == CharacterHuntManager::WordWeekendEventId &&
                            hunt.IsCurrentHuntCharacter(characterId));
}

}  // namespace Brantel::Vovezur
