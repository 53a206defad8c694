/*
 * Decides what the action button of a shown character or board offers, draws that state and
 * carries out the press. `GetButtonType` of the concrete widget looks at ownership and locks first
 * and falls back on the item's source, which is mapped to a state id. That string is the key for
 * the rest: callbacks hooked in `OnCreated` fill in a price, toggle or text, and a click brings it
 * back to the base class, which equips, buys or navigates. While enabled, the widgets listen to
 * the managers and refresh. Item and skin must both be set for a meaningful state.
 */
#include "meta/inventory/screens/item_action_buttons.h"

#include "app/app_managers.h"
#include "core/systems/scene_systems.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/collections/collections_manager.h"
#include "meta/collections/screens/collection_state_info.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/screens/calendar_popup_slice.h"
#include "meta/events/season_hunt/screens/season_hunt_panel.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/purchase_flow_controller.h"
#include "meta/shop/wallet/currency.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/price_display.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/color.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tabs/tabbed_slice_state_info.h"
#include "ui/translate.h"
#include "ui/widgets/text/ui_helper.h"

namespace Brantel::Vovezur {

DESCRIBE(ActionButtonType) {
    CONSTANT(Select);
    CONSTANT(Selected);
    CONSTANT(Purchase);
    CONSTANT(Locked);
    CONSTANT(SeasonHunt);
    CONSTANT(Challenge);
    CONSTANT(Calendar);
    CONSTANT(CollectionsReward);
    CONSTANT(Bundle);
    CONSTANT(Hidden);
    CONSTANT(Owned);
    CONSTANT(Tokens);
    CONSTANT(FacebookLogin);
    CONSTANT(FirstIAP);
    CONSTANT(UpgradeToggle);
    CONSTANT(Play);
    CONSTANT(Cooldown);
    CONSTANT(Try);
}

DESCRIBE(NonConsumableItemActionButtonState) {
    FIELD(StateType);
}

DESCRIBE(SkinnableItemActionButton) {
    FIELD(_containerRoot, OptionalReference());
    FIELD(_buttonStates);
    FIELD(_buttonNotification, OptionalReference());
    FIELD(_purchaseButtonPrice, OptionalReference());
    // Described so that it can be reached by name. It does not pass through `OnButtonClicked` and
    // belongs to no button state.
    METHOD(OnViewCollectionItemButtonPressed);
}

DESCRIBE(CharacterActionButtonWidget) {
    FIELD(_tokenButtonPrice, OptionalReference());
    FIELD(_lockedText, OptionalReference());
    FIELD(_nextUnlockableColor);
}

DESCRIBE(BoardActionButtonWidget) {
    FIELD(_turnOnToggle, OptionalReference());
    FIELD(_lockedText, OptionalReference());
    FIELD(_nextUnlockableColor);
}

// Several sources may share one state: a character hunt, a challenge purchase and a plain purchase
// all become `Purchase` and so show a price and start the purchase flow.
std::string ActionButtonType::FromItemSource(ItemSource source) {
    switch (source) {
        case ItemSource::LiveEvent_CharacterHunt:
        case ItemSource::ChallengePurchase:
        case ItemSource::Purchase:
            return Purchase;
        case ItemSource::Owned:
            return Play;
        case ItemSource::SeasonHunt:
            return SeasonHunt;
        case ItemSource::Challenge:
            return Challenge;
        case ItemSource::Calendar:
            return Calendar;
        case ItemSource::CollectionsReward:
            return CollectionsReward;
        case ItemSource::Tokens:
            return Tokens;
        case ItemSource::FacebookLogin:
            return FacebookLogin;
        case ItemSource::FirstIAP:
            return FirstIAP;
        case ItemSource::Bundle:
            return Bundle;
        // No configured state has these ids; a skin shows none of them, as the prioritized source never names them.
        case ItemSource::Default:
            return "Default";
        case ItemSource::LiveEvent_Multiplier:
            return "LiveEvent_Multiplier";
        case ItemSource::Tryable:
            return "Tryable";
        case ItemSource::Collections:
            return "Collections";
        case ItemSource::Any:
            return "Any";
        // Covers values outside the cases above, so the function returns an id for whatever it is
        // given.
        default:
            return None;
    }
}

SkinnableItemActionButton::SkinnableItemActionButton()
    : _purchaseFlowController(std::make_unique<PurchaseFlowController>()) {}

SkinnableItemActionButton::~SkinnableItemActionButton() = default;

void SkinnableItemActionButton::OnCreated() {
    MultiStateButton::OnCreated();
}

// Waits until both halves are known: a skin set before the item is only stored, and an empty skin
// clears the choice without redrawing the button.
void SkinnableItemActionButton::SetSelectedSkin(std::string skinId) {
    _selectedSkin = std::move(skinId);
    if (_item && !_selectedSkin.empty()) RefreshButton();
}

void SkinnableItemActionButton::UpdateButton(std::string state) {
    // The base class is not told about `Hidden`. The whole object is switched off instead, and the
    // next state other than this one goes through `Show` first.
    if (state == ActionButtonType::Hidden) {
        GetObject().SetActive(false);
        return;
    }
    Show();
    MultiStateButton::UpdateButton(std::move(state));
}

void SkinnableItemActionButton::Show() {
    // A caller cannot bring the button back by force: while its type is `Hidden`, the object stays
    // inactive.
    if (ButtonType() != ActionButtonType::Hidden) GetObject().SetActive(true);
}

void SkinnableItemActionButton::Hide() {
    GetObject().SetActive(false);
}

void SkinnableItemActionButton::ShowPurchaseButton() {
    if (_purchaseButtonPrice) SetSelectedItemPrice(*_purchaseButtonPrice);
}

void SkinnableItemActionButton::SetSelectedItemPrice(PriceDisplay& priceDisplay) {
    // The product belongs to the skin, not to the item, so two skins of one character can show
    // different prices.
    const Shared<ProductData> product = _item ? _item->GetProduct(_selectedSkin) : nullptr;
    // Every skin carries the purchase source, also one that no product sells or whose product names no cost: reading
    // the cost of such a product would throw in the middle of the button's update and leave it half drawn, with an
    // error logged each time that the skin is shown. Such a skin shows no price instead.
    if (!product || !product->Cost) return priceDisplay.HidePrice();
    // Tested after the cost, so a free product without one shows no price rather than the free
    // text. The text is passed as a function, which lets the display ask for the translation
    // itself.
    if (product->IsFree()) return priceDisplay.ForcePriceText([] { return Translate(FreePurchaseKey); }, false);
    priceDisplay.SetPrice(*product->Cost, false);
}

bool SkinnableItemActionButton::IsShowingDefaultSkin() const {
    return _item && _selectedSkin == _item->GetSkinId(0);
}

// Tells whether the place of the bundle offer is free, not whether the offer costs nothing. It is
// true when there is no such button or when it is inactive; the locked banner shows only then.
bool SkinnableItemActionButton::IsBundleOfferFree() const {
    return !_bundleOfferButton || !_bundleOfferButton->IsActiveSelf();
}

// Besides giving the state, this stores the source's data for the click. `OnButtonClicked` hands
// it on for `Challenge` and `Calendar`, states that come only from here, so the data fits them. An
// item is required; both widgets return earlier without one.
std::string SkinnableItemActionButton::FromSkinSource() {
    const ItemSource source = _item->GetPrioritizedSource(_selectedSkin);
    _relatedData = _item->GetRelatedSourceData(source, _selectedSkin);
    return ActionButtonType::FromItemSource(source);
}

// States without a branch, such as `Selected`, `Owned` or `Locked`, do nothing when pressed.
void SkinnableItemActionButton::OnButtonClicked(std::string state) {
    if (state == ActionButtonType::Select) return OnSelectButtonPressed();
    // Tokens take the same way as other currencies: the product's cost decides what is paid.
    if (state == ActionButtonType::Purchase || state == ActionButtonType::Tokens) return OnPurchaseButtonPressed();
    if (state == ActionButtonType::Play || state == ActionButtonType::Try) return OnPlayButtonPressed();
    if (state == ActionButtonType::Cooldown) return OnCooldownButtonPressed();
    if (state == ActionButtonType::FacebookLogin) {
        return NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiFacebookConnectPopupView);
    }
    if (state == ActionButtonType::FirstIAP)
        return NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiMiniStoreView);
    if (state == ActionButtonType::SeasonHunt) return OpenSeasonHunt();
    // When the manager no longer knows the challenge, the condition fails, no later branch matches
    // and the press has no effect.
    if (state == ActionButtonType::Challenge && AppManagers::Challenges().GetChallenge(_relatedData)) {
        return GameShortcut::Open(ShortcutLocation::ChallengePopup, _relatedData);
    }
    if (state == ActionButtonType::Calendar) {
        // Looked up at the press rather than when the button is drawn, so a calendar that has gone
        // in the meantime opens nothing.
        if (const Shared<CalendarInstanceData> calendar = AppManagers::Calendars().GetCalendar(_relatedData)) {
            NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiCalendarPopupView,
                                                          MakeShared<CalendarStateInfo>(calendar));
        }
    }
    if (state == ActionButtonType::CollectionsReward) OpenCollectionsReward();
}

