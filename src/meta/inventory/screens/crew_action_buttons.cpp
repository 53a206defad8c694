/*
 * Chooses what the character and board buttons of a challenge's crew selection offer, and runs the
 * cooldown that can block an item. Each button's GetButtonType passes ownership and the plain
 * state to CrewState, which consults the challenge's requirements; UpdateButton then applies the
 * state, and the hooked show callbacks fill in the icon or the skip prices. A skip travels from a
 * purchase button through the purchased callback to SkipCooldown, then to the challenge manager,
 * whose answer refreshes the button or opens the sale of the missing currency. ShowCooldownButton
 * has to store the callbacks before a press or an expired timer can have any effect.
 */
#include "meta/inventory/screens/crew_action_buttons.h"

#include <cmath>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_manager.h"
#include "app/services/app_time.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "core/systems/scene_systems.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/challenge_requirements.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/inventory/boards/available_board.h"
#include "meta/inventory/characters/available_character.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/purchase_event_data.h"
#include "meta/widgets/price_display.h"
#include "meta/widgets/purchase_button.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_manager.h"
#include "ui/widgets/text/ui_helper.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

namespace {

/// Sells the currency that a skip lacked, and puts the popup away again once the player is done with it.
void ShowNotEnoughCurrency(const Currency& missing) {
    const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
    if (!notEnough) return;
    // The callback ignores its flag, so the popup is dismissed whether or not the player bought
    // anything.
    notEnough->Show(
        missing.CurrencyType, missing.Value,
        [notEnough](bool) {
            // Tested again because this runs later, when the system found above may be gone.
            if (notEnough) notEnough->Dismiss(/*unpause=*/true, /*goBack=*/false);
        },
        /*showRewardPopup=*/true);
}

}  // namespace

// The references marked optional are tested for null before use. The timer updater and the text
// are not tested where they are filled in, so a layout has to supply both.
DESCRIBE(CooldownWidget) {
    FIELD(_cooldownTimerUpdater);
    FIELD(_cooldownText);
    FIELD(_skipCooldownButton, OptionalReference());
    FIELD(_skipCooldownWithAdsButton, OptionalReference());
    FIELD(_cooldownPriceDisplay, OptionalReference());
}

// The icon loaders may be absent because RequestChallengeIcon accepts null; the cooldown widget is
// dereferenced at every update and must be set.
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

// The regular cost decides whether the count-down is set up: without one, the price, the timer and
// both stored callbacks stay as an earlier call left them.
void CooldownWidget::ShowCooldownButton(std::optional<Currency> skipCost, std::optional<Currency> alternativeSkipCost,
                                        DateTime endTime, Listener<> finishedCallback,
                                        CooldownPurchaseDelegate purchasedCallback) {
    if (skipCost) {
        if (_cooldownPriceDisplay) _cooldownPriceDisplay->SetPrice(*skipCost, false);
        _cooldownTimerUpdater->SetTextKey("ui.challenge.readyIn");
        _cooldownTimerUpdater->EnableAutomaticUpdate(true);
        _cooldownTimerUpdater->Init(endTime);
        _finishedCallback = std::move(finishedCallback);
        _purchasedCallback = std::move(purchasedCallback);
        // The widget is set up again whenever the cooldown is shown, so the former handler goes
        // first. Otherwise three calls would leave three handlers, and one expiry would run the
        // finished callback three times.
        _cooldownTimerUpdater->OnTimeExpired.RemoveAll(this);
        _cooldownTimerUpdater->OnTimeExpired.Add(this, [this] {
            // Reads the member when the time expires, so the callback stored last is the one that
            // runs.
            if (_finishedCallback) _finishedCallback();
        });
    }
    if (!_skipCooldownButton && _skipCooldownWithAdsButton) return;
    SetupSkipButton(_skipCooldownButton.Get(), skipCost);
    SetupSkipButton(_skipCooldownWithAdsButton.Get(), alternativeSkipCost);
}

void CooldownWidget::SetupSkipButton(PurchaseButton* button, const std::optional<Currency>& cost) {
    if (button == nullptr) return;
    // A button without a cost is hidden, and PayForSkip relies on that to tell whether the regular
    // skip is on offer.
    button->GetObject().SetActive(cost.has_value());
    if (!cost) return;
    // Both skip buttons report to the same handler; the result, not the button, tells how the skip
    // was paid.
    button->SetData(*cost, [this](PurchaseButtonResult result) { HandleAlternativeSkipButtonPressed(result); });
}

