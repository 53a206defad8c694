/*
 * Runs the steps that teach the hoverboard. The base step turns a double tap into a board through
 * PowerSystem, then waits for the global board event to say that one is active, and only that
 * event leads to HandleHoverboardTriggered. The forcing step adds slow motion and a retry loop at
 * the end of the board area, while the allowing step simply completes. Listeners are registered
 * under the step itself, so whatever a start adds, the matching OnStepComplete must remove.
 */
#include "runner/session/tutorial/run_tutorial_hoverboard.h"

#include "backend/gamedata/general_data.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/systems/system_provider.h"
#include "core/time/time_scale_controller.h"
#include "runner/character/input/brantel_input.h"
#include "runner/powers/power_system.h"
#include "runner/session/tutorial/tutorial_system.h"

namespace Brantel::Vovezur {

namespace {

constexpr float kBoardSlowMotion = 0.5f;
constexpr float kBoardSlowSeconds = 2;

// False while there is no general data, so the unforced behaviour is the fallback.
bool ForceHoverboardInteraction() {
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    return general && general->ForceTutorialHoverboardInteraction;
}

}  // namespace

void BaseRunTutorialHoverboard::OnStartStep() {
    ShowUI();
    EventProvider::GlobalHoverboardStateChanged.AddListener(this, &BaseRunTutorialHoverboard::OnHoverboardStateChanged);
    EventProvider::Powerup_InputDoubleTab.AddListener(this, [] {
        // A board from the tutorial, not from the player's stock.
        if (const Ref<PowerSystem> powers = GetSystem<PowerSystem>()) powers->TriggerDoubleTap();
    });
}

void BaseRunTutorialHoverboard::OnHoverboardStateChanged(bool active) {
    // The same event also reports the end of a board, which must not complete the step.
    if (active) HandleHoverboardTriggered();
}

void BaseRunTutorialHoverboard::OnStepComplete() {
    HideUI();
    if (const Ref<PowerSystem> powers = GetSystem<PowerSystem>()) powers->SetDisabledDoubleTap(false);
    EventProvider::GlobalHoverboardStateChanged.RemoveListeners(this);
    EventProvider::Powerup_InputDoubleTab.RemoveListeners(this);
}

void RunTutorialStepForceHoverboard::OnStartStep() {
    BaseRunTutorialHoverboard::OnStartStep();
    // Half speed, with 2 seconds for the change. OnStepComplete sets this key back to 1.
    TimeScaleController::ChangeTimeScale(TimeScaleKey::HoverboardTutorial, kBoardSlowMotion, kBoardSlowSeconds);
    EventProvider::Tutorial_EndHoverboardArea.AddListener(this, &RunTutorialStepForceHoverboard::OnEndOfHoverboardArea);
}

void RunTutorialStepForceHoverboard::OnEndOfHoverboardArea() {
    // The area can end several times before the player takes a board. Removing first keeps one
    // listener however many tries there are, and adding it before StartRevive means that an
    // unpause raised during that call is not missed.
    EventProvider::State_GameUnpaused.RemoveListeners(this);
    EventProvider::State_GameUnpaused.AddListener(this, &RunTutorialStepForceHoverboard::OnGameUnpaused);
    if (const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>()) {
        if (const Shared<ITutorialRevive> revive = tutorials->ReviveSystem()) revive->StartRevive(nullptr, true);
    }
    HideUI();
}

void RunTutorialStepForceHoverboard::OnGameUnpaused() {
    ShowUI();
    // Serves one retry only; the next end of the area registers it again. Without this, every
    // later unpause during the step would show the prompt.
    EventProvider::State_GameUnpaused.RemoveListeners(this);
}

void RunTutorialStepForceHoverboard::OnStepComplete() {
    BaseRunTutorialHoverboard::OnStepComplete();
    TimeScaleController::ChangeTimeScale(TimeScaleKey::HoverboardTutorial, 1);
    EventProvider::Tutorial_EndHoverboardArea.RemoveListeners(this);
    // Else a later pause would bring the finished step's prompt back.
    EventProvider::State_GameUnpaused.RemoveListeners(this);
}

void RunTutorialStepAllowHoverboard::HandleHoverboardTriggered() {
    // Only the forced variant touches the time scale here, giving the key shared with the forcing
    // step 2 seconds to return to 1; the base OnStepComplete leaves time alone.
    if (ForceHoverboardInteraction()) {
        TimeScaleController::ChangeTimeScale(TimeScaleKey::HoverboardTutorial, 1, kBoardSlowSeconds);
    }
    CompleteStep(false);
}

}  // namespace Brantel::Vovezur
