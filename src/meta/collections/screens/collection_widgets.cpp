/*
 * Implements the widgets of the collections screens: the overview card, the inspect panel with its
 * items and upgrade, the tooltip, and the popup that stands until the player has access. The
 * widgets share instance data and ask the collections manager for states, levels and rewards.
 * Claims go to the manager, and its events bring the redraws. The inspect panel creates the item
 * widgets and hands its instance to the upgrade widget. Handlers are registered under the widget's
 * own pointer, which is how Clear and PrepareHide find them again, so each new subscription needs
 * its removal there.
 */
#include "meta/collections/screens/collection_widgets.h"

#include <algorithm>

#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collections_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/screens/item_purchase_popup.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/wallet/currency.h"
#include "meta/widgets/flying_currency_counter.h"
#include "meta/widgets/flying_sprite_controller.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localized_texts.h"
#include "ui/menu/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/translate.h"
#include "ui/ui_manager.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/effects/gradient_effects.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(CollectionVisualState, InProgress, Unlocked, ClaimableUpgrade, Complete, ClaimableItem);

DESCRIBE(CollectionStateVisualsPair) {
    FIELD(State, "state");
    FIELD(Visuals, "visuals");
}

DESCRIBE(CollectionContentBackground) {
    FIELD(_imageRoot);
    FIELD(_imageLoader);
    FIELD(_greyScaleMat);
    FIELD(_visualsMap);
}

// The two texts may be left out of a template, and the headline updates test for them. The button
// and the loader are used without a test.
DESCRIBE(FloatingPanel) {
    FIELD(_headline, OptionalReference());
    FIELD(_subHeadline, OptionalReference());
    FIELD(_closeButton);
    FIELD(_imageLoader);
}

DESCRIBE(CollectionColorSchema) {
    FIELD(CrewTimerData, "crewTimerData");
    FIELD(CrewHeaderText, "crewHeaderText");
    FIELD(CrewBackgroundBegin, "crewBackgroundBegin");
    FIELD(CrewBackgroundEnd, "crewBackgroundEnd");
    FIELD(CrewHeaderBackgroundBegin, "crewHeaderBackgroundBegin");
    FIELD(CrewHeaderBackgroundEnd, "crewHeaderBackgroundEnd");
    FIELD(ItemOwnedBgBegin, "itemOwnedBgBegin");
    FIELD(ItemOwnedBgEnd, "itemOwnedBgEnd");
    FIELD(ItemOwnedBgStroke, "itemOwnedBgStroke");
    FIELD(CPDisplayStart, "cpDisplayStart");
    FIELD(CPDisplayEnd, "cpDisplayEnd");
    FIELD(CPDisplayStroke, "cpDisplayStroke");
}

DESCRIBE(CollectionCrewWidgetColorReceiver) {
    FIELD(_timerColorReceiver, OptionalReference());
    FIELD(_headerText, OptionalReference());
    FIELD(_headerGradient, OptionalReference());
    FIELD(_backgroundGradient, OptionalReference());
}

DESCRIBE(CollectionItemWidgetColorReceiver) {
    FIELD(_backgroundGradient, OptionalReference());
    FIELD(_backgroundStroke, OptionalReference());
    FIELD(_displayGradient, OptionalReference());
}

// HandleButtonClicked is described along with the fields, so a rename has to be made here as well.
DESCRIBE(CollectionItemWidget) {
    FIELD(_background);
    FIELD(_collectionPoints);
    FIELD(_cpSpwan);
    FIELD(_button);
    FIELD(_colorReceiver, OptionalReference());
    FIELD(_multiplierBonusText, OptionalReference());
    METHOD(HandleButtonClicked);
}

// The price is the one optional part; UpdateDisplay skips its whole calculation when the text is
// absent.
DESCRIBE(CollectionUpgradeWidget) {
    FIELD(_stateVisuals);
    FIELD(_rewardWidget);
    FIELD(_claimButton);
    FIELD(_rewardButton);
    FIELD(_priceText, OptionalReference());
}

DESCRIBE(CollectionInspectPanel) {
    FIELD(_floatingPanel);
    FIELD(_itemWidgetTemplate);
    FIELD(_itemsRoot);
    FIELD(_upgradeWidget);
    FIELD(_offlineWidget);
    METHOD(HandleClosePanel);
}

DESCRIBE(CollectionWidget) {
    FIELD(_inspectButton);
    FIELD(_background);
    FIELD(_headerText);
    FIELD(_rewardWidget);
    FIELD(_progressText);
    FIELD(_progressBar);
    FIELD(_notificationUpgrade);
    FIELD(_notification, OptionalReference());
    METHOD(HandleInspect);
}

DESCRIBE(CollectionTooltipEntry) {
    FIELD(_nameText);
    FIELD(_pointAmount);
    FIELD(_checkmark);
}

