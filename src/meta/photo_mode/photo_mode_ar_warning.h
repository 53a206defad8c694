#pragma once

#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

/// Asks the player to mind their surroundings before AR starts.
class PhotoModeARWarning final : public ComposedPopupSlice {
public:
    void OkClick();

protected:
    void OnPrepare() override;
    void PrepareHide() override;

private:
    DESCRIBED(PhotoModeARWarning);

    Ref<SimpleButton> _okButton;
};

}  // namespace Brantel::Vovezur
