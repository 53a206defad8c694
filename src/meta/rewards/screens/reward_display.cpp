/*
 * Holds the stage that reward screens share: a picture or an instantiated model, the currency
 * counters and the details panel. Display stores the content and the callback and resets the
 * multiplied state, ShowReward puts the reward on the stage, and HideReward clears it. Finish ends
 * the round by telling the callback whether an ad multiplied the reward. A watched ad sets that
 * flag and adds the reward to the shared content, from which the counters read their totals.
 */
#include "meta/rewards/screens/reward_display.h"

#include "ads/screens/ads_button_widget.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "libs/core/logging/log.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/screens/reward_details_widget.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/widgets/event_coins_mini_bar.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/type.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/sprite.h"
#include "presentation/boards/menu_board_controller.h"
#include "ui/widgets/backgrounds/modular_background.h"

namespace Brantel::Vovezur {

namespace {

// Built on first use and kept for the life of the program.
const Log& DisplayLog() {
    static const Log log(LogChannels::Engine("RewardDisplay", LogLevel::Error | LogLevel::Warning));
    return log;
}

}  // namespace

DESCRIBE(RewardDisplay) {
    FIELD(_modularColorReceiver, OptionalReference());
    FIELD(_multipliedRewardStars, OptionalReference());
    FIELD(_coinsText, OptionalReference());
    FIELD(_keysText, OptionalReference());
    FIELD(_eventCoinsMiniBar, OptionalReference());
    FIELD(_rewardRoot);
    FIELD(_rewardImage);
    FIELD(_fallbackSprite);
    FIELD(_hoverboardContainerPrefab);
    FIELD(_relatedObjects);
    FIELD(_rewardDetails, OptionalReference());
    FIELD(_onRewardDisplayed);
    FIELD(_adsButton, OptionalReference());
}

void RewardDisplay::OnCreated() {
    if (_eventCoinsMiniBar) _eventCoinsMiniBar->Init();
    _itemVisualsSystem = GetSystem<UIItemVisualsSystem>();
    // Paired with the removal in OnDestroyed, without which the button could call a display that
    // no longer exists.
    if (_adsButton) _adsButton->OnWatchedAdSuccess.Add(this, &RewardDisplay::HandleAdWatched);
}

void RewardDisplay::OnDestroyed() {
    if (_adsButton) _adsButton->OnWatchedAdSuccess.RemoveAll(this);
}

void RewardDisplay::HandleAdWatched() {
    // Set before the content test, so Finish reports the ad even when there is no reward data to
    // add.
    _rewardMultiplied = true;
    if (_multipliedRewardStars) _multipliedRewardStars->SetActive(true);
    if (!_rewardDisplayContent || !_rewardDisplayContent->RewardItemData) return;
    // The content has to take the multiplied amount first, because the counters below read their
    // totals from it.
    _rewardDisplayContent->AddRewardToDisplayContent(*_rewardDisplayContent->RewardItemData, /*multiplied=*/true,
                                                     /*addToPrevious=*/true);
    UpdateCurrencyDisplaysAfter();
}

void RewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    _rewardDisplayContent = std::move(content);
    _callback = std::move(callback);
    _rewardMultiplied = false;
    if (_multipliedRewardStars) _multipliedRewardStars->SetActive(false);
    // Silences the previous reward. Derived displays call this method before they start their own
    // sounds, which would otherwise be cut off.
    EventProvider::Audio_StopAll.DispatchEvent();
    if (_modularColorReceiver && _rewardDisplayContent)
        _modularColorReceiver->ApplySchema(_rewardDisplayContent->BackgroundSchemaId);
    UpdateCurrencyDisplays();
}