DESCRIBE(CollectionTooltip) {
    FIELD(_collectionTooltipEntryTemplate);
    FIELD(_contentRoot);
}

DESCRIBE(CollectionsLockedPopupSlice) {
    FIELD(_multiplierText);
    FIELD(_offersButton);
    FIELD(_missionsButton);
}

namespace {

// The two silhouettes are fallback image ids, used by an item widget when the preview of its
// character or board cannot be had.
constexpr auto CharacterSilhouette = "silhouette_default_preview_big";
constexpr auto BoardSilhouette = "board_default_silhouette_preview_big";
constexpr auto UnlockTitleKey = "ui.collections.unlock_title";

CollectionsManager& Collections() {
    return AppManagers::Collections();
}

std::string FormatNumber(int value) {
    return AppManagers::Localization().FormatNumber(value);
}

// Builds the translation key around the id: "abc" becomes "ui.collections.abc_name". The card and
// the inspect panel both use it, so they show the same name.
std::string LocalizedName(const std::string& collectionId) {
    return Translate(std::string(CollectionWidget::CollectionsPrefixKey) + collectionId +
                     CollectionWidget::CollectionsNameSuffixKey);
}

void DestroyChildren(Transform& root) {
    // A copy of the list, so that destroying a child cannot disturb the loop that walks it.
    const std::vector<Ref<SceneObject>> children = root.GetObject().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) (*child)->Destroy();
    }
}

/// Hides every decoration and shows those of the last pair of `state` that has any; -1 when none has.
int ShowVisualsOf(const std::vector<CollectionStateVisualsPair>& pairs, CollectionVisualState state) {
    // Stays -1 if no pair matches. The caller decides what that means: the upgrade shows nothing,
    // the background falls back to the first pair.
    int selected = -1;
    for (int i = 0; i < std::ssize(pairs); ++i) {
        for (const Ref<SceneObject>& visual : pairs[i].Visuals) {
            if (visual) visual->SetActive(false);
        }
        // The loop does not stop at a match, because the pairs after it must be hidden too. As a
        // result the last match wins: matches at 1 and 3 give 3.
        if (pairs[i].State == state && !pairs[i].Visuals.empty()) selected = i;
    }
    return selected;
}

void ShowPair(const std::vector<CollectionStateVisualsPair>& pairs, int index) {
    // Takes the -1 of ShowVisualsOf as well as an index into an empty list, and leaves everything
    // as it is.
    if (index < 0 || index >= std::ssize(pairs)) return;
    for (const Ref<SceneObject>& visual : pairs[index].Visuals) {
        if (visual) visual->SetActive(true);
    }
}

}  // namespace

// The background.

void CollectionContentBackground::Init(std::string imageId, std::string fallbackId, CollectionVisualState state) {
    // Both ids are kept so that UpdateDisplay can be called later with just a new state, as an
    // item does when it becomes owned.
    _imageID = std::move(imageId);
    _fallbackID = std::move(fallbackId);
    // The root may have no Image; UpdateDisplay then leaves out the material.
    _image = _imageRoot->GetComponent<Image>();
    UpdateDisplay(state);
}

void CollectionContentBackground::UpdateDisplay(CollectionVisualState state) {
    // The fallback is registered under the same id before the request, so it is known by the time
    // the request is handled.
    _imageLoader->RegisterAssetFallback(_imageID, _fallbackID);
    _imageLoader->Request(_imageID);
    // A state without decorations of its own keeps the first pair's.
    const int selected = ShowVisualsOf(_visualsMap, state);
    // Turns -1 into 0. With no pairs at all, 0 is out of range too and ShowPair does nothing.
    ShowPair(_visualsMap, std::max(selected, 0));
    // The null material takes the grey one off again when the state moves on from InProgress.
    if (_image) _image->SetMaterial(state == CollectionVisualState::InProgress ? _greyScaleMat : nullptr);
}

// The floating panel.

void FloatingPanel::Init(std::string headline, std::string subHeadline, std::string imageId,
                         std::function<void()> onClose) {
    // The panel can be set up again without having been closed; without the removal one click
    // would then run the handler twice.
    _closeButton->OnClick.RemoveAll(this);
    _closeButton->OnClick.Add(this, &FloatingPanel::HandleCloseSelf);
    _onClose = std::move(onClose);
    UpdateDisplay(headline, subHeadline, imageId);
}

void FloatingPanel::UpdateDisplay(const std::string& headline, const std::string& subHeadline,
                                  const std::string& imageId) {
    if (!imageId.empty()) {
        _imageLoader->GetObject().SetActive(true);
        _imageLoader->Request(imageId);
    } else if (const Ref<SceneObject> parent = _imageLoader->GetObject().Parent()) {
        parent->SetActive(false);
    }
    UpdateHeadline(headline);
    UpdateSubHeadline(subHeadline);
    // Comes last, so a panel that was hidden appears with its new image and texts already set.
    GetObject().SetActive(true);
}

