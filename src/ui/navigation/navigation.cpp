/*
 * Carries out a navigation configured entirely in content, through the two described fields.
 */
#include "ui/navigation/navigation.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/ui_log.h"

namespace Brantel::Vovezur {

DESCRIBE(AbstractNavigation) {
    METHOD(ExecuteNavigation);
}

DESCRIBE(Navigation) {
    FIELD(_goBack);
    FIELD(_navigationTargetId, AssetKeyField());
}

void Navigation::ExecuteNavigation() {
    // Going back wins: a target set alongside the flag is ignored. With neither set, the error is
    // logged and the current view stays, since nothing is queued.
    if (_goBack) {
        NavigationManager::Instance().GoBack();
    } else if (_navigationTargetId.value.empty()) {
        UiLog().Error(
            "Navigation component unable to execute navigation. Component is not flagged to GoBack, and no selection "
            "for navigation target has been made.");
    } else {
        NavigationManager::Instance().QueueNavigation(_navigationTargetId.value);
    }
}

}  // namespace Brantel::Vovezur
