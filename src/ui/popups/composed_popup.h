#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

class RichTextLocalized;
class Slice;

/// A popup's row of buttons: the authored ones, and those that code adds.
class ComposedPopupButtons : public Component {
public:
    void AddRuntimeButton(Ref<SimpleButton> buttonTemplate, std::string label, Listener<SimpleButtonType> onClick);
    /// Authored ones first. Null if there is none.
    Ref<SimpleButton> GetButtonByType(SimpleButtonType type) const;

private:
    DESCRIBED(ComposedPopupButtons);

    Ref<SceneObject> _buttonContainer;
    std::vector<Ref<SimpleButton>> _buttons;
    std::vector<Ref<SimpleButton>> _runtimeButtons;
};

/// A popup's title and subtitle; either may be missing.
class ComposedPopupTitle : public Component {
public:
    void ShowElements(bool title, bool subtitle);
    /// An empty title and an absent subtitle leave the present ones.
    void SetTextRaw(const std::string& title, const std::optional<std::string>& subtitle);
    void SetTextKey(std::string titleKey, std::optional<std::string> subtitleKey);
    /// The translations of the keys.
    std::string GetTitleKey() const;
    std::string GetSubtitleKey() const;

private:
    DESCRIBED(ComposedPopupTitle);

    Ref<RichTextLocalized> _title;
    Ref<RichTextLocalized> _subtitle;
    std::string _titleKey;
    std::string _subtitleKey;
};

/// Closes the popup on a tap beside its window.
class ComposedPopupClickOutside : public Component {
public:
    Event<> OnClickOutside;

protected:
    void OnCreated() override;

private:
    DESCRIBED(ComposedPopupClickOutside);

    void OnButtonClicked();

    Ref<SimpleButton> _button;
};

/// Lays out the parts of a popup that follow its content, as soon as its slice has filled them.
class ComposedPopupDynamicBackground : public Component {
protected:
    void OnCreated() override;

private:
    DESCRIBED(ComposedPopupDynamicBackground);

    void RebuildLayout();

    Ref<Slice> _slice;
    std::vector<Ref<RectTransform>> _rootRects;
};

/// A popup made of optional parts. What concerns a missing part does nothing, except that texts need the title part.
class ComposedPopup : public Component {
public:
    void AddButton(Ref<SimpleButton> buttonTemplate, std::string label, Listener<SimpleButtonType> onClick);
    Ref<SimpleButton> GetButtonByType(SimpleButtonType type) const;
    Ref<SimpleButton> CloseButton() const { return _closeButton; }
    void ShowCloseButton(bool show);
    void SetOnCloseAction(Listener<> action) { _onClose = std::move(action); }
    void SetNavigateBackWhenCloseButtonPressed(bool navigateBack) {
        _navigateBackWhenCloseButtonPressed = navigateBack;
    }
    void AddClickOutsideListener(Listener<> listener);
    void RemoveClickOutsideListener(const Listener<>& listener);
    void ShowTitleElements(bool title, bool subtitle);
    void SetTitleTextRaw(const std::string& title, const std::optional<std::string>& subtitle = {});
    void SetTitleTextKey(std::string titleKey, std::optional<std::string> subtitleKey = {});

protected:
    void OnCreated() override;

private:
    DESCRIBED(ComposedPopup);

    void OnCloseClick();

    Ref<ComposedPopupButtons> _buttons;
    Ref<ComposedPopupTitle> _title;
    Ref<ComposedPopupClickOutside> _clickOutside;
    Ref<SimpleButton> _closeButton;
    bool _navigateBackWhenCloseButtonPressed = true;
    Listener<> _onClose;
};

}  // namespace Brantel::Vovezur