void FloatingPanel::UpdateHeadline(const std::string& text) {
    if (_headline) _headline->SetText(text);
}

void FloatingPanel::UpdateSubHeadline(const std::string& text) {
    if (_subHeadline) _subHeadline->SetText(text);
}

void FloatingPanel::HandleCloseSelf() {
    // The handler goes before the callback runs, so a second click cannot close twice. Init has to
    // be called again before the button works.
    _closeButton->OnClick.RemoveAll(this);
    if (_onClose) _onClose();
}

// The colour receivers.

void CollectionCrewWidgetColorReceiver::OnApplySchema(const CollectionColorSchema& schema) {
    // The timer has a receiver of its own, so its part of the schema is passed on whole, while the
    // header and background take single colours and gradient ends from the schema.
    if (_timerColorReceiver) ApplyReceiverData(_timerColorReceiver, schema.CrewTimerData);
    ApplyColor(Ref<Graphic>(_headerText), schema.CrewHeaderText);
    ApplyGradients(_headerGradient, schema.CrewHeaderBackgroundBegin, schema.CrewHeaderBackgroundEnd);
    ApplyGradients(_backgroundGradient, schema.CrewBackgroundBegin, schema.CrewBackgroundEnd);
}

// Uses the item and points colours of the same schema from which the crew receiver takes its own,
// so one schema can serve both.
void CollectionItemWidgetColorReceiver::OnApplySchema(const CollectionColorSchema& schema) {
    ApplyGradients(_backgroundGradient, schema.ItemOwnedBgBegin, schema.ItemOwnedBgEnd);
    ApplyGradients(_displayGradient, schema.CPDisplayStart, schema.CPDisplayEnd);
    ApplyColor(Ref<Graphic>(_backgroundStroke), schema.ItemOwnedBgStroke);
}

// An item.

CollectionItemWidget::CollectionItemWidget() = default;
CollectionItemWidget::~CollectionItemWidget() = default;

// Binds the widget to one item, which must not be null. Points and bonus come from the caller and
// are not looked up again, so a change in them needs a new Init.
void CollectionItemWidget::Init(std::string collectionId, Shared<CollectionItemInstance> item, int points, int bonus,
                                const std::string& colorSchemaId) {
    // Runs before the new item is stored and drops the handlers of the previous one, so Init can
    // be repeated.
    Clear();
    _itemInstance = std::move(item);
    _collectionID = std::move(collectionId);
    _collectionPointsCount = points;
    _collectionPoints->SetText(FormatNumber(points));
    // An empty schema id leaves the template's colours; the inspect panel passes an empty one.
    if (_colorReceiver && !colorSchemaId.empty()) _colorReceiver->ApplySchema(colorSchemaId);
    // Any type but Character is handled as a board from here on, both for the identifier and for
    // the events joined below.
    const bool isCharacter = _itemInstance->Type == ProductType::Character;
    if (isCharacter) {
        _skinIdentifier =
            std::make_unique<CharacterOutfitIdentifier>(CharacterOutfitIdentifier::FromID(_itemInstance->Id));
    } else {
        _skinIdentifier = std::make_unique<BoardUpgradeIdentifier>(BoardUpgradeIdentifier::FromID(_itemInstance->Id));
    }
    if (_multiplierBonusText) {
        // A bonus of 0 hides the text. Any other value, a negative one included, is formatted and
        // shown.
        _multiplierBonusText->GetObject().SetActive(bonus != 0);
        if (bonus != 0) _multiplierBonusText->SetTextDirectly(Format(BonusFormat, bonus));
    }
    // Has to follow the creation of the identifier, since UpdateDisplay returns at once without
    // one.
    UpdateDisplay();
    if (isCharacter) {
        CharactersManager& characters = AppManagers::Characters();
        // One handler serves both character events. The flag tells HandleItemAdded which kind of
        // item the identifier names.
        const auto onAdded = [this](const CharacterOutfitIdentifier& identifier, RewardOrigin) {
            HandleItemAdded(identifier, true);
        };
        characters.OnCharacterAdded.Add(this, onAdded);
        characters.OnOutfitAdded.Add(this, onAdded);
    } else {
        BoardsManager& boards = AppManagers::Boards();
        const auto onAdded = [this](const BoardUpgradeIdentifier& identifier, RewardOrigin) {
            HandleItemAdded(identifier, false);
        };
        boards.OnBoardAdded.Add(this, onAdded);
        boards.OnBoardUpgradeAdded.Add(this, onAdded);
    }
    // Not filtered by item, so each claim redraws this widget. This is also how its own claim
    // becomes visible, as ClaimCollectionPoints does not redraw.
    Collections().OnItemClaimed.Add(this,
                                    [this](const std::string&, const CollectionItemInstance&) { UpdateDisplay(); });
    _button->OnClick.Add(this, &CollectionItemWidget::HandleButtonClicked);
    _subscribed = true;
}

