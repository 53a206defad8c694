/*
 * Fills a plain popup window with texts and leads its two ways of closing, the close button and a
 * tap beside the window, to the same step back. The tap counts only after a delay, measured by the
 * time that `UpdateSlice` adds up. With a delay above zero, `UpdateSlice` must therefore be called
 * regularly, or such taps would stay ignored.
 */
#include "ui/popups/popup_base.h"

#include "core/localization/localized_texts.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/frame_time.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel::Vovezur {

namespace {

void ShowUnlessEmpty(Ref<TextLabel> label, const std::string& text) {
    // An empty text does not hide the label; it keeps showing what it had.
    if (!label || text.empty()) return;
    // A label with a localized text component gets its text through that component, not directly.
    if (const Ref<RichTextLocalized> localized = label->GetComponent<RichTextLocalized>()) {
        localized->SetText([text] { return text; });
    } else {
        label->SetText(text);
    }
}

}  // namespace

DESCRIBE_ENUM(PopupBackgroundStyle, Plain, RadialGradient);

DESCRIBE(PopupBackgroundType) {
    FIELD(Style);
    FIELD(BackgroundColor);
    FIELD(RadialBackground);
}

DESCRIBE(PopupButtonGroup) {
    FIELD(_backgroundImage, OptionalReference());
    FIELD(_container);
}

DESCRIBE(PopupBase) {
    FIELD(_header, OptionalReference());
    FIELD(_contentText, OptionalReference());
    FIELD(_closeButton, OptionalReference());
    FIELD(_buttonGroup, OptionalReference());
    FIELD(_outsideHitBox, OptionalReference());
    FIELD(_topDecoration);
    FIELD(_bottomDecoration);
    FIELD(_backgroundTypes);
    FIELD(_background, OptionalReference());
    FIELD(_buttonTypes);
    FIELD(_delayForUserDismiss);
    METHOD(UserClickOutside);
    METHOD(GoBack);
}

DESCRIBE(PopupBaseDynamic) {
    FIELD(_itemsRoot);
    FIELD(_baseRoot, OptionalReference());
}

void PopupButtonGroup::Initialize(bool showBackground) {
    if (_backgroundImage) _backgroundImage->SetEnabled(showBackground);
}

void PopupButtonGroup::AddButton(Ref<SimpleButton> button) {
    button->GetObject().SetParent(_container, Keep::LocalPose);
    // The button keeps its local pose under the new parent, including its scale, so one made at
    // another size is brought back to a scale of 1 here.
    button->GetTransform().SetLocalScale(Math::kOne);
}

void PopupBase::SetContentFromStateInfo(const UIPopupBaseStateInfo& stateInfo) {
    ShowUnlessEmpty(_header, stateInfo.HeaderText);
    ShowUnlessEmpty(_contentText, stateInfo.ContentText);
    if (!_closeButton) return;
    // A window filled twice, as on a context replaced while shown, would otherwise go back twice for one tap.
    _closeButton->OnClick.Remove(this, &PopupBase::GoBack);
    _closeButton->OnClick.Add(this, &PopupBase::GoBack);
}

void PopupBase::UserClickOutside() {
    // With a delay of 0.5, a tap after 0.3 seconds is ignored and one after 0.5 goes back. With
    // the default of 0 even a tap before the first update counts, because the comparison includes
    // equality.
    if (_outsideClickTime >= _delayForUserDismiss) GoBack();
}

void PopupBase::UpdateSlice() {
    // Unscaled time keeps the delay the same when the game is slowed down or paused.
    _outsideClickTime += FrameTime::UnscaledDelta();
}

void PopupBase::GoBack() {
    NavigationManager::Instance().GoBack();
}

void PopupBaseDynamic::ForceLayout() {
    // A copy of the reference, so that climbing to the parents leaves `_itemsRoot` unchanged.
    for (Ref<RectTransform> rect : _itemsRoot) {
        // Goes from the inside out, so that a parent is laid out after the content it depends on.
        // For an item inside a panel inside the base root, the item and then the panel are
        // rebuilt, and the climb stops at the base. Without a base root, only the item itself is
        // rebuilt.
        do {
            Layout::RebuildNow(*rect);
            rect = rect->Parent().As<RectTransform>();
        } while (_baseRoot && rect && rect != _baseRoot);
    }
}

}  // namespace Brantel::Vovezur