// Reads the totals from the content and not from the wallet, so the counters can stand at the
// amount from before the reward.
void RewardDisplay::UpdateCurrencyDisplaysBefore() {
    if (!_rewardDisplayContent) return;
    if (_coinsText) _coinsText->SetValue(_rewardDisplayContent->GetCurrencyBefore(CurrencyType::Coins));
    if (_keysText) _keysText->SetValue(_rewardDisplayContent->GetCurrencyBefore(CurrencyType::Keys));
    if (_eventCoinsMiniBar)
        _eventCoinsMiniBar->SetValueDirectly(_rewardDisplayContent->GetCurrencyBefore(CurrencyType::EventCoins));
}

void RewardDisplay::UpdateCurrencyDisplaysAfter() {
    if (!_rewardDisplayContent) return;
    if (_coinsText) _coinsText->SetValue(_rewardDisplayContent->GetCurrencyAfter(CurrencyType::Coins));
    if (_keysText) _keysText->SetValue(_rewardDisplayContent->GetCurrencyAfter(CurrencyType::Keys));
    if (_eventCoinsMiniBar)
        _eventCoinsMiniBar->SetValueDirectly(_rewardDisplayContent->GetCurrencyAfter(CurrencyType::EventCoins));
}

void RewardDisplay::SetRequiredObjectsActive(bool active) {
    for (const Ref<SceneObject>& object : _relatedObjects) {
        // Content may leave gaps in the list, and those are skipped.
        if (object) object->SetActive(active);
    }
}

// Returns null without a visuals system or for an unknown loot box; ShowReward then uses the
// fallback sprite.
Shared<Sprite> RewardDisplay::GetItemVisualsIcon(const RewardItemData& reward) {
    const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>();
    if (!visuals) return nullptr;
    switch (reward.Type) {
        case RewardType::Currency:
            // A bigger amount shows a bigger pack.
            return visuals->GetCurrencyPackIcon(reward.GetCurrencyType(), reward.Value);
        case RewardType::LootBox: {
            const Shared<LootBoxData> box = GameDataManager::Instance().LootBoxes()->GetLootBoxData(reward.ID);
            return box ? visuals->GetLootBoxIcon(box->VisualId) : nullptr;
        }
        case RewardType::Trophy:
            return visuals->GetTrophyIcon(reward.ID);
        default:
            return visuals->GetRewardIcon(reward.Type);
    }
}

void RewardDisplay::ShowReward(const RewardItemData& reward, const Ref<SceneObject>& model) {
    // The model stands in for the picture. A reward that the item visuals have no model for shows its picture: a pack
    // of power-ups or tokens, a box, an upgrade or a city would otherwise come onto an empty stage, and for the last
    // three, whose details name nothing, the player would never see what was won.
    _rewardImage->GetObject().SetActive(!model);
    if (!model) {
        const Shared<Sprite> sprite = GetItemVisualsIcon(reward);
        _rewardImage->SetSprite(sprite ? sprite : _fallbackSprite);
    }
    // Switched on after the picture is set, so the previous reward's picture does not come up.
    // IsRewardShown goes by this object.
    _rewardRoot->SetActive(true);
}

// Closing the details ends their ad offer and stops all sounds, and the last step destroys the
// model. With no model or no details panel those steps do nothing, so a second call does no harm
// to the stage.
void RewardDisplay::HideReward() {
    _rewardRoot->SetActive(false);
    CloseRewardDetails();
    PrepareForShowingReward();
}

void RewardDisplay::PrepareForShowingReward() {
    if (_rewardInstance) _rewardInstance->Destroy();
    // Cleared so that RewardAnimator returns null and a second call does not destroy the same
    // object again.
    _rewardInstance = nullptr;
    if (_rewardDetails) _rewardDetails->GetObject().SetActive(false);
}

