/*
 * Asks the consent question in a popup: preparing the view shows the handler and starts a task
 * that waits for the answer, closes the view and then runs the caller's callback.
 */
#include "privacy/dataprotection/data_consent_slice.h"

#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/consent/data_consent_handler.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/simple_callback_state_info.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/buttons/toggle_button.h"
#include "ui/widgets/text/text_widgets.h"

namespace Brantel::Vovezur {

DESCRIBE(DataConsentSlice) {
    FIELD(_handler);
}

void DataConsentSlice::OnPrepare(SimpleCallbackStateInfo&) {
    _handler->GetObject().SetActive(true);
    AwaitChoice();
}

Task<> DataConsentSlice::AwaitChoice() {
    co_await _handler->GetConfirmation({});
    // Copied before GoBack, so the callback no longer depends on the state info once the view
    // closes.
    const Listener<> callback = _stateInfo ? _stateInfo->Callback : nullptr;
    GoBack();
    if (callback) callback();
}

void DataConsentSlice::OverrideSetChoice(bool choice) {
    // Uses the same handler whose confirmation AwaitChoice waits for.
    _handler->HandleConsentChosen(choice);
}

}  // namespace Brantel::Vovezur
