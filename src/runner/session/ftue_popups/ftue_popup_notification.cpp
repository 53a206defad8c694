#include "runner/session/ftue_popups/ftue_popup_notification.h"

#include "core/localization/localized_texts.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "runner/session/ftue_popups/ftue_popup_item.h"
#include "ui/widgets/buttons/brantel_button.h"

namespace Brantel::Vovezur {

DESCRIBE(FTUEPopupNotification) {
    FIELD(_ftuePopupItem);
    METHOD(ShowView);
}

bool FTUEPopupNotification::ShouldShow() const {
    return _ftuePopupItem && _ftuePopupItem->ShouldShow();
}

void FTUEPopupNotification::ShowView() {
    if (!_ftuePopupItem) return;
    _ftuePopupItem->ShowPopup();
    // Shown is seen: the popup is no longer due. Left up until the menu is next enabled, the hint would let a second
    // tap show a first-time popup a second time, which is due only once.
    GetObject().SetActive(ShouldShow());
}

void FTUEPopupNotification::OnEnabled() {
    GetObject().SetActive(ShouldShow());
}

}  // namespace Brantel::Vovezur