void SkinnableItemActionButton::OpenCollectionsReward() {
    if (!_item) return;
    // The collections tab, with the meter at the tier that gives the item when one does. Rewards name the skin too
    // ("comet.default"): asked by the item id alone, as the meter is elsewhere, such a tier is never found and the
    // button opens the tab without scrolling to the reward that it names, so that form is looked for first.
    const CollectionsManager& collections = AppManagers::Collections();
    // Without a skin the first lookup is skipped, as it would ask for an id that ends in a dot.
    // For comet in its default skin it asks for "comet.default", and only a negative answer leads
    // on to "comet".
    int tier = _selectedSkin.empty() ? -1 : collections.GetMeterRewardIndex(_item->ID() + "." + _selectedSkin);
    if (tier < 0) tier = collections.GetMeterRewardIndex(_item->ID());
    Shared<TabbedSliceStateInfo> info;
    // Index 0 is a valid tier, so only a negative one means that no tier gives the item.
    if (tier < 0) {
        // The index of the collections tab, counted from 0. `OnViewCollectionItemButtonPressed`
        // uses the same number, so both change together when the tabs are reordered.
        info = MakeShared<TabbedSliceStateInfo>(3);
    } else {
        auto collection = MakeShared<CollectionStateInfo>();
        // Only the tier is set here, while the button for viewing a collection sets only the
        // collection's id; the state carries one target or the other.
        collection->TierIndex = tier;
        info = std::move(collection);
    }
    NavigationManager::QueueOrUpdate(ViewConfigGroups::MeMenuConfigGroup, ViewConfigIds::UICollectionsMainView,
                                     std::move(info));
}

