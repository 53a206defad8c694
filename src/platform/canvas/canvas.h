#pragma once

#include <chrono>
#include <memory>
#include <span>

#include "platform/canvas/ui_component.h"
#include "platform/render/painter.h"

namespace Brantel {

class Camera;
class CanvasBatcher;
class CanvasContents;
class DrawContext;
class RenderTexture;

enum class CanvasMode {
    /// Over all cameras. World units are screen pixels.
    Overlay,
    /// Fills the view of its camera, wherever its parent is. Without a camera it is an overlay.
    Camera,
    /// Keeps its own pose and size, and is drawn by every camera that sees its layer.
    World,
};

/// Draws the graphics below it, parents first, and offers them to pointers. A canvas below another is independent of
/// it. A disabled canvas neither draws nor takes hits, but its objects run and are laid out as ever.
///
/// A screen-filling canvas scales so that its reference size just fits, and grows along the other axis.
class Canvas final : public UiComponent, private PaintLayer {
public:
    Canvas();
    ~Canvas() override;

    /// The enabled canvases, in the order of their enabling.
    static std::span<Canvas* const> All();
    /// Fits every canvas to its screen and rebuilds every layout that is out of date, as each frame does.
    static void UpdateAll();
    /// For the enabled canvases whose camera is off, as beneath a screen that covers everything: puts the pictures that
    /// their visible graphics await on the card, one by one until `budget` has passed, so that once their camera comes
    /// on they only draw. No decoded copy stays beside its texture.
    static void MakePicturesAhead(std::chrono::microseconds budget);

    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);
    Ref<Camera> GetCamera() const { return _camera; }
    void SetCamera(Ref<Camera> camera);
    /// The camera that maps this canvas to the screen; null for an overlay.
    Camera* EventCamera() const;
    /// Among the canvases of one camera, or among overlays, higher is in front.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    Vector2 ReferenceSize() const { return _referenceSize; }
    void SetReferenceSize(Vector2 size);
    /// An overlay that keeps its picture draws itself into a texture of its own when something in it has changed, and
    /// else only that texture: for a large still one, drawn in many layers, as behind a loading screen.
    bool KeepsPicture() const { return _keepsPicture; }
    void SetKeepsPicture(bool keeps);

    /// The screen, or the camera's target.
    Rect PixelRect() const;
    /// Pixels for each canvas unit.
    float ScaleFactor() const;
    /// Whether it reaches the screen: enabled, and either an overlay or seen by an enabled camera with no target.
    bool IsOnScreen() const;
    bool IsInFrontOf(const Canvas& other) const;

    /// What lies on the canvas now.
    const CanvasContents& Contents();

protected:
    int ExecutionOrder() const override { return kCanvasExecutionOrder; }
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnParentChanged() override { Fit(); }

private:
    DESCRIBED(Canvas);

    bool IsPaintedBy(const Camera* camera) const override;
    int PaintOrder() const override { return _sortingOrder; }
    void Paint(Painter& painter) override;

    bool IsOverlay() const;
    void Fit();
    void PlaceBefore(const Camera& camera);
    void SetWorldScale(float scale);
    void PaintKept(DrawContext& context);
    /// Takes the picture from the cache folder if the last run left one of exactly what it would draw now.
    bool ReadKeptPicture(glm::ivec2 size);
    /// A picture drawn for the first time is read back from the card a few frames later, once the rasteriser has long
    /// drawn it, and written to the cache folder for the next run.
    void PlanKeptStore();
    void StoreKeptPictureWhenDue();

    CanvasMode _mode = CanvasMode::Camera;
    Ref<Camera> _camera;
    int _sortingOrder = 0;
    float _planeDistance = 10;
    Vector2 _referenceSize{1080, 1920};
    std::unique_ptr<CanvasContents> _contents;
    std::unique_ptr<CanvasBatcher> _batcher;
    bool _keepsPicture = false;
    Shared<RenderTexture> _picture;
    /// Known to have no pixel that lets what is beneath show through, so that it is drawn without blending.
    bool _pictureIsOpaque = false;
    /// Where the canvas stood when the picture was drawn.
    Matrix4 _pictureToWorld{0};
    bool _triedKeptFile = false;
    struct KeptStore;
    std::unique_ptr<KeptStore> _keptStore;
};

}  // namespace Brantel
