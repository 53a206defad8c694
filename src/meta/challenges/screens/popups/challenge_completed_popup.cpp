/*
 * Fills the popup of a completed challenge: OnPrepare looks the challenge up by the id in the
 * state info and keeps it, then Populate passes it to the image loader and the travel widget.
 */
#include "meta/challenges/screens/popups/challenge_completed_popup.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/challenges/screens/travel/challenge_travel_widgets.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeCompletedPopup) {
    FIELD(_mainImageLoader, OptionalReference());
    FIELD(_challengeTravelWidget, OptionalReference());
}

// Completed

void ChallengeCompletedPopup::OnPrepare(ChallengePopupStateInfo& stateInfo) {
    _challengeInstance = AppManagers::Challenges().GetChallenge(stateInfo.ChallengeId);
    Populate();
}

void ChallengeCompletedPopup::Populate() {
    // A lookup that finds nothing leaves both widgets untouched, with no image requested.
    if (!_challengeInstance) return;
    if (_mainImageLoader) _mainImageLoader->Request(ChallengeUIHelper::GetPopupIconId(*_challengeInstance));
    if (_challengeTravelWidget) {
        _challengeTravelWidget->Initialize(_challengeInstance, true, {});
        // The access state is read at each opening, so the widget does not rely on a state kept
        // from an earlier one.
        _challengeTravelWidget->UpdateVisuals(AppManagers::Challenges().Access().GetAccessState(*_challengeInstance));
    }
}

}  // namespace Brantel::Vovezur