void SkinnableItemActionButton::OnViewCollectionItemButtonPressed() {
    if (!_item) return;
    // The collection of the item itself, whatever skin is shown; the collections tab when it is in none.
    CollectionsManager& collections = AppManagers::Collections();
    // Serves only to tell a character from a board. The lookups below build a new identifier from
    // the item's id, which leaves the skin out.
    const std::unique_ptr<IItemSkinIdentifier> identifier = GetItemIdentifier();
    std::vector<PointsCollectionPair> pairs;
    if (dynamic_cast<const CharacterOutfitIdentifier*>(identifier.get()) != nullptr) {
        pairs = collections.BelongsToCollection(CharacterOutfitIdentifier::FromID(_item->ID()));
    } else if (dynamic_cast<const BoardUpgradeIdentifier*>(identifier.get()) != nullptr) {
        pairs = collections.BelongsToCollection(BoardUpgradeIdentifier::FromID(_item->ID()));
    }
    Shared<TabbedSliceStateInfo> info;
    if (pairs.empty()) {
        info = MakeShared<TabbedSliceStateInfo>(3);
    } else {
        auto collection = MakeShared<CollectionStateInfo>();
        // An item may belong to several collections; the first pair decides which one opens.
        collection->CollectionId = pairs.front().CollectionId;
        info = std::move(collection);
    }
    NavigationManager::QueueOrUpdate(ViewConfigGroups::MeMenuConfigGroup, ViewConfigIds::UICollectionsMainView,
                                     std::move(info));
}

void SkinnableItemActionButton::OpenSeasonHunt() {
    const std::unique_ptr<IItemSkinIdentifier> identifier = GetItemIdentifier();
    // Null only while no item is set.
    if (!identifier) return;
    const SeasonHuntManager& seasons = AppManagers::SeasonHunt();
    Shared<RewardItemData> reward;
    if (const auto* character = dynamic_cast<const CharacterOutfitIdentifier*>(identifier.get())) {
        reward = seasons.FindSeasonHuntItemReward(*character);
    } else if (const auto* board = dynamic_cast<const BoardUpgradeIdentifier*>(identifier.get())) {
        reward = seasons.FindSeasonHuntItemReward(*board);
    }
    auto info = MakeShared<SeasonHuntPanelStateInfo>();
    // May be null when the season has no reward for the item. The hunt still opens, just without a
    // reward to scroll to.
    info->AutoScrollReward = std::move(reward);
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSeasonHuntView,
                                                  {info, RemoveCurrentFromStackStateInfo::Instance()});
}

