/*
 * Draws one collection's upgrade and sends clicks on it to the collections manager. Init binds an
 * instance, draws once by force and subscribes; after that, progress events go through
 * UpdateDisplay, which redraws when the visual state differs from the one kept in _state. Claiming
 * does not touch the display here, so a new look depends on the manager's progress event.
 */
#include "meta/collections/screens/collection_upgrade_widget.h"

#include <string>

#include "app/app_managers.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collections_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionUpgradeWidget) {
    FIELD(_stateVisuals);
    FIELD(_rewardWidget);
    FIELD(_claimButton);
    FIELD(_rewardButton);
    FIELD(_priceText, OptionalReference());
}

namespace {

CollectionsManager& Collections() {
    return AppManagers::Collections();
}

std::string FormatNumber(int value) {
    return AppManagers::Localization().FormatNumber(value);
}

}  // namespace

// The upgrade.

void CollectionUpgradeWidget::Init(Shared<CollectionInstanceData> instance) {
    // A repeated Init would otherwise register the handlers twice, and one click would then claim
    // twice.
    Clear();
    _instanceData = std::move(instance);
    _state = GetState();
    // _state already equals the current state here, so an unforced call would return before
    // drawing anything.
    UpdateDisplay(true);
    _claimButton->OnClick.Add(this, &CollectionUpgradeWidget::HandleClaimUpgrade);
    _rewardButton->OnClick.Add(this, &CollectionUpgradeWidget::HandleClaimUpgrade);
    Collections().OnProgressUpdated.Add(this, &CollectionUpgradeWidget::HandleProgressUpdated);
}

void CollectionUpgradeWidget::HandleProgressUpdated() {
    UpdateDisplay(false);
}

void CollectionUpgradeWidget::Clear() {
    // The progress event is reached through AppManagers, so without an instance there is nothing
    // to leave.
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
        // Every state other than Unlocked and Claimed looks like an upgrade still in progress.
        default:
            return CollectionVisualState::InProgress;
    }
}

void CollectionUpgradeWidget::UpdateDisplay(bool forceUpdate) {
    if (!_instanceData) return;
    const CollectionVisualState state = GetState();
    if (state == _state && !forceUpdate) return;
    _state = state;
    // The inner call hides all decorations first; if it returns -1, ShowPair does nothing and they
    // stay hidden.
    ShowPair(_stateVisuals, ShowVisualsOf(_stateVisuals, state));
    const int level = Collections().GetCurrentUpgradeLevel(*_instanceData);
    _rewardWidget->SetData(Collections().GetCompletedUpgradeReward(level, *_instanceData));
    if (_priceText) {
        // The price of the level on offer, which the claim takes in golden keys: the button carries the key, and
        // without its number it would read as free, or as the template's placeholder 0, while keys are spent. Once
        // every level is bought the button goes with the state's visuals.
        const Shared<CollectionData> data = Collections().Data();
        const Shared<CollectionDataEntry> entry = data ? data->GetById(_instanceData->Id) : nullptr;
        // With three upgrades, levels 0 to 2 can give a price, while -1, 3 or a null slot gives 0.
        const bool hasLevel = entry && level >= 0 && level < std::ssize(entry->Upgrades) && entry->Upgrades[level];
        const int price = hasLevel && entry->Upgrades[level]->Cost ? entry->Upgrades[level]->Cost->Value : 0;
        _priceText->SetText(FormatNumber(price));
    }
}

void CollectionUpgradeWidget::HandleClaimUpgrade() {
    if (!_instanceData) return;
    // The level is asked for at the click, so the claim goes to the level current then, not to one
    // remembered from the last draw.
    Collections().TryClaimUpgrade(_instanceData->Id, Collections().GetCurrentUpgradeLevel(*_instanceData));
}

}  // namespace Brantel::Vovezur
