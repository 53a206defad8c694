#pragma once

#include "ui/navigation/slice.h"
#include "ui/popups/composed_popup.h"

namespace Brantel::Vovezur {

/// The slice of a popup that is made from `kit/composed_popup_slice`.
class ComposedPopupSlice : public Slice {
public:
    /// Its title, buttons, close button and outside area.
    ComposedPopup& Popup() const { return *_composedPopup; }

protected:
    /// Warns, and closes the popup as soon as it can be closed.
    void CloseForLackOfStateInfo();

private:
    DESCRIBED(ComposedPopupSlice);

    Ref<ComposedPopup> _composedPopup;
};

/// A composed popup that needs a state info of exactly class `T`, and closes itself without one.
template <class T>
class ComposedPopupSliceOf : public ComposedPopupSlice {
protected:
    virtual void OnPrepare(T& /*stateInfo*/) {}

    /// Null in a popup that is closing for the lack of it.
    Shared<T> _stateInfo;

private:
    void OnPrepare() final {
        _stateInfo = FindStateInfo<T>();
        _stateInfo ? OnPrepare(*_stateInfo) : CloseForLackOfStateInfo();
    }
};

}  // namespace Brantel::Vovezur
