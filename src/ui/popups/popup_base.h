#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/popup_base_state_info.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel {
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

// No view of the game is made of this family: its popups are the composed ones (`ComposedPopupSlice`) and the
// dialog window (`UIDialogWindow`, `DialogPopupSlice`). It stays as the plainer window kit that a popup may still be
// built from (`kit/popup_base_slice`), and tests/ui plays it.

struct PopupBackgroundType {
    PopupBackgroundStyle Style = PopupBackgroundStyle::Plain;
    Color BackgroundColor;
    bool RadialBackground = false;
};

/// Holds the buttons that code adds to a popup window.
class PopupButtonGroup : public Component {
public:
    void Initialize(bool showBackground);
    void AddButton(Ref<SimpleButton> button);
    Ref<Image> BackgroundImage() const { return _backgroundImage; }

private:
    DESCRIBED(PopupButtonGroup);

    Ref<Image> _backgroundImage;
    Ref<SceneObject> _container;
};

/// A popup window with a header, a text and a close button, which its slice fills.
class PopupBase : public Component {
public:
    virtual void SetContentFromStateInfo(const UIPopupBaseStateInfo& stateInfo);
    /// For a tap beside the window, which is ignored at first. Content binds it.
    virtual void UserClickOutside();
    void UpdateSlice();
    void GoBack();
    Ref<PopupButtonGroup> ButtonGroup() const { return _buttonGroup; }

protected:
    std::vector<ButtonType> _buttonTypes;

private:
    DESCRIBED(PopupBase);

    Ref<TextLabel> _header;
    Ref<TextLabel> _contentText;
    Ref<SimpleButton> _closeButton;
    Ref<PopupButtonGroup> _buttonGroup;
    /// Covers what lies beside the window. Its click is bound to `UserClickOutside` in content, not here.
    Ref<SimpleButton> _outsideHitBox;
    /// Looks of the view that no code reads.
    std::vector<Ref<SceneObject>> _topDecoration;
    std::vector<Ref<SceneObject>> _bottomDecoration;
    std::vector<PopupBackgroundType> _backgroundTypes;
    Ref<Image> _background;
    float _delayForUserDismiss = 0;
    float _outsideClickTime = 0;
};

/// A popup window whose layout must be rebuilt once it is filled.
class PopupBaseDynamic : public PopupBase {
public:
    /// Rebuilds each items root and its ancestors, up to but without the base root.
    void ForceLayout();

private:
    DESCRIBED(PopupBaseDynamic);

    std::vector<Ref<RectTransform>> _itemsRoot;
    Ref<RectTransform> _baseRoot;
};

}  // namespace Brantel::Vovezur
