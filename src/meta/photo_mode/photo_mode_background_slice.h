#pragma once

#include <vector>

#include "ui/navigation/slice.h"

namespace Brantel {
class Image;
class SceneObject;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class IPhotomodeSystem;
class ImageLoader;
class PhotoModeBackgroundManager;
class PhotomodeBackgroundItem;
class SimpleButton;
struct PhotoModeBackgroundUpdatedStateInfo;

/// One background's choice button.
class PhotoModeBackgroundButton final : public Component {
public:
    void Init(PhotomodeBackgroundItem* item, bool activeState);
    void SetSelected(bool selected);
    void FakeClick() { OnClicked(); }
    bool IsSelected() const;
    PhotomodeBackgroundItem* Item() const { return _item; }

    Event<PhotomodeBackgroundItem*> OnClick;

private:
    DESCRIBED(PhotoModeBackgroundButton);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnClicked();

    Ref<ImageLoader> _imageLoader;
    Ref<SimpleButton> _button;
    Ref<Image> _buttonImage;
    Ref<SceneObject> _selectionBorder;
    PhotomodeBackgroundItem* _item = nullptr;
};

/// A row of the backgrounds offered; colours and prepared scenes apply at once, a gallery picture goes on to its
/// adjustment.
class PhotoModeBackgroundSlice final : public Slice {
private:
    DESCRIBED(PhotoModeBackgroundSlice);

    void OnPrepare() override;
    void PrepareHide() override;
    bool TryCustomBackButtonHandling() override;
    void OnButtonClick(PhotomodeBackgroundItem* item);
    void OnLoaded(bool loaded);
    void OnExit();
    /// A button for each background offered, in the manager's order; the applied one is marked.
    void AddButtons(PhotoModeBackgroundManager& backgrounds);
    void DeselectAll();

    Ref<PhotoModeBackgroundButton> _buttonPrefab;
    Ref<Transform> _scrollviewContent;
    Ref<SimpleButton> _closeButton;
    Ref<SimpleButton> _closeArea;
    Ref<IPhotomodeSystem> _photomodeSystem;
    Shared<PhotoModeBackgroundUpdatedStateInfo> _info;
    std::vector<Ref<PhotoModeBackgroundButton>> _buttons;
};

}  // namespace Brantel::Vovezur