void SkinnableItemActionButton::OnToggleClicked(std::string state, bool isOn) {
    // The upgrade switch is the only toggle that is handled; other states are ignored.
    if (state == ActionButtonType::UpgradeToggle) OnUpgradeButtonToggled(isOn);
}

void SkinnableItemActionButton::OnPurchaseButtonPressed() {
    if (_item) Purchase(_item, _selectedSkin);
}

// Item and skin are taken by value because this is a coroutine: they are kept in its frame while
// the purchase is awaited. References to the members would follow the button to another item in
// the meantime.
Task<> SkinnableItemActionButton::Purchase(Shared<SkinnableItem> item, std::string skin) {
    // The outcome arrives through the managers' events, which refresh the button.
    co_await _purchaseFlowController->DoPurchase(item->GetProduct(skin), true);
}

// Null without an item and also for an item of another type, so the callers need only one test.
const AvailableCharacter* CharacterActionButtonWidget::Character() const {
    return dynamic_cast<const AvailableCharacter*>(_item.Get());
}

std::unique_ptr<IItemSkinIdentifier> CharacterActionButtonWidget::GetItemIdentifier() const {
    // The skin may still be empty here; only a missing item gives null.
    if (!_item) return nullptr;
    return std::make_unique<CharacterOutfitIdentifier>(_item->ID(), _selectedSkin);
}

std::string CharacterActionButtonWidget::GetButtonType() {
    const AvailableCharacter* character = Character();
    if (character == nullptr) return ActionButtonType::None;
    // Both have to be owned. An owned character in an outfit that is not owned goes on to the
    // checks below and can end as locked, for sale or tied to another source.
    if (character->IsOwned() && character->IsOutfitOwned(_selectedSkin)) {
        if (!AllowSelect) return ActionButtonType::Owned;
        // Compares the outfit too: with tavrin equipped in the default outfit, looking at an owned
        // gala offers `Select`, not `Selected`.
        return AppManagers::Characters().IsSelected(character->ID(), _selectedSkin) ? ActionButtonType::Selected
                                                                                    : ActionButtonType::Select;
    }
    // Asked before the free check, so an outfit that is locked stays locked even if it costs
    // nothing.
    if (character->IsOutfitLocked(_selectedSkin)) {
        return IsBundleOfferFree() ? ActionButtonType::Locked : ActionButtonType::Hidden;
    }
    // A free outfit is claimed through the purchase flow, whatever source it names.
    if (character->IsOutfitFree(_selectedSkin)) return ActionButtonType::Purchase;
    return FromSkinSource();
}

void CharacterActionButtonWidget::OnCreated() {
    SkinnableItemActionButton::OnCreated();
    InitializeCallbacks();
}

void CharacterActionButtonWidget::InitializeCallbacks() {
    // Hooked once at creation, not on each enabling, because `OnDisabled` does not unhook them.
    // Each callback fills in what its state displays.
    HookOnShowCallback(ActionButtonType::Purchase, {this, [this] { ShowPurchaseButton(); }});
    HookOnShowCallback(ActionButtonType::Tokens, {this, [this] { ShowTokenButton(); }});
    HookOnShowCallback(ActionButtonType::Locked, {this, [this] { ShowLockedOutfitBanner(); }});
}

void CharacterActionButtonWidget::OnEnabled() {
    MultiStateButton::OnEnabled();
    // Catches up with changes made while the widget was disabled and heard no events.
    if (_item) RefreshButton();
    CharactersManager& characters = AppManagers::Characters();
    characters.OnSelectedCharacterChanged.Add(this, [this](const CharacterOutfitIdentifier&) {
        if (_item && !_selectedSkin.empty()) RefreshButton();
    });
    characters.OnCharacterAdded.Add(
        this, [this](const CharacterOutfitIdentifier& identifier, RewardOrigin) { HandleItemAdded(identifier); });
    characters.OnOutfitAdded.Add(
        this, [this](const CharacterOutfitIdentifier& identifier, RewardOrigin) { HandleItemAdded(identifier); });
    AppManagers::Profiles().Current()->Wallet->OnCurrencyUpdated.Add(
        this, [this](const Currency& currency, int, const DetailedRewardOrigin&) {
            // A new balance changes only the numbers in the token price, so the price is redrawn
            // without working out the state again. Other currencies, and a button in another
            // state, are left alone.
            if (currency.IsToken() && IsCurrentType(ActionButtonType::Tokens)) ShowTokenButton();
        });
}

