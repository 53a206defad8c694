/*
 * Fills an info popup from its state info: the header first, then one widget for each item, and
 * last the opening callback. An empty key hides its element where the layout allows for that. The
 * keys are stored next to the widgets, so that the translated texts can be asked for later. The
 * closing callback is set up during preparation and runs when the popup prepares to hide.
 */
#include "ui/popups/info_popup.h"

#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "core/time/vovezur_time.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/translate.h"
#include "ui/ui_log.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

namespace {

// The root may be the text's own object, as for titles, or a larger one around it, as for the
// speech bubble, which then disappears as a whole. A hidden text keeps its former key.
void ShowTextOrHide(SceneObject& root, RichTextLocalized& text, const std::string& key) {
    root.SetActive(!key.empty());
    if (!key.empty()) text.SetKey(key);
}

void ShowImageOrHide(SceneObject& root, ImageLoader& loader, const std::string& spriteId) {
    root.SetActive(!spriteId.empty());
    if (!spriteId.empty()) loader.Request(spriteId);
}

}  // namespace

DESCRIBE(InfoPopupItemWidget) {
    FIELD(_titleText);
    FIELD(_descriptionText);
    FIELD(_imageRoot, OptionalReference());
    FIELD(_iconLoader, OptionalReference());
}

DESCRIBE(InfoPopup) {
    FIELD(_titleText);
    FIELD(_imageLoader);
    FIELD(_itemsRoot);
    FIELD(_itemWidgetPrefab);
    FIELD(_speechBubbleRoot, OptionalReference());
    FIELD(_speeechBubbleText, OptionalReference());
    FIELD(_timer, OptionalReference());
    FIELD(_timerRoot, OptionalReference());
}

void InfoPopupItemWidget::SetData(const InfoPopupItemData& item) {
    _titleKey = item.TitleKey;
    _descriptionKey = item.TextKey;
    ShowTextOrHide(_titleText->GetObject(), *_titleText, item.TitleKey);
    // Set without a check for emptiness, because the text is the one part that an item must have.
    _descriptionText->SetKey(item.TextKey);
    // The two references are optional only as a pair: a layout with an image root needs an icon
    // loader too, while one without the root ignores the item's icon.
    if (_imageRoot) ShowImageOrHide(*_imageRoot, *_iconLoader, item.Icon);
}

std::string InfoPopupItemWidget::GetLocalizedTitle() const {
    return Translate(_titleKey);
}

std::string InfoPopupItemWidget::GetLocalizedDescription() const {
    return Translate(_descriptionKey);
}

void InfoPopup::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    _onClose();
}

std::string InfoPopup::GetLocalizedTitle() const {
    return Translate(_titleKey);
}

std::string InfoPopup::GetLocalizedSpeechBubble() const {
    return Translate(_speechBubbleKey);
}

void InfoPopup::OnPrepare(InfoPopupStateInfo& stateInfo) {
    // Both callbacks hold the state info weakly, so they do not prolong its life, and they do
    // nothing once it is gone.
    _onClose = [info = Weak<InfoPopupStateInfo>(_stateInfo)] {
        if (info) info->OnClose();
    };
    _onOpen = [info = Weak<InfoPopupStateInfo>(_stateInfo)] {
        if (info) info->OnOpen();
    };
    PopulateHeader(stateInfo.PopupData);
    PopulateItems(stateInfo.PopupData);
    // Comes last, so whoever listens finds the header and the items already filled.
    _onOpen();
}

void InfoPopup::PopulateHeader(const InfoPopupData& data) {
    _titleKey = data.TitleTextKey;
    _speechBubbleKey = data.SpeechBubbleTextKey;
    ShowTextOrHide(_titleText->GetObject(), *_titleText, data.TitleTextKey);
    _imageLoader->Request(data.TitleImageId);
    if (_speechBubbleRoot) ShowTextOrHide(*_speechBubbleRoot, *_speeechBubbleText, data.SpeechBubbleTextKey);

    // A countdown needs both a timer in the layout and a real end time; the minimum value stands
    // for none. With that value the root is switched off and the timer is never initialized. The
    // root is also switched off in a layout that has a root but no timer.
    const bool hasCountdown = _timer && !VovezurTime::IsMinValueUTC(data.EndTime);
    if (_timerRoot) _timerRoot->SetActive(hasCountdown);
    if (!hasCountdown) return;
    _timer->Init(data.EndTime);
    _timer->EnableAutomaticUpdate(false);
}

void InfoPopup::PopulateItems(const InfoPopupData& data) {
    // An absent list is an error, but an empty one is not: it just gives no rows. In either case
    // the header is already filled and the popup stays open.
    if (!data.Items) return UiLog().Error("No popup items defined for info popup " + data.TitleTextKey);
    for (const InfoPopupItemData& item : *data.Items) {
        Instantiate(_itemWidgetPrefab, _itemsRoot)->SetData(item);
    }
}

}  // namespace Brantel::Vovezur
