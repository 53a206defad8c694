#include "meta/inventory/screens/crew_action_buttons.h"

#include <cmath>

#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_manager.h"
#include "meta/inventory/boards/available_board.h"
#include "meta/inventory/characters/available_character.h"
#include "meta/widgets/price_display.h"
#include "meta/widgets/purchase_button.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localized_texts.h"
#include "ui/widgets/text/ui_helper.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(CooldownWidget) {
    FIELD(_cooldownTimerUpdater);
    FIELD(_cooldownText);
    FIELD(_skipCooldownButton, OptionalReference());
    FIELD(_skipCooldownWithAdsButton, OptionalReference());
    FIELD(_cooldownPriceDisplay, OptionalReference());
}

DESCRIBE(CharacterCrewActionButtonWidget) {
    FIELD(_playChallengeIconLoader, OptionalReference());
    FIELD(_tryChallengeIconLoader, OptionalReference());
    FIELD(_cooldown);
}

DESCRIBE(BoardCrewActionButtonWidget) {
    FIELD(_playChallengeIconLoader, OptionalReference());
    FIELD(_tryChallengeIconLoader, OptionalReference());
    FIELD(_cooldown);
}

void CooldownWidget::ShowCooldownButton(std::optional<Currency> skipCost, std::optional<Currency> alternativeSkipCost,
                                        DateTime endTime, Listener<> finishedCallback,
                                        PurchasedCallback purchasedCallback) {
    if (skipCost) {
        if (_cooldownPriceDisplay) _cooldownPriceDisplay->SetPrice(*skipCost, false);
        _cooldownTimerUpdater->SetTextKey("ui.challenge.readyIn");
        _cooldownTimerUpdater->EnableAutomaticUpdate(true);
        _cooldownTimerUpdater->Init(endTime);
        _finishedCallback = std::move(finishedCallback);
        _purchasedCallback = std::move(purchasedCallback);
        // TODO(ChallengeRequirements): add the finished callback to the count-down's expiry, and remove it on disable.
    }
    if (!_skipCooldownButton && _skipCooldownWithAdsButton) return;
    SetupSkipButton(_skipCooldownButton.Get(), skipCost);
    SetupSkipButton(_skipCooldownWithAdsButton.Get(), alternativeSkipCost);
}

void CooldownWidget::SetupSkipButton(PurchaseButton* button, const std::optional<Currency>& cost) {
    if (button == nullptr) return;
    button->GetObject().SetActive(cost.has_value());
    if (!cost) return;
    button->SetData(*cost, [this](PurchaseButtonResult result) { HandleAlternativeSkipButtonPressed(result); });
}

void CooldownWidget::HandleAlternativeSkipButtonPressed(PurchaseButtonResult result) {
    if (!_purchasedCallback) return;
    if (result == PurchaseButtonResult::SuccessByAd) _purchasedCallback(true);
    if (result == PurchaseButtonResult::RequestedByCurrency) _purchasedCallback(false);
}

void CooldownWidget::PayForSkip() {
    if (_skipCooldownButton && _skipCooldownButton->GetObject().IsActiveSelf())
        _skipCooldownButton->PurchaseByCurrency();
}

void CooldownWidget::UpdateCooldownTime(bool isCooldownRunning, double cooldownTime) {
    if (isCooldownRunning) return;
    _cooldownTimerUpdater->EnableAutomaticUpdate(false);
    const std::string length = UIHelper::FormatTime(std::ceil(cooldownTime), SimpleTimeFormat::DaysHoursMinutes);
    _cooldownText->SetText(
        [length] { return AppManagers::Localization().FormatString("ui.challenge.cooldown", length); });
}

void CooldownWidget::ToggleCooldown(bool toggle) {
    _cooldownTimerUpdater->GetObject().SetActive(toggle);
}

void CooldownWidget::OnDisabled() {
    _finishedCallback = nullptr;
}

std::string CrewButtonParts::CrewState(bool ownedWithSkin, const std::string& plainState) {
    // TODO(ChallengeRequirements): "Try" for an item that the challenge lends (IsTryableCharacter, IsTryableBoard),
    // and "Cooldown" for a candidate that the challenge rests now (IsInCooldown).
    return ownedWithSkin ? std::string(ActionButtonType::Play) : plainState;
}

