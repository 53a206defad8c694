/*
 * Reports the tutorial's start and end to attribution, and sends short messages that complete
 * without waiting for the player.
 */
#include "runner/session/tutorial/run_tutorial_steps.h"

#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/analytics/attribution/user_attribution.h"
#include "runner/character/input/brantel_input.h"

namespace Brantel::Vovezur {

void RunTutorialStart::OnStartStep() {
    UserAttribution::UserAttributionManager::Instance().TrackTutorialStart();
    CompleteStep(false);
}

void RunTutorialMessageStep::ShowUI() {
    BaseTutorialStep::ShowUI();
    // Passes a translation key, not finished text; TutorialSlice listens for this event and
    // translates it.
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