void CollectionItemWidget::Clear() {
    // The flag is set at the end of Init, so a widget that was never set up, or is already
    // cleared, has nothing to remove.
    if (!_subscribed || !AppManagers::HasInstance()) return;
    _subscribed = false;
    // Both managers are left whatever the item's kind, so this code need not know which branch
    // Init took.
    AppManagers::Characters().OnCharacterAdded.RemoveAll(this);
    AppManagers::Characters().OnOutfitAdded.RemoveAll(this);
    AppManagers::Boards().OnBoardAdded.RemoveAll(this);
    AppManagers::Boards().OnBoardUpgradeAdded.RemoveAll(this);
    Collections().OnItemClaimed.RemoveAll(this);
    if (_button) _button->OnClick.RemoveAll(this);
}

CollectionVisualState CollectionItemWidget::GetState() const {
    if (!_itemInstance) return CollectionVisualState::InProgress;
    // Tested before ownership: a claimed item that is owned as well would otherwise keep offering
    // its points.
    if (_itemInstance->Claimed) return CollectionVisualState::Unlocked;
    // For an item, ClaimableUpgrade means owned with its points unclaimed. HandleButtonClicked
    // tests for the same value, so the two must change together.
    if (Collections().IsCollectionItemOwned(*_itemInstance)) return CollectionVisualState::ClaimableUpgrade;
    return CollectionVisualState::InProgress;
}

void CollectionItemWidget::UpdateDisplay() {
    if (!_itemInstance || !_skinIdentifier) return;
    // Item "a" with skin "b" asks for "a_b_preview_big". The silhouette for the item's type is the
    // fallback.
    _background->Init(_skinIdentifier->ItemId() + "_" + _skinIdentifier->SkinId() + "_preview_big",
                      _itemInstance->Type == ProductType::Hoverboard ? BoardSilhouette : CharacterSilhouette,
                      GetState());
}

void CollectionItemWidget::HandleButtonClicked() {
    if (!_itemInstance || !_skinIdentifier) return;
    // Waiting points come first: the click claims them, and the inspect popup opens on a click in
    // any other state.
    if (GetState() == CollectionVisualState::ClaimableUpgrade) return ClaimCollectionPoints();
    const bool isCharacter = _itemInstance->Type == ProductType::Character;
    auto info = MakeShared<SkinnableItemPurchasePopupStateInfo>();
    if (isCharacter) {
        info->Item = AppManagers::Characters().GetCharacter(_skinIdentifier->ItemId());
    } else {
        info->Item = AppManagers::Boards().GetBoard(_skinIdentifier->ItemId());
    }
    // An item that is not listed (no source offers it now) has nothing to show.
    if (!info->Item) return;
    info->SelectedSkinId = _skinIdentifier->SkinId();
    info->AllowSelect = false;
    // A character's popup may offer its other skins; a board's may not.
    info->AllowSkins = isCharacter;
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiNonConsumableInspectPopupView, info);
}

void CollectionItemWidget::ClaimCollectionPoints() {
    // A refused claim ends here, so no points fly that were not granted.
    if (!Collections().TryClaimCollectionItem(_collectionID, *_itemInstance)) return;
    const Ref<UIManager> ui = UIManager::Instance();
    // The claim is already made by now, so a missing UI costs just the animation.
    if (!ui || !ui->FlyingSprite()) return;
    // The sprite and the counter get the same count and start from the same place, _cpSpwan, so
    // what flies agrees with what is counted.
    ui->FlyingSprite()->TriggerFlyingSprite(CurrencyType::CollectionPoints, _collectionPointsCount, _cpSpwan);
    ui->FlyingSprite()->TriggerCurrencyCounter(
        {FlyingRewardViewData{RewardType::Currency, CurrencyType::CollectionPoints, _collectionPointsCount}},
        _cpSpwan->Position());
}

void CollectionItemWidget::HandleItemAdded(const IItemSkinIdentifier& identifier, bool isCharacter) {
    if (!_skinIdentifier || !_itemInstance) return;
    // The kind is compared as well as the ids, so a board and a character with equal ids are not
    // taken for each other.
    if (isCharacter != (_itemInstance->Type == ProductType::Character)) return;
    // Both parts must match: another outfit of the same character leaves this item alone.
    if (identifier.ItemId() != _skinIdentifier->ItemId() || identifier.SkinId() != _skinIdentifier->SkinId()) return;
    Collections().SetLastUpdate(*_itemInstance);
    // The image ids have not changed, so a new state for the background is enough.
    _background->UpdateDisplay(GetState());
}

