/*
 * Drives one card of the collections overview. The subscriptions are made in OnCreated, while Init
 * swaps the instance and redraws, so the handlers test _instanceData because an event can come
 * before Init. Claims and progress redraw the whole card; a new character, outfit or board touches
 * just the badges. Drawing runs from UpdateDisplay through UpdateVisualState to
 * UpdateNotifications.
 */
#include "meta/collections/screens/collection_widget.h"

#include <string>

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collections_manager.h"
#include "meta/collections/screens/collection_content_background.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {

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

namespace {

CollectionsManager& Collections() {
    return AppManagers::Collections();
}

}  // namespace

// A card.

void CollectionWidget::OnCreated() {
    // The arguments are ignored, so a claim in another collection redraws this card too.
    Collections().OnItemClaimed.Add(this, [this](const std::string&, const CollectionItemInstance&) {
        if (_instanceData) UpdateDisplay();
    });
    Collections().OnProgressUpdated.Add(this, [this] {
        if (_instanceData) UpdateDisplay();
    });
    // Owning a new item changes what can be claimed but not the claimed count, so only the badges
    // are refreshed, and only if the item is part of this collection.
    const auto onCharacter = [this](const CharacterOutfitIdentifier& identifier, RewardOrigin) {
        if (_instanceData && CollectionsManager::BelongsToCollection(identifier, *_instanceData)) UpdateNotifications();
    };
    AppManagers::Characters().OnCharacterAdded.Add(this, onCharacter);
    AppManagers::Characters().OnOutfitAdded.Add(this, onCharacter);
    AppManagers::Boards().OnBoardAdded.Add(this, [this](const BoardUpgradeIdentifier& identifier, RewardOrigin) {
        if (_instanceData && CollectionsManager::BelongsToCollection(identifier, *_instanceData)) UpdateNotifications();
    });
    _inspectButton->OnClick.Add(this, &CollectionWidget::HandleInspect);
    _subscribed = true;
}

void CollectionWidget::OnEnabled() {
    if (!_instanceData) return;
    UpdateNotifications();
    UpdateVisualState();
}

void CollectionWidget::Clear() {
    // The flag makes a second call harmless. Init does not subscribe again, so a cleared card no
    // longer follows events.
    if (!_subscribed || !AppManagers::HasInstance()) return;
    _subscribed = false;
    Collections().OnItemClaimed.RemoveAll(this);
    Collections().OnProgressUpdated.RemoveAll(this);
    AppManagers::Characters().OnCharacterAdded.RemoveAll(this);
    AppManagers::Characters().OnOutfitAdded.RemoveAll(this);
    AppManagers::Boards().OnBoardAdded.RemoveAll(this);
    if (_inspectButton) _inspectButton->OnClick.RemoveAll(this);
}

// The instance must not be null, since UpdateDisplay dereferences it. Missing collection data is
// allowed and leaves _dataEntry null.
void CollectionWidget::Init(Shared<CollectionInstanceData> instance) {
    _instanceData = std::move(instance);
    const Shared<CollectionData> data = Collections().Data();
    _dataEntry = data ? data->GetById(_instanceData->Id) : nullptr;
    // The paths have to be in place first, because UpdateDisplay ends in a check of the
    // notifications.
    InitNotifications();
    UpdateDisplay();
}

void CollectionWidget::HandleInspect() {
    if (_instanceData) OnInspectClicked.Invoke(_instanceData);
}

std::string CollectionWidget::GetHeaderLocalized() const {
    // An id of "abc" gives the key "ui.collections.abc_name".
    return _instanceData ? Translate(std::string(CollectionsPrefixKey) + _instanceData->Id + CollectionsNameSuffixKey)
                         : std::string();
}

CollectionVisualState CollectionWidget::GetVisualState() const {
    if (!_instanceData) return CollectionVisualState::InProgress;
    // The first match wins, so the order is the priority. With one item claimed and two more
    // waiting, the card shows Unlocked and not ClaimableItem.
    if (_instanceData->IsCompletedAndClaimed()) return CollectionVisualState::Complete;
    if (_instanceData->IsUpgradePendingToClaim(0)) return CollectionVisualState::ClaimableUpgrade;
    if (Collections().GetClaimedItems(*_instanceData) > 0) return CollectionVisualState::Unlocked;
    if (Collections().ItemsPendingToClaim(*_instanceData) >= 1) return CollectionVisualState::ClaimableItem;
    return CollectionVisualState::InProgress;
}

void CollectionWidget::UpdateDisplay() {
    // A function instead of a string: each call translates again and so gives the name in the
    // language loaded at that time.
    _headerText->SetText([this] { return GetHeaderLocalized(); });
    UpdateVisualState();
    const Shared<RewardItemData> reward = Collections().GetCompletedUpgradeReward(0, *_instanceData);
    // Without a reward for level 0 the widget is hidden, so it cannot go on showing the reward of
    // an earlier instance.
    _rewardWidget->GetObject().SetActive(reward != nullptr);
    if (reward) _rewardWidget->SetData(reward);
}

void CollectionWidget::UpdateVisualState() {
    if (!_instanceData) return;
    // Without an entry the image id is empty and the background is left with the fallback id.
    _background->Init(_dataEntry ? _dataEntry->WidgetImage : std::string(), CollectionFallbackPreviewID,
                      GetVisualState());
    const int claimed = Collections().GetClaimedItems(*_instanceData);
    const int items = static_cast<int>(_instanceData->Items.size());
    // Three of five items give 0.6 and the text "3/5". The casts prevent integer division, and an
    // empty collection gives 0 instead of dividing by zero.
    _progressBar->SetValue(items > 0 ? static_cast<float>(claimed) / static_cast<float>(items) : 0.0f);
    _progressText->SetText(Format("{0}/{1}", claimed, items));
    UpdateNotifications();
}

void CollectionWidget::InitNotifications() {
    if (!_notification || !_instanceData) return;
    // An item waiting to be claimed, and an upgrade level waiting to be bought.
    _notification->ClearNodePaths();
    const std::string& id = _instanceData->Id;
    // Item "x" of collection "abc" adds the path made from "abc_x"; level 0 adds the one made from
    // "abc_upgrade_0".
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
    // The badge is optional but the upgrade mark is not, so the mark is set before this return.
    if (!_notification) return;
    _notification->GetObject().SetActive(!upgradeWaits);
    if (!upgradeWaits) _notification->CheckForNotifications();
}

}  // namespace Brantel::Vovezur