Shared<PlayerVisualInfo> CrewButtonParts::CurrentVisualInfo() {
    if (Shared<PlayerVisualInfo> info = AppManagers::Scenes().GetInfo<PlayerVisualInfo>()) return info;
    return MakeShared<PlayerVisualInfo>();
}

std::string CharacterCrewActionButtonWidget::GetButtonType() {
    const AvailableCharacter* character = Character();
    const bool owned = character != nullptr && character->IsOwned() && character->IsOutfitOwned(_selectedSkin);
    return CrewState(owned, owned ? std::string() : CharacterActionButtonWidget::GetButtonType());
}

void CharacterCrewActionButtonWidget::InitializeCallbacks() {
    CharacterActionButtonWidget::InitializeCallbacks();
    HookOnShowCallback(ActionButtonType::Play, {this, [this] { ShowPlayButton(); }});
    HookOnShowCallback(ActionButtonType::Select, {this, [this] { ShowPlayButton(); }});
    // TODO(ChallengeRequirements): "Try" requests the challenge icon into _tryChallengeIconLoader; "Cooldown" gives the
    // item's skip costs and cooldown end to the cooldown widget, with RefreshButton and SkipCooldown as its callbacks.
}

void CharacterCrewActionButtonWidget::ShowPlayButton() {
    // TODO(ChallengeUIData): request the challenge's icon into _playChallengeIconLoader.
}

void CharacterCrewActionButtonWidget::UpdateButton(std::string state) {
    const bool running = state == ActionButtonType::Cooldown;
    if (_containerRoot) _containerRoot->SetActive(!running);
    CharacterActionButtonWidget::UpdateButton(std::move(state));
    // TODO(ChallengeRequirements): the cooldown length of the item (GetCharactersCooldownTime); above 0 the count-down
    // shows and UpdateCooldownTime runs with it.
    _cooldown->ToggleCooldown(false);
}

void CharacterCrewActionButtonWidget::OnCooldownButtonPressed() {
    // The skip is paid first; the widget's purchase button reports back through the purchased callback.
    _cooldown->PayForSkip();
}

void CharacterCrewActionButtonWidget::OnPlayButtonPressed() {
    if (!_item || !HandleTravel) return;
    const Shared<PlayerVisualInfo> info = CurrentVisualInfo();
    info->AddCharacter(CharacterOutfitIdentifier::FromIDs(_item->ID(), _selectedSkin));
    HandleTravel(info);
}

std::string BoardCrewActionButtonWidget::GetButtonType() {
    const AvailableBoard* board = Board();
    const bool owned = board != nullptr && board->IsOwned() && board->IsSkinOwned(_selectedSkin);
    return CrewState(owned, owned ? std::string() : BoardActionButtonWidget::GetButtonType());
}

void BoardCrewActionButtonWidget::OnCreated() {
    BoardActionButtonWidget::OnCreated();
    // TODO(ChallengeUIData): "Play" and "Select" request the challenge's icon into _playChallengeIconLoader.
    // TODO(ChallengeRequirements): "Try" and "Cooldown" as on the character's button.
}

void BoardCrewActionButtonWidget::UpdateButton(std::string state) {
    const bool running = state == ActionButtonType::Cooldown;
    if (_containerRoot) _containerRoot->SetActive(!running);
    BoardActionButtonWidget::UpdateButton(std::move(state));
    // TODO(ChallengeRequirements): UpdateCooldownTime with the item's cooldown length (GetBoardCooldownTime).
}

void BoardCrewActionButtonWidget::OnCooldownButtonPressed() {
    _cooldown->PayForSkip();
}

void BoardCrewActionButtonWidget::OnPlayButtonPressed() {
    const auto* board = Board();
    if (board == nullptr || !HandleTravel) return;
    const Shared<PlayerVisualInfo> info = CurrentVisualInfo();
    info->AddBoard(BoardUpgradeIdentifier::FromID(board->ID()), board->GetActiveUpgrades());
    HandleTravel(info);
}

}  // namespace Brantel::Vovezur