// The upgrade.

void CollectionUpgradeWidget::Init(Shared<CollectionInstanceData> instance) {
    // Drops the handlers of an earlier Init; the buttons and the progress event are joined again
    // below.
    Clear();
    _instanceData = std::move(instance);
    _state = GetState();
    // Forced, because _state was set to the current state just above and the comparison would find
    // no change.
    UpdateDisplay(true);
    _claimButton->OnClick.Add(this, &CollectionUpgradeWidget::HandleClaimUpgrade);
    _rewardButton->OnClick.Add(this, &CollectionUpgradeWidget::HandleClaimUpgrade);
    // Unforced: progress that leaves this upgrade's visual state as it was causes no redraw.
    Collections().OnProgressUpdated.Add(this, [this] { UpdateDisplay(false); });
}

void CollectionUpgradeWidget::Clear() {
    // This can run from a widget's end after AppManagers has gone, when its events can no longer
    // be reached.
    if (!AppManagers::HasInstance()) return;
    Collections().OnProgressUpdated.RemoveAll(this);
    if (_claimButton) _claimButton->OnClick.RemoveAll(this);
    if (_rewardButton) _rewardButton->OnClick.RemoveAll(this);
}

CollectionVisualState CollectionUpgradeWidget::GetState() const {
    if (!_instanceData) return CollectionVisualState::InProgress;
    switch (Collections().GetCurrentUpgradeState(*_instanceData)) {
        case CollectionUpgradeState::Unlocked:
            return CollectionVisualState::ClaimableUpgrade;
        case CollectionUpgradeState::Claimed:
            return CollectionVisualState::Complete;
        // Anything that is neither Unlocked nor Claimed is drawn as InProgress, including states
        // added later.
        default:
            return CollectionVisualState::InProgress;
    }
}

void CollectionUpgradeWidget::UpdateDisplay(bool forceUpdate) {
    if (!_instanceData) return;
    const CollectionVisualState state = GetState();
    if (state == _state && !forceUpdate) return;
    _state = state;
    // Hiding and choosing happen in the inner call, showing in the outer one. A state without
    // decorations ends with none visible.
    ShowPair(_stateVisuals, ShowVisualsOf(_stateVisuals, state));
    const int level = Collections().GetCurrentUpgradeLevel(*_instanceData);
    _rewardWidget->SetData(Collections().GetCompletedUpgradeReward(level, *_instanceData));
    if (_priceText) {
        // The price of the level on offer; nothing once every level is bought.
        const Shared<CollectionData> data = Collections().Data();
        const Shared<CollectionDataEntry> entry = data ? data->GetById(_instanceData->Id) : nullptr;
        // The tests run from left to right and each protects the next: the entry, then the range,
        // then the slot. With two upgrades, level 1 passes and level 2 gives a price of 0.
        const bool hasLevel = entry && level >= 0 && level < std::ssize(entry->Upgrades) && entry->Upgrades[level];
        const int price = hasLevel && entry->Upgrades[level]->Cost ? entry->Upgrades[level]->Cost->Value : 0;
        _priceText->SetText(FormatNumber(price));
    }
}

void CollectionUpgradeWidget::HandleClaimUpgrade() {
    if (!_instanceData) return;
    // Reads the level at the click, so the request names the level that is current now.
    Collections().TryClaimUpgrade(_instanceData->Id, Collections().GetCurrentUpgradeLevel(*_instanceData));
}

// The inspect panel.

void CollectionInspectPanel::Init(Shared<CollectionInstanceData> instance) {
    // Clear resets _instanceData, so it must come before the new instance is stored. The parameter
    // holds its own share, which keeps the data alive even if it is the same instance as before.
    Clear();
    _instanceData = std::move(instance);
    // Needs _instanceData in place, since the header, progress and image are all read from it. The
    // floating panel's close button leads back to HandleClosePanel.
    _floatingPanel->Init(GetLocalizedHeader(), GetFormattedProgress(), GetImageID(), [this] { HandleClosePanel(); });
    _upgradeWidget->Init(_instanceData);
    UpdateDisplay();
    // Item and upgrade widgets have subscriptions of their own, so a claim has just the progress
    // line left to update here.
    Collections().OnItemClaimed.Add(this,
                                    [this](const std::string&, const CollectionItemInstance&) { UpdateProgress(); });
}

std::string CollectionInspectPanel::GetLocalizedHeader() const {
    return _instanceData ? LocalizedName(_instanceData->Id) : std::string();
}

std::string CollectionInspectPanel::GetFormattedProgress() const {
    if (!_instanceData) return {};
    return Format(ProgressFormat, _instanceData->GetTotalItemsClaimed(), std::ssize(_instanceData->Items));
}