// Translates the button's result into the `isAlternativeCost` flag: an ad gives true, a currency
// request gives false. Other results call nothing, so the cooldown stays.
void CooldownWidget::HandleAlternativeSkipButtonPressed(PurchaseButtonResult result) {
    if (!_purchasedCallback) return;
    if (result == PurchaseButtonResult::SuccessByAd) _purchasedCallback(true);
    if (result == PurchaseButtonResult::RequestedByCurrency) _purchasedCallback(false);
}

void CooldownWidget::PayForSkip() {
    if (_skipCooldownButton && _skipCooldownButton->GetObject().IsActiveSelf())
        _skipCooldownButton->PurchaseByCurrency();
}

void CooldownWidget::OnSkipCooldownResult(const PurchaseEventData& result) {
    if (result.Status == PurchaseStatus::Success) {
        // A successful skip ends the count-down through the same callback as an expired timer. A
        // status handled by neither branch changes nothing.
        if (_finishedCallback) _finishedCallback();
    } else if (result.Status == PurchaseStatus::InsufficientFunds) {
        ShowNotEnoughCurrency(result.MissingCurrency);
    }
}

void CooldownWidget::UpdateCooldownTime(bool isCooldownRunning, double cooldownTime) {
    // While the cooldown runs, the count-down set by ShowCooldownButton must stay, so only an idle
    // item gets the text with the cooldown's full length.
    if (isCooldownRunning) return;
    _cooldownTimerUpdater->EnableAutomaticUpdate(false);
    // Rounds a fraction up, so 89.5 seconds are formatted as 90 and the length is never
    // understated. The text function below keeps its own copy of the result, as it may run after
    // this call returns.
    const std::string length = UIHelper::FormatTime(std::ceil(cooldownTime), SimpleTimeFormat::DaysHoursMinutes);
    _cooldownText->SetText(
        [length] { return AppManagers::Localization().FormatString("ui.challenge.cooldown", length); });
}

void CooldownWidget::ToggleCooldown(bool toggle) {
    _cooldownTimerUpdater->GetObject().SetActive(toggle);
}

// A timer that expires while the widget is disabled must not run the finished callback. The
// handler returns only with the next ShowCooldownButton that has a regular cost.
void CooldownWidget::OnDisabled() {
    if (_cooldownTimerUpdater) _cooldownTimerUpdater->OnTimeExpired.RemoveAll(this);
}

std::string CrewButtonParts::CrewState(bool ownedWithSkin, const std::string& plainState, const std::string& itemId,
                                       bool character) const {
    const Shared<ChallengeRequirements> requirements = Requirements();
    std::string candidate;
    // Ownership is tested before lending, so an owned item that the challenge also lends shows
    // "Play", not "Try".
    if (ownedWithSkin) {
        candidate = ActionButtonType::Play;
    } else if (requirements &&
               (character ? requirements->IsTryableCharacter(itemId) : requirements->IsTryableBoard(itemId))) {
        candidate = ActionButtonType::Try;
    } else {
        // Leaves before the cooldown test: an item that is neither owned nor lent keeps its plain
        // state even if the challenge rests it.
        return plainState;
    }
    // Without requirements there is no cooldown to ask about, and the candidate stands.
    if (requirements && requirements->IsInCooldown(itemId, AppCore::Time().UTCTime()))
        return ActionButtonType::Cooldown;
    return candidate;
}

Shared<ChallengeRequirements> CrewButtonParts::Requirements() const {
    // Works on a local copy, so requirements found through `ChallengeID` are not stored and the
    // next call looks them up again.
    Shared<ChallengeRequirements> requirements = _challengeRequirements;
    // An opener that gives no requirements would leave the button reading null ones at every update, each a thrown
    // error and no state shown; the challenge's own are read instead.
    if (!requirements) {
        const Shared<ChallengeInstanceData> challenge = AppManagers::Challenges().GetChallenge(ChallengeID);
        if (challenge) requirements = challenge->Requirements;
    }
    // Populated here, before any caller reads them, so callers need only test for null.
    if (requirements) requirements->Populate();
    return requirements;
}

Shared<ChallengeUIData> CrewButtonParts::UIData() const {
    return _challengeUIData;
}

