#pragma once

#include "ui/navigation/slice.h"
#include "ui/popups/popup_base.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel::Vovezur {

// No view of the game is made of this family of slices: its popups are the composed ones (`ComposedPopupSlice`) and the
// dialog window (`UIDialogWindow`, `DialogPopupSlice`). It stays as the plainer window kit that a popup may still be
// built from, and tests/ui plays it.

/// What the slices of a `PopupBase` window share. The window is on the slice's own object.
class PopupWindowSlice : public Slice {
public:
    void UpdateSlice() override;

protected:
    void OnCreated() override;
    void OnPrepare() override { SetPopupContentFromContext(); }
    virtual void SetPopupContentFromContext() = 0;
    /// Warns, and closes the popup as soon as it can be closed.
    void CloseForLackOfStateInfo();

    Ref<PopupBase> _popupBase;
};

/// Fills its window from a state info of exactly class `T`, a `UIPopupBaseStateInfo`, and closes itself without one.
template <class T>
class PopupBaseSlice : public PopupWindowSlice {
protected:
    void SetPopupContentFromContext() override {
        const Shared<T> stateInfo = FindStateInfo<T>();
        stateInfo ? SetContentFromStateInfo(*stateInfo) : CloseForLackOfStateInfo();
    }
    virtual void SetContentFromStateInfo(T& stateInfo) { _popupBase->SetContentFromStateInfo(stateInfo); }
};

/// The same for a `PopupBaseDynamic`, which is laid out once it is filled.
template <class T>
class PopupBaseDynamicSlice : public PopupBaseSlice<T> {
protected:
    void SetContentFromStateInfo(T& stateInfo) override {
        PopupBaseSlice<T>::SetContentFromStateInfo(stateInfo);
        this->_popupBase.template As<PopupBaseDynamic>()->ForceLayout();
    }
};

/// Shows its authored texts when it has no state info.
class GenericPopupBaseSlice : public PopupBaseSlice<UIPopupBaseStateInfo> {
protected:
    void SetPopupContentFromContext() override;
};

}  // namespace Brantel::Vovezur