std::string CollectionInspectPanel::GetImageID() const {
    const Shared<CollectionData> data = Collections().Data();
    const Shared<CollectionDataEntry> entry = data && _instanceData ? data->GetById(_instanceData->Id) : nullptr;
    if (!entry) return {};
    // The header image is preferred and the card's image stands in for it. With no entry the
    // result is empty, and FloatingPanel takes that as a panel without an image.
    return entry->HeaderImage.empty() ? entry->WidgetImage : entry->HeaderImage;
}

// Expects an instance and an empty root: it adds one widget per item and removes none, which is
// why Init clears first.
void CollectionInspectPanel::UpdateDisplay() {
    _isActive = true;
    GetObject().SetActive(true);
    _offlineWidget->SetActive(false);
    for (const Shared<CollectionItemInstance>& item : _instanceData->Items) {
        if (!item) continue;
        const Ref<CollectionItemWidget> widget = Instantiate(_itemWidgetTemplate, &_itemsRoot->GetObject());
        widget->GetObject().SetName(item->Id);
        widget->GetObject().SetActive(true);
        // The item's points and bonus are looked up here and handed over, as the item widget does
        // not ask for them itself.
        widget->Init(_instanceData->Id, item, Collections().GetItemPoints(_instanceData->Id, item->Id),
                     Collections().GetItemBonus(_instanceData->Id, item->Id), {});
        // Kept so that Clear can end each widget's subscriptions.
        _itemWidgets.push_back(widget);
    }
}

void CollectionInspectPanel::UpdateProgress() {
    _floatingPanel->UpdateSubHeadline(GetFormattedProgress());
}

void CollectionInspectPanel::HandleClosePanel() {
    _isActive = false;
    // Runs before the event, so listeners find a panel that is already emptied and holds no
    // instance.
    Clear();
    OnClose.Invoke();
}

void CollectionInspectPanel::Clear() {
    if (_itemsRoot) DestroyChildren(*_itemsRoot);
    // A widget still reachable after the destruction is unsubscribed at once, so no later event
    // makes it redraw.
    for (const Ref<CollectionItemWidget>& widget : _itemWidgets) {
        if (widget) widget->Clear();
    }
    _itemWidgets.clear();
    if (_upgradeWidget) _upgradeWidget->Clear();
    if (AppManagers::HasInstance()) Collections().OnItemClaimed.RemoveAll(this);
    // The getters for header, progress and image all test for this null and return empty strings.
    _instanceData = nullptr;
}

// A card.

void CollectionWidget::OnCreated() {
    // Neither argument is looked at: a claim in any collection redraws the card, provided it has
    // an instance.
    Collections().OnItemClaimed.Add(this, [this](const std::string&, const CollectionItemInstance&) {
        if (_instanceData) UpdateDisplay();
    });
    Collections().OnProgressUpdated.Add(this, [this] {
        if (_instanceData) UpdateDisplay();
    });
    // A gained character or outfit counts for the badges when it belongs to this collection. The
    // claimed count stays the same, so the rest of the card is left alone.
    const auto onCharacter = [this](const CharacterOutfitIdentifier& identifier, RewardOrigin) {
        if (_instanceData && CollectionsManager::BelongsToCollection(identifier, *_instanceData)) UpdateNotifications();
    };
    AppManagers::Characters().OnCharacterAdded.Add(this, onCharacter);
    AppManagers::Characters().OnOutfitAdded.Add(this, onCharacter);
    AppManagers::Boards().OnBoardAdded.Add(this, [this](const BoardUpgradeIdentifier& identifier, RewardOrigin) {
        if (_instanceData && CollectionsManager::BelongsToCollection(identifier, *_instanceData)) UpdateNotifications();
    });
    _inspectButton->OnClick.Add(this, &CollectionWidget::HandleInspect);
    // Tells Clear that there is something to remove; Init neither sets nor needs it.
    _subscribed = true;
}

// Refreshes a card that is shown again. On the first enabling there may be no instance yet, and
// Init does the drawing later.
void CollectionWidget::OnEnabled() {
    if (!_instanceData) return;
    UpdateNotifications();
    UpdateVisualState();
}

void CollectionWidget::Clear() {
    // Clear may be called by hand and again on destruction; the flag turns the second call into
    // nothing.
    if (!_subscribed || !AppManagers::HasInstance()) return;
    _subscribed = false;
    Collections().OnItemClaimed.RemoveAll(this);
    Collections().OnProgressUpdated.RemoveAll(this);
    AppManagers::Characters().OnCharacterAdded.RemoveAll(this);
    AppManagers::Characters().OnOutfitAdded.RemoveAll(this);
    AppManagers::Boards().OnBoardAdded.RemoveAll(this);
    if (_inspectButton) _inspectButton->OnClick.RemoveAll(this);
}

