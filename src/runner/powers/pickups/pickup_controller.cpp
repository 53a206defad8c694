/*
 * Events raised during a run are turned into bookings. Coins, keys and mystery boxes go into the
 * run's session data, while letters and season tokens go straight to the managers of their hunts.
 * The session data is held by reference, so it must outlive the subscriptions made by the
 * constructor.
 */
#include "runner/powers/pickups/pickup_controller.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "runner/session/run_session_data.h"

namespace Brantel::Vovezur {

PickupController::PickupController(RunSessionData& sessionData) : _sessionData(sessionData) {
    EventProvider::Gained_Coins.AddListener(this, &PickupController::HandleCoins);
    EventProvider::Gained_Keys.AddListener(this, &PickupController::HandleKeys);
    EventProvider::Pickups_MysteryBox.AddListener(this, &PickupController::HandleMysteryBox);
    EventProvider::Pickups_SuperMysteryBox.AddListener(this, &PickupController::HandleSuperMysteryBox);
    EventProvider::Gained_SeasonTokens.AddListener(this, &PickupController::HandleSeasonTokens);
    EventProvider::Pickups_Letter.AddListener(this, &PickupController::HandleLetter);
    EventProvider::Pickups_CharacterLetter.AddListener(this, &PickupController::HandleCharacterLetter);
}

// No destructor does this, so it has to be called before the controller or the session data goes
// away. An event subscribed to in the constructor needs its removal here as well.
void PickupController::Destroy() {
    EventProvider::Gained_Coins.RemoveListeners(this);
    EventProvider::Gained_Keys.RemoveListeners(this);
    EventProvider::Pickups_MysteryBox.RemoveListeners(this);
    EventProvider::Pickups_SuperMysteryBox.RemoveListeners(this);
    EventProvider::Gained_SeasonTokens.RemoveListeners(this);
    EventProvider::Pickups_Letter.RemoveListeners(this);
    EventProvider::Pickups_CharacterLetter.RemoveListeners(this);
}

void PickupController::HandleLetter() {
    // The run's data keeps no record of the letter here; the hunt itself moves on.
    AppManagers::WordHunt().WordHuntLetterPickedUp();
}

void PickupController::HandleCharacterLetter() {
    AppManagers::CharacterHunt().CharacterHuntLetterPickedUp();
}

void PickupController::HandleSeasonTokens(const int& tokens) {
    // Counted at once, pickup by pickup, so that the run's counter and the ladder move with each token.
    AppManagers::SeasonHunt().SeasonTokenPickedUp(tokens);
}

void PickupController::HandleCoins(const int& coins) {
    // The event carries the amount gained, so one event can book several coins.
    _sessionData.AddCoins(coins);
}

void PickupController::HandleKeys(const int& keys) {
    _sessionData.AddKeys(keys);
}

void PickupController::HandleMysteryBox() {
    // This event carries no amount: each one books a single box, so three events make three calls.
    _sessionData.AddLootbox(RewardsManager::MysteryBoxId, RewardsManager::MysteryBoxPriority);
}

void PickupController::HandleSuperMysteryBox() {
    _sessionData.AddLootbox(RewardsManager::SuperMysteryBoxId, RewardsManager::SuperMysteryBoxPriority);
}

}  // namespace Brantel::Vovezur
