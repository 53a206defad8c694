#pragma once

#include "platform/base/shared.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class FTUEPopupItem;

/// Sits on a menu button that opens a first-time popup: the button shows exactly while the popup is due.
class FTUEPopupNotification final : public Component {
public:
    bool ShouldShow() const;
    /// Opens the popup, which then counts as seen.
    void ShowView();

protected:
    void OnEnabled() override;

private:
    DESCRIBED(FTUEPopupNotification);

    Shared<FTUEPopupItem> _ftuePopupItem;
};

}  // namespace Brantel::Vovezur