void CollectionWidget::Init(Shared<CollectionInstanceData> instance) {
    // Replaces the instance without touching the subscriptions, which read _instanceData when they
    // fire and so follow the new one.
    _instanceData = std::move(instance);
    const Shared<CollectionData> data = Collections().Data();
    _dataEntry = data ? data->GetById(_instanceData->Id) : nullptr;
    // Goes before the display, whose last step checks the notification paths registered here.
    InitNotifications();
    UpdateDisplay();
}

void CollectionWidget::HandleInspect() {
    if (_instanceData) OnInspectClicked.Invoke(_instanceData);
}

CollectionVisualState CollectionWidget::GetVisualState() const {
    // From the most finished state to the least, and the first match decides. A claimed item thus
    // hides the fact that others are waiting: one claimed and one waiting gives Unlocked.
    if (!_instanceData) return CollectionVisualState::InProgress;
    if (_instanceData->IsCompletedAndClaimed()) return CollectionVisualState::Complete;
    if (_instanceData->IsUpgradePendingToClaim(0)) return CollectionVisualState::ClaimableUpgrade;
    if (Collections().GetClaimedItems(*_instanceData) > 0) return CollectionVisualState::Unlocked;
    if (Collections().ItemsPendingToClaim(*_instanceData) >= 1) return CollectionVisualState::ClaimableItem;
    return CollectionVisualState::InProgress;
}

void CollectionWidget::UpdateDisplay() {
    // The id is copied into the function, so a later call for the name depends neither on this
    // card nor on its instance.
    const std::string id = _instanceData->Id;
    _headerText->SetText([id] { return LocalizedName(id); });
    UpdateVisualState();
    const Shared<RewardItemData> reward = Collections().GetCompletedUpgradeReward(0, *_instanceData);
    // The card shows the reward of level 0 whatever level has been reached, and hides the widget
    // if there is none.
    _rewardWidget->GetObject().SetActive(reward != nullptr);
    if (reward) _rewardWidget->SetData(reward);
}

void CollectionWidget::UpdateVisualState() {
    if (!_instanceData) return;
    // A collection without an entry asks for an empty image id, with the silhouette as fallback.
    _background->Init(_dataEntry ? _dataEntry->WidgetImage : std::string(), CollectionFallbackPreviewID,
                      GetVisualState());
    const int claimed = Collections().GetClaimedItems(*_instanceData);
    const int items = static_cast<int>(_instanceData->Items.size());
    // One of four items gives 0.25 and the text "1/4"; no items give an empty bar instead of a
    // division by zero.
    _progressBar->SetValue(items > 0 ? static_cast<float>(claimed) / static_cast<float>(items) : 0.0f);
    _progressText->SetText(Format("{0}/{1}", claimed, items));
    UpdateNotifications();
}

void CollectionWidget::InitNotifications() {
    if (!_notification || !_instanceData) return;
    // An item waiting to be claimed, and an upgrade level waiting to be bought.
    _notification->ClearNodePaths();
    const std::string& id = _instanceData->Id;
    // Builds one path per item and one per upgrade level. For collection "abc" these come from
    // keys such as "abc_x" and "abc_upgrade_1"; a null item has no id and is skipped.
    for (const Shared<CollectionItemInstance>& item : _instanceData->Items) {
        if (item)
            _notification->AddNodePath(
                InGameNotificationsHelper::CollectionUpgradeUnclaimedNotification(id + "_" + item->Id), false);
    }
    for (size_t level = 0; level < _instanceData->UpgradesState.size(); ++level) {
        _notification->AddNodePath(
            InGameNotificationsHelper::CollectionUpgradeUnclaimedNotification(id + "_upgrade_" + std::to_string(level)),
            false);
    }
}

void CollectionWidget::UpdateNotifications() {
    if (!_instanceData) return;
    // A collection claimed whole but not yet upgraded says so on its own mark instead of the badge.
    const bool upgradeWaits = _instanceData->IsCompletedUnclaimed();
    _notificationUpgrade->SetActive(upgradeWaits);
    // The upgrade mark above is set for every card, so this test must not move ahead of it.
    if (!_notification) return;
    _notification->GetObject().SetActive(!upgradeWaits);
    // The badge is hidden while an upgrade waits, so the check would have nothing to show.
    if (!upgradeWaits) _notification->CheckForNotifications();
}

// The tooltip.

CollectionTooltipData::CollectionTooltipData(std::vector<PointsCollectionPair> infoList)
    : _infoList(std::move(infoList)) {}

CollectionTooltipData::~CollectionTooltipData() = default;

