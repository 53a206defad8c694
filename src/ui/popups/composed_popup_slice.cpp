/*
 * Ties a slice to its composed popup and, when the needed state info is absent, logs a warning and
 * queues the way back, since this happens while the slice is still being prepared.
 */
#include "ui/popups/composed_popup_slice.h"

#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/ui_log.h"

namespace Brantel::Vovezur {

DESCRIBE(ComposedPopupSlice) {
    FIELD(_composedPopup);
}

void ComposedPopupSlice::CloseForLackOfStateInfo() {
    UiLog().WarningFormat("No StateInfo given to {0}. Closing immediately", ToString());
    NavigationManager::QueueGoBack();
}

}  // namespace Brantel::Vovezur
