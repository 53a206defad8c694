/*
 * Tells whether a photo-mode tutorial step is behind the player, and closes tooltips by their
 * stored id.
 */
#include "meta/photo_mode/photo_mode_views.h"

#include "app/app_managers.h"
#include "meta/photo_mode/photo_mode_slice.h"
#include "profile/profile_manager.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "ui/tooltips/tooltip_manager.h"

namespace Brantel::Vovezur::PhotoModeViews {

bool HasCompletedStep(TutorialSteps step) {
    const TutorialCompleteData& tutorial =
        AppManagers::Profiles().Current()->Tutorial->GetTutorialCompleteData(TutorialID::PhotoMode);
    // A finished tutorial counts for any step, even one that CompletedSteps does not list.
    return tutorial.IsCompleted() || tutorial.CompletedSteps.Contains(step);
}

void HideTooltip(int& instanceId) {
    if (instanceId != kNoTooltip) AppManagers::Tooltips().HideTooltip(instanceId);
    // With the id reset, a repeated call does nothing.
    instanceId = kNoTooltip;
}

}  // namespace Brantel::Vovezur::PhotoModeViews
