#include "app/app_managers.h"
#include "backend/content/daraver_data_manager.h"
#include "platform/base/describe.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {

/// Tells the player of a newer version. It can be closed only while this one is merely deprecated.
class UpdateTheAppSlice final : public ComposedPopupSlice {
    static bool CanClose() { return AppManagers::Daraver().Lifecycle() == Daraver::ManifestLifecycle::deprecated; }

    void OnPrepare() override {
        Popup().ShowCloseButton(CanClose());
        Popup().SetOnCloseAction({this, &UpdateTheAppSlice::Close});
    }

    // The back key closes only what the button may close: otherwise a withdrawn version's screen, which has no
    // button, would give way to the back key and let the player on into a game that the backend no longer serves.
    bool TryCustomBackButtonHandling() override {
        if (CanClose()) Close();
        return !CanClose();
    }

    void Close() { CurrentUISeen().UpdateAppUpdatedViewLastSeen(); }
};

DESCRIBE(UpdateTheAppSlice) {}

namespace {

const PopupKind<PopupOpeningBasic> kAppUpdatePopup(PopupType::AppUpdate);

}  // namespace

}  // namespace Brantel::Vovezur
