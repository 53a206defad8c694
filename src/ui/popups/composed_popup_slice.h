#pragma once

#include "ui/navigation/slice.h"
#include "ui/popups/composed_popup.h"

namespace Brantel::Vovezur {

/// The slice of a popup that is made from `kit/composed_popup_slice`.
class ComposedPopupSlice : public Slice {
public:
    /// Its title, buttons, close button and outside area.
    ComposedPopup& Popup() const { return *_composedPopup; }

    /// These pass on to the popup.
    void AddButton(Ref<SimpleButton> buttonTemplate, std::string label, Listener<SimpleButtonType> onClick) {
        Popup().AddButton(std::move(buttonTemplate), std::move(label), std::move(onClick));
    }
    void ShowCloseButton(bool show) { Popup().ShowCloseButton(show); }
    Ref<SimpleButton> GetButtonByType(SimpleButtonType type) const { return Popup().GetButtonByType(type); }
    void AddClickOutsideListener(Listener<> listener) { Popup().AddClickOutsideListener(std::move(listener)); }
    void RemoveClickOutsideListener(const Listener<>& listener) { Popup().RemoveClickOutsideListener(listener); }
    void ShowTitleElements(bool title, bool subtitle) { Popup().ShowTitleElements(title, subtitle); }
    void SetTitleTextRaw(const std::string& title, const std::optional<std::string>& subtitle = {}) {
        Popup().SetTitleTextRaw(title, subtitle);
    }
    void SetTitleTextKey(std::string titleKey, std::optional<std::string> subtitleKey = {}) {
        Popup().SetTitleTextKey(std::move(titleKey), std::move(subtitleKey));
    }
    void SetOnCloseAction(Listener<> action) { Popup().SetOnCloseAction(std::move(action)); }
    void SetNavigateBackWhenCloseButtonPressed(bool navigateBack) {
        Popup().SetNavigateBackWhenCloseButtonPressed(navigateBack);
    }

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