// Does nothing for a null loader, missing UI data or an empty icon name, so the show callbacks can
// pass their optional loaders unchecked.
void CrewButtonParts::RequestChallengeIcon(ImageLoader* loader) const {
    const Shared<ChallengeUIData> ui = UIData();
    if (loader != nullptr && ui && !ui->Icon.empty()) loader->Request(ui->Icon, nullptr);
}

void CrewButtonParts::ShowCooldown(CooldownWidget& cooldown, const std::string& itemId, bool character,
                                   Listener<> refresh, CooldownWidget::CooldownPurchaseDelegate skip) const {
    const Shared<ChallengeRequirements> requirements = Requirements();
    if (!requirements) return;
    // One reading of the clock serves both prices and the end time, so all three describe the same
    // moment.
    const DateTime now = AppCore::Time().UTCTime();
    std::optional<Currency> regular = character ? requirements->GetCharacterSkipCost(itemId, now, false)
                                                : requirements->GetBoardSkipCost(itemId, now, false);
    // The last argument selects the cost: false above for the regular one, true here for the
    // alternative. Either may be empty, which hides its button.
    std::optional<Currency> alternative = character ? requirements->GetCharacterSkipCost(itemId, now, true)
                                                    : requirements->GetBoardSkipCost(itemId, now, true);
    cooldown.ShowCooldownButton(regular, alternative, requirements->GetCoolDownEndTime(itemId, now), std::move(refresh),
                                std::move(skip));
}

void CrewButtonParts::SkipCooldown(const std::string& itemId, bool character, bool alternativeCost,
                                   const Listener<>& refresh) const {
    // The answer may arrive after this call has returned, so the lambda copies `refresh` instead
    // of keeping the caller's reference.
    AppManagers::Challenges().SkipCooldown(
        ChallengeID, itemId, character,
        [refresh](const PurchaseEventData& result) { OnSkipCooldownResult(result, refresh); }, alternativeCost);
}

void CrewButtonParts::OnSkipCooldownResult(const PurchaseEventData& result, const Listener<>& refresh) {
    if (result.Status == PurchaseStatus::Success) {
        if (refresh) refresh();
    } else if (result.Status == PurchaseStatus::InsufficientFunds) {
        ShowNotEnoughCurrency(result.MissingCurrency);
    }
}

// Starts from the info that the scene manager holds, so the pressed item is added to it; a new one
// otherwise spares the callers a null test.
Shared<PlayerVisualInfo> CrewButtonParts::CurrentVisualInfo() {
    if (Shared<PlayerVisualInfo> info = AppManagers::Scenes().GetInfo<PlayerVisualInfo>()) return info;
    return MakeShared<PlayerVisualInfo>();
}

std::string CharacterCrewActionButtonWidget::GetButtonType() {
    const AvailableCharacter* character = Character();
    // Both the character and the selected outfit must be owned. An owned character with an unowned
    // outfit selected counts as not owned here, and gets "Try" if the challenge lends it, else the
    // plain state.
    const bool owned = character != nullptr && character->IsOwned() && character->IsOutfitOwned(_selectedSkin);
    // CrewState ignores the plain state of an owned item, so the base class is asked only for the
    // others.
    return CrewState(owned, owned ? std::string() : CharacterActionButtonWidget::GetButtonType(),
                     _item ? _item->ID() : std::string(), true);
}

void CharacterCrewActionButtonWidget::InitializeCallbacks() {
    CharacterActionButtonWidget::InitializeCallbacks();
    HookOnShowCallback(ActionButtonType::Play, {this, [this] { ShowPlayButton(); }});
    HookOnShowCallback(ActionButtonType::Select, {this, [this] { ShowPlayButton(); }});
    HookOnShowCallback(ActionButtonType::Try, {this, [this] { ShowTryButton(); }});
    HookOnShowCallback(ActionButtonType::Cooldown, {this, [this] { ShowCooldownButton(); }});
}

void CharacterCrewActionButtonWidget::ShowPlayButton() {
    RequestChallengeIcon(_playChallengeIconLoader.Get());
}

void CharacterCrewActionButtonWidget::ShowTryButton() {
    RequestChallengeIcon(_tryChallengeIconLoader.Get());
}

void CharacterCrewActionButtonWidget::ShowCooldownButton() {
    if (!_item) return;
    // The skip listener captures this copy, so a later press skips the cooldown of the item these
    // prices belong to, even if `_item` has changed by then.
    const std::string id = _item->ID();
    ShowCooldown(*_cooldown, id, true, {this, [this] { RefreshButton(); }},
                 {this, [this, id](bool alternative) {
                      SkipCooldown(id, true, alternative, {this, [this] { RefreshButton(); }});
                  }});
}

