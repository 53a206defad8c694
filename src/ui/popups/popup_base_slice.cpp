#include "ui/popups/popup_base_slice.h"

#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/popups/popup_base_state_info.h"
#include "ui/ui_log.h"

namespace Brantel::Vovezur {

DESCRIBE(GenericPopupBaseSlice) {}

void PopupWindowSlice::OnCreated() {
    Slice::OnCreated();
    _popupBase = GetComponent<PopupBase>();
}

void PopupWindowSlice::UpdateSlice() {
    Slice::UpdateSlice();
    _popupBase->UpdateSlice();
}

void PopupWindowSlice::CloseForLackOfStateInfo() {
    UiLog().Warning("No state info given to DialogWindow. Closing immediately");
    // Queued: while its own navigation runs, a go-back would be refused, and the empty popup would stay up.
    NavigationManager::QueueGoBack();
}

void GenericPopupBaseSlice::SetPopupContentFromContext() {
    const Shared<UIPopupBaseStateInfo> stateInfo = FindStateInfo<UIPopupBaseStateInfo>();
    SetContentFromStateInfo(*(stateInfo ? stateInfo : MakeShared<UIPopupBaseStateInfo>()));
}

}  // namespace Brantel::Vovezur