void CharacterActionButtonWidget::OnDisabled() {
    MultiStateButton::OnDisabled();
    if (!AppManagers::HasInstance()) return;
    CharactersManager& characters = AppManagers::Characters();
    characters.OnSelectedCharacterChanged.RemoveAll(this);
    characters.OnCharacterAdded.RemoveAll(this);
    characters.OnOutfitAdded.RemoveAll(this);
    // The profile can already be gone at this point, hence the test that `OnEnabled` does without.
    if (const auto& profile = AppManagers::Profiles().Current()) profile->Wallet->OnCurrencyUpdated.RemoveAll(this);
}

void CharacterActionButtonWidget::HandleItemAdded(const CharacterOutfitIdentifier& identifier) {
    if (!_item || identifier.Character != _item->ID()) return;
    // Takes the manager's current object for the character, so that the refresh reads the new
    // ownership from it and not from an object handed over earlier. If the manager has none, the
    // held one stays.
    if (const Shared<AvailableCharacter> current = AppManagers::Characters().GetCharacter(_item->ID())) {
        _item = current;
    }
    RefreshButton();
}

void CharacterActionButtonWidget::OnSelectButtonPressed() {
    // Equips the character together with the outfit on display, while the board widget passes the
    // id alone.
    if (_item) AppManagers::Characters().SelectCharacter(_item->ID(), _selectedSkin);
}

void CharacterActionButtonWidget::ShowTokenButton() {
    const Shared<ProductData> product = _item ? _item->GetProduct(_selectedSkin) : nullptr;
    // Returns without touching the display, so a skin that has no product or cost leaves the token
    // price as it was.
    if (!_tokenButtonPrice || !product || !product->Cost) return;
    // The balance is that of the currency named by the cost, so each kind of token is compared
    // with its own stock.
    const int balance = AppManagers::Profiles().Current()->Wallet->GetCurrency(product->Cost->CurrencyType);
    _tokenButtonPrice->SetTokenPrice(*product->Cost, balance, "{0}/{1}");
}

void CharacterActionButtonWidget::ShowLockedOutfitBanner() {
    const AvailableCharacter* character = Character();
    if (!_lockedText || character == nullptr) return;
    const Shared<OutfitData> next = character->GetNextUnlockableOutfitData();
    // Names what has to come first. For an owned character that is its next unlockable outfit; for
    // one not owned, or with no outfit left to unlock, it is the character itself. So a locked
    // gala asks for tavrin until tavrin is owned.
    const std::string name = next && character->IsOwned() ? LocalizationHelper::GetOutfitName(character->ID(), next->ID)
                                                          : LocalizationHelper::GetCharacterName(character->ID());
    _lockedText->SetText(AppManagers::Localization().FormatString("ui.characters.unlockFirst",
                                                                  UIHelper::ColorText(name, _nextUnlockableColor)));
}

const AvailableBoard* BoardActionButtonWidget::Board() const {
    return dynamic_cast<const AvailableBoard*>(_item.Get());
}

std::unique_ptr<IItemSkinIdentifier> BoardActionButtonWidget::GetItemIdentifier() const {
    if (!_item) return nullptr;
    return std::make_unique<BoardUpgradeIdentifier>(_item->ID(), _selectedSkin);
}

std::string BoardActionButtonWidget::GetButtonType() {
    const AvailableBoard* board = Board();
    if (board == nullptr) return ActionButtonType::None;
    // The first skin stands for the board itself and every other one for an upgrade, so the two
    // follow different rules below.
    const bool defaultSkin = IsShowingDefaultSkin();
    if (board->IsOwned()) {
        if (!AllowSelect) return ActionButtonType::Owned;
        if (defaultSkin) {
            // Only the board's id is compared, as equipping a board does not involve its upgrades.
            return AppManagers::Boards().SelectedBoard() == board->ID() ? ActionButtonType::Selected
                                                                        : ActionButtonType::Select;
        }
        // An owned upgrade is switched on and off instead of being equipped. One that is not owned
        // yet falls through to its source, for instance a purchase.
        if (board->IsUpgradeOwned(_selectedSkin)) return ActionButtonType::UpgradeToggle;
    } else if (!defaultSkin) {
        // An upgrade cannot be had before its board. The banner says so, unless an active bundle
        // offer takes the place; then the button hides.
        return IsBundleOfferFree() ? ActionButtonType::Locked : ActionButtonType::Hidden;
    }
    // Reached by a board that is not owned, in its first skin, and by a missing upgrade of an
    // owned board.
    return FromSkinSource();
}

