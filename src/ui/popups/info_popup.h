#pragma once

#include "ui/popups/composed_popup_slice.h"
#include "ui/popups/info_popup_state_info.h"

namespace Brantel::Vovezur {

class ImageLoader;
class UITimeUpdater;

/// One row of an info popup.
class InfoPopupItemWidget : public Component {
public:
    void SetData(const InfoPopupItemData& item);
    /// The translations of the stored keys.
    std::string GetLocalizedTitle() const;
    std::string GetLocalizedDescription() const;

private:
    DESCRIBED(InfoPopupItemWidget);

    std::string _titleKey;
    std::string _descriptionKey;

    Ref<RichTextLocalized> _titleText;
    Ref<RichTextLocalized> _descriptionText;
    Ref<SceneObject> _imageRoot;
    Ref<ImageLoader> _iconLoader;
};

/// Explains a feature with a title, a picture and a list of items. Several layouts share it.
class InfoPopup : public ComposedPopupSliceOf<InfoPopupStateInfo> {
public:
    void PrepareHide() override;
    /// The translations of the stored keys.
    std::string GetLocalizedTitle() const;
    std::string GetLocalizedSpeechBubble() const;

protected:
    void OnPrepare(InfoPopupStateInfo& stateInfo) override;

private:
    DESCRIBED(InfoPopup);

    void PopulateHeader(const InfoPopupData& data);
    void PopulateItems(const InfoPopupData& data);

    Ref<RichTextLocalized> _titleText;
    Ref<ImageLoader> _imageLoader;
    Ref<SceneObject> _itemsRoot;
    Ref<InfoPopupItemWidget> _itemWidgetPrefab;
    Ref<SceneObject> _speechBubbleRoot;
    Ref<RichTextLocalized> _speeechBubbleText;
    Ref<UITimeUpdater> _timer;
    Ref<SceneObject> _timerRoot;

    std::string _titleKey;
    std::string _speechBubbleKey;
    Listener<> _onClose;
    Listener<> _onOpen;
};

}  // namespace Brantel::Vovezur
