#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "ui/cameras/ui_canvas_provider.h"

namespace Brantel {
class Camera;
}

namespace Brantel::Vovezur {

class ViewConfig;

/// Something drawn directly behind the top view.
class BaseViewBackground : public Component {
public:
    virtual void ShowAtDepth(int depth);
    virtual void Hide() { _root->SetActive(false); }

    const std::vector<Ref<Canvas>>& Canvases() const { return _canvases; }
    int CameraCount() const { return static_cast<int>(_cameras.size()); }

private:
    DESCRIBED(BaseViewBackground);

    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<Canvas>> _canvases;
    Ref<SceneObject> _root;
};

/// Chooses the background that the top view stands on.
class ViewBackgroundController : public Component, public IUiCanvasProvider {
public:
    const std::vector<Ref<Canvas>>& Canvases() override { return _popupBackground->Canvases(); }

    /// Returns whether the view has a background.
    bool PrepareBackgroundForView(const ViewConfig& view);
    /// Shows the chosen background, and returns how many depths it takes.
    int UpdateBackgroundDepth(int depth);
    void Hide() { SetBackground(nullptr); }

private:
    DESCRIBED(ViewBackgroundController);

    void SetBackground(Ref<BaseViewBackground> background);

    Ref<BaseViewBackground> _popupBackground;
    Ref<BaseViewBackground> _displayedBackground;
};

}  // namespace Brantel::Vovezur
