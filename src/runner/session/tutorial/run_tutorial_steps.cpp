#include "runner/session/tutorial/run_tutorial_steps.h"

#include "app/scenes/scene_systems.h"
#include "backend/gamedata/game_data_manager.h"
#include "backend/gamedata/general_data.h"
#include "core/events/event_provider.h"
#include "core/time/time_scale_controller.h"
#include "libs/analytics/attribution/user_attribution.h"
#include "runner/character/character_info.h"
#include "runner/character/input/brantel_input.h"
#include "runner/character/input/character_input_controller.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/power_system.h"
#include "runner/session/tutorial/tutorial_system.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kStopSeconds = 0.5f;
constexpr float kBoardSlowMotion = 0.5f;
constexpr float kBoardSlowSeconds = 2;

Ref<CharacterInputController> InputController() {
    const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
    const Ref<CharacterInfo> character = characters ? characters->MainCharacter() : nullptr;
    return character ? character->InputController() : nullptr;
}

bool ForceHoverboardInteraction() {
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    return general && general->ForceTutorialHoverboardInteraction;
}

}  // namespace

void BaseRunTutorialForceInput::OnStartStep() {
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 0, kStopSeconds);
    ShowUI();
    if (const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>()) {
        tutorials->ShowArrow(GuideArrowDirection(), /*isLoop=*/true);
    }
    if (const Ref<CharacterInputController> input = InputController()) input->SetAllowInput(false);
    if (const Ref<BrantelInput> gestures = BrantelInput::Instance()) {
        gestures->OnGestureInput.Add(this, &BaseRunTutorialForceInput::OnGesture);
    }
}

void BaseRunTutorialForceInput::OnGesture(GestureInputType gesture) {
    if (gesture != ForceGesture()) return;
    OnForceGestureCompleted();
    CompleteStep(false);
}

void BaseRunTutorialForceInput::OnStepComplete() {
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 1);
    HideUI();
    if (const Ref<CharacterInputController> input = InputController()) input->SetAllowInput(true);
    if (const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>()) tutorials->StopArrowLoop();
    if (const Ref<BrantelInput> gestures = BrantelInput::Instance()) gestures->OnGestureInput.RemoveAll(this);
}

void RunTutorialForceJump::OnForceGestureCompleted() {
    if (const Ref<CharacterMotor> motor = MainCharacterMotor()) motor->Jump();
}

void RunTutorialForceSlide::OnForceGestureCompleted() {
    if (const Ref<CharacterMotor> motor = MainCharacterMotor()) motor->Dive();
}

void BaseRunTutorialHoverboard::OnStartStep() {
    ShowUI();
    EventProvider::GlobalHoverboardStateChanged.AddListener(this, &BaseRunTutorialHoverboard::OnHoverboardStateChanged);
    EventProvider::Powerup_InputDoubleTab.AddListener(this, [] {
        // A board from the tutorial, not from the player's stock.
        if (const Ref<PowerSystem> powers = GetSystem<PowerSystem>()) powers->TriggerDoubleTap();
    });
}

void BaseRunTutorialHoverboard::OnHoverboardStateChanged(bool active) {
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
    TimeScaleController::ChangeTimeScale(TimeScaleKey::HoverboardTutorial, kBoardSlowMotion, kBoardSlowSeconds);
    EventProvider::Tutorial_EndHoverboardArea.AddListener(this, &RunTutorialStepForceHoverboard::OnEndOfHoverboardArea);
}

void RunTutorialStepForceHoverboard::OnEndOfHoverboardArea() {
    EventProvider::State_GameUnpaused.RemoveListeners(this);
    EventProvider::State_GameUnpaused.AddListener(this, &RunTutorialStepForceHoverboard::OnGameUnpaused);
    if (const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>()) {
        if (const Shared<ITutorialRevive> revive = tutorials->ReviveSystem()) revive->StartRevive(nullptr, true);
    }
    HideUI();
}

void RunTutorialStepForceHoverboard::OnGameUnpaused() {
    ShowUI();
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
    if (ForceHoverboardInteraction()) {
        TimeScaleController::ChangeTimeScale(TimeScaleKey::HoverboardTutorial, 1, kBoardSlowSeconds);
    }
    CompleteStep(false);
}

void RunTutorialStart::OnStartStep() {
    UserAttribution::UserAttributionManager::Instance().TrackTutorialStart();
    CompleteStep(false);
}

void RunTutorialMessageStep::ShowUI() {
    BaseTutorialStep::ShowUI();
    EventProvider::Tutorial_ShowFadeText.DispatchEvent(_text);
}

void RunTutorialMessageStep::OnStartStep() {
    ShowUI();
    CompleteStep(false);
}

void RunTutorialComplete::OnStepComplete() {
    UserAttribution::UserAttributionManager::Instance().TrackTutorialEnd();
}

}  // namespace Brantel::Vovezur