void CharacterCrewActionButtonWidget::UpdateButton(std::string state) {
    // Has to be read before the state is moved into the base call below.
    const bool running = state == ActionButtonType::Cooldown;
    if (_containerRoot) _containerRoot->SetActive(!running);
    CharacterActionButtonWidget::UpdateButton(std::move(state));
    const Shared<ChallengeRequirements> requirements = Requirements();
    // Without requirements or an item the length is -1, which hides the timer just as 0 does; a
    // length of 7200 shows it.
    const int length = requirements && _item ? requirements->GetCharactersCooldownTime(_item->ID()) : -1;
    _cooldown->ToggleCooldown(length > 0);
    if (length > 0) _cooldown->UpdateCooldownTime(running, length);
}

void CharacterCrewActionButtonWidget::OnCooldownButtonPressed() {
    // Asked at once, the challenge manager ends the cooldown without charging anything, so the press would skip for
    // free. The skip is paid first instead; the widget's purchase button reports back through the purchased callback,
    // which asks the manager.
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
    // The selected skin counts here too: an owned board with an unowned upgrade selected is not
    // treated as owned.
    const bool owned = board != nullptr && board->IsOwned() && board->IsSkinOwned(_selectedSkin);
    return CrewState(owned, owned ? std::string() : BoardActionButtonWidget::GetButtonType(),
                     board != nullptr ? board->ID() : std::string(), false);
}

// The board's show callbacks are hooked at creation, after the base class has set itself up, where
// the character's button uses InitializeCallbacks.
void BoardCrewActionButtonWidget::OnCreated() {
    BoardActionButtonWidget::OnCreated();
    HookOnShowCallback(ActionButtonType::Play, {this, [this] { ShowPlayButton(); }});
    HookOnShowCallback(ActionButtonType::Select, {this, [this] { ShowPlayButton(); }});
    HookOnShowCallback(ActionButtonType::Try, {this, [this] { ShowTryButton(); }});
    HookOnShowCallback(ActionButtonType::Cooldown, {this, [this] { ShowCooldownButton(); }});
}

void BoardCrewActionButtonWidget::ShowPlayButton() {
    RequestChallengeIcon(_playChallengeIconLoader.Get());
}

void BoardCrewActionButtonWidget::ShowTryButton() {
    RequestChallengeIcon(_tryChallengeIconLoader.Get());
}

void BoardCrewActionButtonWidget::ShowCooldownButton() {
    const AvailableBoard* board = Board();
    if (board == nullptr) return;
    // Copied for the skip listener, which may run after another board has taken this one's place.
    const std::string id = board->ID();
    ShowCooldown(*_cooldown, id, false, {this, [this] { RefreshButton(); }},
                 {this, [this, id](bool alternative) {
                      SkipCooldown(id, false, alternative, {this, [this] { RefreshButton(); }});
                  }});
}

void BoardCrewActionButtonWidget::UpdateButton(std::string state) {
    // Taken before the move below, as in the character's button.
    const bool running = state == ActionButtonType::Cooldown;
    if (_containerRoot) _containerRoot->SetActive(!running);
    BoardActionButtonWidget::UpdateButton(std::move(state));
    const Shared<ChallengeRequirements> requirements = Requirements();
    const AvailableBoard* board = Board();
    const int length = requirements && board != nullptr ? requirements->GetBoardCooldownTime(board->ID()) : -1;
    _cooldown->UpdateCooldownTime(running, length);
}

void BoardCrewActionButtonWidget::OnCooldownButtonPressed() {
    // Paid first, as for a character: asked at once, the manager would skip for free.
    _cooldown->PayForSkip();
}

void BoardCrewActionButtonWidget::OnPlayButtonPressed() {
    const auto* board = Board();
    if (board == nullptr || !HandleTravel) return;
    const Shared<PlayerVisualInfo> info = CurrentVisualInfo();
    // Hands over the board with its active upgrades, not the selected skin, so an upgrade that is
    // merely selected does not travel along.
    info->AddBoard(BoardUpgradeIdentifier::FromID(board->ID()), board->GetActiveUpgrades());
    HandleTravel(info);
}

}  // namespace Brantel::Vovezur
