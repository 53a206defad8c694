/*
 * Hooks up the OK button as the popup is prepared and unhooks it on hiding. A press logs the
 * funnel step, dispatches the acceptance event and only then navigates back.
 */
#include "meta/photo_mode/photo_mode_ar_warning.h"

#include "core/events/event_provider.h"
#include "meta/photo_mode/photo_mode_funnel.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

namespace {

NavigationManager& Navigation() {
    return NavigationManager::Instance();
}

}  // namespace

DESCRIBE(PhotoModeARWarning) {
    FIELD(_okButton);
}

void PhotoModeARWarning::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    _okButton->OnClick.Add(this, &PhotoModeARWarning::OkClick);
}

void PhotoModeARWarning::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    _okButton->OnClick.RemoveAll(this);
}

void PhotoModeARWarning::OkClick() {
    // Without the system only the log entry is lost; the event and the way back still follow.
    if (const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>()) {
        system->LogFunnel(PhotoModeFunnel::Step_8_AcceptARWarning);
    }
    EventProvider::PhotoMode_AR_WarningAccepted.DispatchEvent();
    Navigation().GoBack();
}

}  // namespace Brantel::Vovezur