void BoardActionButtonWidget::OnCreated() {
    SkinnableItemActionButton::OnCreated();
    HookOnShowCallback(ActionButtonType::UpgradeToggle, {this, [this] { ShowUpgradeToggle(); }});
    HookOnShowCallback(ActionButtonType::Purchase, {this, [this] { ShowPurchaseButton(); }});
    HookOnShowCallback(ActionButtonType::Locked, {this, [this] { ShowLockedUpgradeBanner(); }});
}

void BoardActionButtonWidget::OnEnabled() {
    MultiStateButton::OnEnabled();
    BoardsManager& boards = AppManagers::Boards();
    // These handlers do not look at which board changed: an event about any board works the state
    // out again, which also covers the board that has just lost its place as the equipped one.
    boards.OnBoardAdded.Add(this, [this](const BoardUpgradeIdentifier&, RewardOrigin) { RefreshWhenShowing(); });
    boards.OnBoardUpgradeAdded.Add(this, [this](const BoardUpgradeIdentifier&, RewardOrigin) { RefreshWhenShowing(); });
    boards.OnSelectedBoardChanged.Add(this, [this](const Shared<AvailableBoard>&) { RefreshWhenShowing(); });
    boards.OnBoardUpgradeStateChanged.Add(this, [this](const BoardUpgradeIdentifier&) { RefreshWhenShowing(); });
}

void BoardActionButtonWidget::OnDisabled() {
    MultiStateButton::OnDisabled();
    if (!AppManagers::HasInstance()) return;
    BoardsManager& boards = AppManagers::Boards();
    boards.OnBoardAdded.RemoveAll(this);
    boards.OnBoardUpgradeAdded.RemoveAll(this);
    boards.OnSelectedBoardChanged.RemoveAll(this);
    boards.OnBoardUpgradeStateChanged.RemoveAll(this);
}

void BoardActionButtonWidget::RefreshWhenShowing() {
    // Events can arrive before the widget has been given an item and a skin, and there is nothing
    // to work out until then.
    if (!_item || _selectedSkin.empty()) return;
    RefreshButton();
}

void BoardActionButtonWidget::OnSelectButtonPressed() {
    if (_item) AppManagers::Boards().SelectBoard(_item->ID());
}

void BoardActionButtonWidget::OnUpgradeButtonToggled(bool isOn) {
    if (!_item) return;
    if (const Ref<HoverboardSystem> hoverboards = GetSystem<HoverboardSystem>()) {
        // During a run the hoverboard system takes the change and this returns, so the boards
        // manager is not called a second time for the same toggle.
        isOn ? hoverboards->TurnOnBoardUpgrade(_item->ID(), _selectedSkin)
             : hoverboards->TurnOffBoardUpgrade(_item->ID(), _selectedSkin);
        return;
    }
    // Only the runner's scene registers that system; elsewhere the toggle would otherwise switch nothing
    // while it shows the new state, so the boards manager switches the upgrade itself.
    const BoardUpgradeIdentifier identifier(_item->ID(), _selectedSkin);
    isOn ? AppManagers::Boards().TurnOnUpgrade(identifier) : AppManagers::Boards().TurnOffUpgrade(identifier);
}

// Goes by the board's own state, not by what the toggle displays, and turns it round. It then
// takes the same way as a press on the toggle.
void BoardActionButtonWidget::ToggleShownUpgrade() {
    const AvailableBoard* board = Board();
    if (board != nullptr) OnUpgradeButtonToggled(!board->IsUpgradeOn(_selectedSkin));
}

void BoardActionButtonWidget::ShowUpgradeToggle() {
    const AvailableBoard* board = Board();
    // Silent, since this only draws the state: a toggle event would come back through
    // `OnToggleClicked` and switch the upgrade again.
    if (_turnOnToggle && board != nullptr) _turnOnToggle->SilentToggle(board->IsUpgradeOn(_selectedSkin));
}

void BoardActionButtonWidget::ShowLockedUpgradeBanner() {
    if (!_lockedText || !_item) return;
    // Names the board, not the upgrade, because this state arises only while the board itself is
    // not owned.
    _lockedText->SetText(AppManagers::Localization().FormatString(
        "ui.boards.unlockFirst",
        UIHelper::ColorText(LocalizationHelper::GetBoardName(_item->ID()), _nextUnlockableColor)));
}

}  // namespace Brantel::Vovezur