void CollectionTooltipEntry::Initialize(int points, std::string localizedName, bool claimed) {
    // A row with no points to show hides itself, yet it still exists under the root until Hide
    // removes it.
    if (points <= 0) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    _pointAmount->SetText(FormatNumber(points));
    // The name arrives already translated and is moved into the function, so each call returns the
    // same text.
    _nameText->SetText([name = std::move(localizedName)] { return name; });
    _checkmark->SetActive(claimed);
}

Shared<CollectionTooltipData> CollectionTooltip::CreateData(std::vector<PointsCollectionPair> pairs) {
    return MakeShared<CollectionTooltipData>(std::move(pairs));
}

void CollectionTooltip::OnInitialize(CollectionTooltipData& data) {
    _entriesData = data.GetInfoList();
    Show();
}

// Adds one row per pair to those already there. Hide has to run between two calls, or the rows
// would appear twice.
void CollectionTooltip::Show() {
    if (_entriesData.empty()) {
        GetObject().SetActive(false);
        return;
    }
    for (const PointsCollectionPair& pair : _entriesData) {
        SetEntry(pair.LocalizedName, pair.Points, pair.Claimed);
    }
}

void CollectionTooltip::SetEntry(const std::string& name, int points, bool claimed) {
    const Ref<CollectionTooltipEntry> entry = Instantiate(_collectionTooltipEntryTemplate, &_contentRoot->GetObject());
    entry->Initialize(points, name, claimed);
    _entries.push_back(entry);
}

void CollectionTooltip::Hide() {
    GetObject().SetActive(false);
    // The references are dropped before the rows they point to are destroyed.
    _entries.clear();
    DestroyChildren(*_contentRoot);
}

// The locked popup.

int CollectionsLockedPopupSlice::GetRequiredMultiplier() const {
    return Collections().GetAccessRequiredMultiplier();
}

// Fills the popup and subscribes to everything that can change it while it stands. PrepareHide is
// the counterpart and must remove whatever is added here.
void CollectionsLockedPopupSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    const std::string required = FormatNumber(GetRequiredMultiplier());
    // The title takes the number formatted by the localization, while the label below it shows the
    // plain digits.
    Popup().SetTitleTextRaw({}, AppManagers::Localization().FormatString(UnlockTitleKey, required));
    _multiplierText->SetText(Format("{0}", GetRequiredMultiplier()));
    RefreshOptions();
    _missionsButton->OnClick.Add(this, &CollectionsLockedPopupSlice::HandleOnClickMissions);
    _offersButton->OnClick.Add(this, &CollectionsLockedPopupSlice::HandleOnClickOffers);
    // A purchase can change which promotion is active, so the offers button is looked at again.
    AppManagers::Shop().PurchaseComplete.Add(this, [this](const Shared<ProductData>&) { RefreshOptions(); });
    // The event's done callback is its sender's to call.
    AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.Add(this, [this](auto&&...) { CloseOnAccess(); });
    // The increase is announced only by the missions' feedback, which a player can leave before it plays; the
    // recount after any change closes the popup as well.
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, [this] { CloseOnAccess(); });
}

void CollectionsLockedPopupSlice::ViewFullyShown() {
    ComposedPopupSlice::ViewFullyShown();
    // Access may have been gained while the popup was still opening, so it is tested once more
    // when the view stands.
    CloseOnAccess();
}

void CollectionsLockedPopupSlice::CloseOnAccess() {
    // Several events lead here, and not each of them means the goal is reached, so access itself
    // is what decides.
    if (Collections().HasAccess()) NavigationManager::Instance().RemoveMe(this);
}

void CollectionsLockedPopupSlice::RefreshOptions() {
    // The button is visible exactly while a multiplier promotion is active at the time of the
    // refresh.
    _offersButton->GetObject().SetActive(AppManagers::Shop().GetActiveMultiplierPromotion() != nullptr);
}

void CollectionsLockedPopupSlice::HandleOnClickOffers() {
    // Looked up again: the promotion may have ended while the popup stood.
    const Shared<ScheduledPromotionData> promotion = AppManagers::Shop().GetActiveMultiplierPromotion();
    // With no promotion left the click does nothing; the button itself stays until the next
    // RefreshOptions.
    if (promotion) PromotionsHelper::PerformOpenPopupAction(promotion, nullptr, false, false);
}

void CollectionsLockedPopupSlice::HandleOnClickMissions() {
    GameShortcut::Open(ShortcutLocation::Missions);
}

void CollectionsLockedPopupSlice::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    // The buttons are joined in OnPrepare, so handlers left behind would be doubled if the popup
    // were prepared again.
    if (_missionsButton) _missionsButton->OnClick.RemoveAll(this);
    if (_offersButton) _offersButton->OnClick.RemoveAll(this);
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.RemoveAll(this);
    // Without this removal a later recount would still call CloseOnAccess on a popup that has been
    // hidden.
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