Ref<SceneObject> RewardDisplay::GetRewardModel(const RewardItemData& reward) const {
    // Looks the system up again when OnCreated did not find it. If it is still absent, the types
    // that depend on it get no model.
    const Ref<UIItemVisualsSystem> visuals = _itemVisualsSystem ? _itemVisualsSystem : GetSystem<UIItemVisualsSystem>();
    switch (reward.Type) {
        case RewardType::Currency:
            return visuals ? visuals->GetCurrencyPackMenuModel(reward.GetCurrencyType(), reward.Value) : nullptr;
        case RewardType::Trophy:
            return visuals ? visuals->GetTrophyModel(reward.ID) : nullptr;
        case RewardType::Hoverboard:
            if (!_hoverboardContainerPrefab) DisplayLog().Error(GetObject().Name() + kMissingHoverboardContainer);
            // One container prefab serves all boards; ConfigureRewardModel picks the board on the
            // instance.
            return _hoverboardContainerPrefab;
        case RewardType::SeasonHuntToken:
            return visuals ? visuals->GetSeasonTokenMenuModel() : nullptr;
        case RewardType::ScoreMultiplier:
            return visuals ? visuals->GetScoreMultiplierMenuModel(std::string_view(reward.ID)) : nullptr;
        default:
            // Not fatal: with a null model, ShowReward falls back to the picture.
            DisplayLog().Warning(Format("Unsupported reward format: {0}", EnumName(reward.Type)));
            return nullptr;
    }
}

// Expects PrepareForShowingReward to have run, since _rewardInstance is overwritten here without
// destroying the model it held.
Ref<SceneObject> RewardDisplay::CreateRewardModel(const RewardItemData& reward) {
    const Ref<SceneObject> prefab = GetRewardModel(reward);
    if (!prefab) return nullptr;
    const Ref<SceneObject> model = Instantiate(prefab, &*_rewardRoot);
    // The instance brings its prefab's layers along, so the root's layer is applied to the whole
    // tree to have it drawn with the stage.
    model->SetLayerRecursively(_rewardRoot->Layer());
    ConfigureRewardModel(reward, *model);
    _rewardInstance = model;
    return model;
}

void RewardDisplay::ConfigureRewardModel(const RewardItemData& reward, SceneObject& model) const {
    if (reward.Type != RewardType::Hoverboard) return;
    if (const Ref<MenuHoverboardContainer> container = model.GetComponent<MenuHoverboardContainer>()) {
        const BoardUpgradeIdentifier board = BoardUpgradeIdentifier::FromID(reward.ID);
        container->ShowHoverboard(board.Board, board.Upgrade);
    }
}

Ref<Animator> RewardDisplay::RewardAnimator() const {
    // Searches the children too, as the animator may sit below the model's root.
    return _rewardInstance ? _rewardInstance->GetComponentInChildren<Animator>() : nullptr;
}

void RewardDisplay::DisplayRewardDetails(const Shared<RewardItemData>& reward) {
    if (!_rewardDetails) return;
    _rewardDetails->GetObject().SetActive(true);
    // With no explicit multiplier, the reward's own decides whether an ad is offered.
    _rewardDetails->SetData(reward, std::nullopt, _rewardDisplayContent);
    // Raised only when the display has a details panel, because of the early return above.
    _onRewardDisplayed();
}

void RewardDisplay::CloseRewardDetails() {
    if (!_rewardDetails) return;
    // Runs before the panel is switched off, so the ad offer is dismissed while its objects are
    // still active.
    _rewardDetails->Cleanup();
    _rewardDetails->GetObject().SetActive(false);
}

bool RewardDisplay::AreRewardDetailsShown() const {
    return _rewardDetails && _rewardDetails->GetObject().IsActiveInHierarchy();
}

bool RewardDisplay::IsRewardShown() const {
    return _rewardRoot->IsActiveInHierarchy();
}

void RewardDisplay::Finish() {
    // The callback is taken out before it is called. A second Finish therefore does nothing, and a
    // callback that calls Display again can store a new callback without having it cleared
    // afterwards.
    if (const Callback callback = std::exchange(_callback, nullptr)) callback(_rewardMultiplied);
}

}  // namespace Brantel::Vovezur
