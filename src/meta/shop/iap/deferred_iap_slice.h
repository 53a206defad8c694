#pragma once

#include "platform/base/task.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

/// Tells the player that purchases paid later, or paid while the game was away, have arrived, and gives them on the
/// claim button, all in one reward view.
class DeferredIAPSlice final : public ComposedPopupSlice {
public:
    void HandleDeferred();

private:
    DESCRIBED(DeferredIAPSlice);

    Task<> Claim();

    /// A second tap during the claim would go back a second time once it ends, closing the view beneath the popup.
    bool _claiming = false;
};

}  // namespace Brantel::Vovezur
