#include "ui/popups/info_popup.h"

#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "core/time/vovezur_time.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/ui_log.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

namespace {

void ShowTextOrHide(SceneObject& root, RichTextLocalized& text, const std::string& key) {
    root.SetActive(!key.empty());
    if (!key.empty()) text.SetKey(key);
}

// Hidden for an empty id rather than asked for it: a request for no sprite fails, and the loader would then show its
// placeholder in a view that has no picture to give.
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
    ShowTextOrHide(_titleText->GetObject(), *_titleText, item.TitleKey);
    _descriptionText->SetKey(item.TextKey);
    if (_imageRoot) ShowImageOrHide(*_imageRoot, *_iconLoader, item.Icon);
}

void InfoPopup::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    if (_stateInfo) _stateInfo->OnClose();
}

void InfoPopup::OnPrepare(InfoPopupStateInfo& stateInfo) {
    PopulateHeader(stateInfo.PopupData);
    PopulateItems(stateInfo.PopupData);
    stateInfo.OnOpen();
}

void InfoPopup::PopulateHeader(const InfoPopupData& data) {
    ShowTextOrHide(_titleText->GetObject(), *_titleText, data.TitleTextKey);
    ShowImageOrHide(_imageLoader->GetObject(), *_imageLoader, data.TitleImageId);
    if (_speechBubbleRoot) ShowTextOrHide(*_speechBubbleRoot, *_speeechBubbleText, data.SpeechBubbleTextKey);

    const bool hasCountdown = _timer && !VovezurTime::IsMinValueUTC(data.EndTime);
    if (_timerRoot) _timerRoot->SetActive(hasCountdown);
    if (!hasCountdown) return;
    _timer->Init(data.EndTime);
    _timer->EnableAutomaticUpdate(false);
}

void InfoPopup::PopulateItems(const InfoPopupData& data) {
    if (!data.Items) return UiLog().Error("No popup items defined for info popup " + data.TitleTextKey);
    for (const InfoPopupItemData& item : *data.Items) {
        Instantiate(_itemWidgetPrefab, _itemsRoot)->SetData(item);
    }
}

}  // namespace Brantel::Vovezur
