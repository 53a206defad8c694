#include "platform/canvas/canvas.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <vector>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas_batcher.h"
#include "platform/canvas/canvas_contents.h"
#include "platform/canvas/kept_picture_cache.h"
#include "platform/canvas/layout/layout.h"
#include "platform/render/backend/draw_context.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/frame_time.h"

namespace Brantel {
namespace {

std::vector<Canvas*> createdCanvases;
std::vector<Canvas*> enabledCanvases;

const FrameStep kLayoutStep(FramePhase::Layout, &Canvas::UpdateAll);

/// Frames after a picture's first drawing until it is read back for the cache folder: the rasteriser has drawn it by
/// then, and the read waits for nothing but its copy.
constexpr int kFramesBeforeKeptStore = 10;

/// A kept picture, of the target's size, with these first contents (or transparent). It is drawn texel for pixel,
/// where the nearest texel is what filtering would give, and sampling one texel instead of four is much the cheaper on
/// the software rasteriser, which fills the whole screen with it every frame.
Shared<RenderTexture> MakeKeptPicture(glm::ivec2 size, std::vector<std::uint8_t> premultiplied) {
    auto picture = MakeShared<RenderTexture>(size, std::move(premultiplied));
    picture->SetFilter(TextureFilter::Nearest);
    return picture;
}

/// Whether every pixel of premultiplied RGBA bytes is opaque: then drawing them over anything without blending gives
/// the same pixels, and spares the rasteriser reading what is beneath each one.
bool AllOpaque(std::span<const std::uint8_t> premultiplied) {
    if (premultiplied.empty()) return false;
    std::uint8_t lowest = 255;
    for (std::size_t alpha = 3; alpha < premultiplied.size(); alpha += 4) {
        lowest &= premultiplied[alpha];
    }
    return lowest == 255;
}

/// The flat shader without blending.
const Material& OpaqueFlatMaterial() {
    static Material material("flat");
    material.SetBlend(BlendMode::Opaque);
    return material;
}

}  // namespace

struct Canvas::KeptStore {
    std::uint64_t key = 0;
    std::vector<KeptPictureCache::Opacity> opacities;
    std::int64_t dueFrame = 0;
};

DESCRIBE_ENUM(CanvasMode, Overlay, Camera, World);

DESCRIBE(Canvas) {
    FIELD(_mode);
    FIELD(_camera, OptionalReference());
    FIELD(_sortingOrder);
    FIELD(_planeDistance);
    FIELD(_referenceSize);
    FIELD(_keepsPicture);
}

Canvas::Canvas() : _contents(std::make_unique<CanvasContents>()), _batcher(std::make_unique<CanvasBatcher>()) {}

Canvas::~Canvas() = default;

std::span<Canvas* const> Canvas::All() {
    return enabledCanvases;
}

void Canvas::UpdateAll() {
    // By index, because a listener to a resize may create a canvas.
    for (size_t i = 0; i < createdCanvases.size(); ++i) {
        if (createdCanvases[i]->GetObject().IsActiveInHierarchy()) createdCanvases[i]->Fit();
    }
    Layout::RebuildDirty();
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    Fit();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    Fit();
}

void Canvas::SetReferenceSize(Vector2 size) {
    _referenceSize = size;
    Fit();
}

Camera* Canvas::EventCamera() const {
    if (IsOverlay()) return nullptr;
    return _camera ? _camera.Get() : Camera::Main().Get();
}

Rect Canvas::PixelRect() const {
    const Camera* camera = EventCamera();
    const Vector2 size = camera != nullptr ? camera->PixelSize() : Vector2(Graphics::ScreenSize());
    return Rect::FromMinMax(Vector2(0), glm::max(size, 1.0f));
}

float Canvas::ScaleFactor() const {
    const Vector2 fit = PixelRect().Size() / glm::max(_referenceSize, 1.0f);
    return std::min(fit.x, fit.y);
}

bool Canvas::IsOnScreen() const {
    if (!IsActiveAndEnabled()) return false;
    const Camera* camera = EventCamera();
    return IsOverlay() ||
           (camera != nullptr && camera->IsActiveAndEnabled() && !camera->Target() && IsPaintedBy(camera));
}

bool Canvas::IsInFrontOf(const Canvas& other) const {
    const auto rank = [](const Canvas& canvas) {
        const Camera* camera = canvas.EventCamera();
        return std::tuple(camera != nullptr ? camera->Depth() : Math::kInfinity, canvas._sortingOrder,
                          std::ranges::find(enabledCanvases, &canvas));
    };
    return rank(*this) > rank(other);
}

void Canvas::MakePicturesAhead(std::chrono::microseconds budget) {
    const auto start = std::chrono::steady_clock::now();
    for (Canvas* canvas : enabledCanvases) {
        if (canvas->_mode != CanvasMode::Camera || !canvas->_camera || canvas->_camera->IsEnabled()) continue;
        while (canvas->_batcher->MakePictureAhead(canvas->Contents())) {
            if (std::chrono::steady_clock::now() - start >= budget) return;
        }
    }
}

const CanvasContents& Canvas::Contents() {
    _contents->Update(GetObject());
    return *_contents;
}

void Canvas::OnCreated() {
    createdCanvases.push_back(this);
    Fit();
}

void Canvas::OnEnabled() {
    enabledCanvases.push_back(this);
    SetPainted(true);
    Fit();
}

void Canvas::OnDisabled() {
    // Its pixels would be stale by the next showing, and a loading screen's backdrop is not shown again.
    _picture = nullptr;
    _pictureIsOpaque = false;
    _triedKeptFile = false;
    _keptStore = nullptr;
    std::erase(enabledCanvases, this);
    SetPainted(false);
}

void Canvas::OnDestroyed() {
    std::erase(createdCanvases, this);
}

bool Canvas::IsPaintedBy(const Camera* camera) const {
    if (camera == nullptr) return IsOverlay();
    if (_mode == CanvasMode::World) return camera->CullingMask().Contains(GetObject().Layer());
    return _mode == CanvasMode::Camera && _camera == camera;
}

void Canvas::SetKeepsPicture(bool keeps) {
    _keepsPicture = keeps;
    if (!keeps) {
        _picture = nullptr;
        _pictureIsOpaque = false;
        _keptStore = nullptr;
    }
}

void Canvas::Paint(Painter& painter) {
    if (_camera && _camera->Target()) {
        // The camera may be drawing on demand, into a target that it got since the frame's layout.
        UpdateAll();
    }
    if (DrawContext* context = DrawContext::Current();
        _keepsPicture && IsOverlay() && context != nullptr && &painter == context) {
        PaintKept(*context);
        return;
    }
    _batcher->Paint(Contents(), GetTransform(), painter);
}

void Canvas::PaintKept(DrawContext& context) {
    // As many pixels as the target: a capture may draw the screen larger than it is.
    const glm::ivec2 size = glm::max(context.TargetSize(), 1);
    // Its pictures are needed only while it redraws, so they are decoded then, and leave the card once drawn. With no
    // picture yet it redraws for certain, and the survey would decode them one by one for their meshes: they are
    // decoded side by side before it, and with them those of the canvases that it hangs below, as the loading screen
    // that it backs, which would otherwise be decoded only once this one is drawn. None of it is needed when the last
    // run left the picture.
    const bool first = !_picture && !ReadKeptPicture(size);
    if (first) {
        std::vector<const Texture*> pictures;
        std::vector<Canvas*> canvases;
        for (Canvas* canvas : enabledCanvases) {
            if (canvas == this || (canvas->IsOnScreen() && GetObject().IsDescendantOf(canvas->GetObject()))) {
                CanvasBatcher::ListPicturesToMake(canvas->Contents(), pictures);
                canvases.push_back(canvas);
            }
        }
        Texture::MakePixelsTogether(pictures);
        for (Canvas* canvas : canvases) {
            CanvasBatcher::ReadOpacity(canvas->Contents(), pictures);
        }
    }
    bool redraw = _batcher->Prepare(Contents(), GetTransform(), /*makesPictures=*/!_picture);
    const Matrix4 toWorld = GetTransform().LocalToWorld();
    if (!_picture || _picture->Size() != size) {
        _picture = MakeKeptPicture(size, {});
        redraw = true;
    }
    if (redraw || toWorld != _pictureToWorld) {
        // The overlay's view is the same in the picture as on the screen, so its pixels land where they would have.
        const DrawContext::TargetScope scope(context, _picture.Get());
        _pictureIsOpaque = false;
        context.Clear(Color::Clear());
        _batcher->PreparePictures(Contents());
        _batcher->Draw(GetTransform(), context);
        _batcher->DropPicturesFromCard();
        _pictureToWorld = toWorld;
        if (first) {
            PlanKeptStore();
        } else {
            // Only the first drawing is kept for the next run, which starts where this one started.
            _keptStore = nullptr;
        }
    } else {
        StoreKeptPictureWhenDue();
    }
    const Vector2 corner(Graphics::ScreenSize());
    const Color32 white(255, 255, 255);
    const FlatVertex vertices[] = {{.position = {0, 0, 0}, .color = white, .uv = {0, 0}},
                                   {.position = {corner.x, 0, 0}, .color = white, .uv = {1, 0}},
                                   {.position = {corner.x, corner.y, 0}, .color = white, .uv = {1, 1}},
                                   {.position = {0, corner.y, 0}, .color = white, .uv = {0, 1}}};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    context.Draw({.vertices = vertices,
                  .indices = indices,
                  .material = _pictureIsOpaque ? &OpaqueFlatMaterial() : nullptr,
                  .texture = _picture.Get()});
}

bool Canvas::ReadKeptPicture(glm::ivec2 size) {
    if (_triedKeptFile) return false;
    _triedKeptFile = true;
    std::optional<KeptPictureCache::Record> record =
        KeptPictureCache::Read(GetObject().Path(), KeptPictureCache::Environment(), size);
    // The sprites' opacity, which the draws' layout reads, is told first: else working it out would decode them.
    if (!record || !KeptPictureCache::ApplyOpacities(Contents(), record->opacities)) return false;
    _batcher->Prepare(Contents(), GetTransform(), /*makesPictures=*/false);
    if (_batcher->DrawnDigest(GetTransform()) != record->key) return false;
    _pictureIsOpaque = AllOpaque(record->pixels);
    _picture = MakeKeptPicture(size, std::move(record->pixels));
    _pictureToWorld = GetTransform().LocalToWorld();
    return true;
}

void Canvas::PlanKeptStore() {
    _keptStore = nullptr;
    const std::optional<std::uint64_t> key = _batcher->DrawnDigest(GetTransform());
    std::optional<std::vector<KeptPictureCache::Opacity>> opacities = KeptPictureCache::KnownOpacities(Contents());
    if (!key || !opacities) return;
    _keptStore = std::make_unique<KeptStore>(KeptStore{
        .key = *key, .opacities = std::move(*opacities), .dueFrame = FrameTime::FrameCount() + kFramesBeforeKeptStore});
}

void Canvas::StoreKeptPictureWhenDue() {
    if (!_keptStore || FrameTime::FrameCount() < _keptStore->dueFrame) return;
    const std::unique_ptr<KeptStore> store = std::move(_keptStore);
    KeptPictureCache::Record record{.key = store->key,
                                    .size = _picture->Size(),
                                    .opacities = store->opacities,
                                    .pixels = _picture->ReadPremultiplied()};
    // Only now are its pixels known, and with them whether anything beneath can show through.
    _pictureIsOpaque = AllOpaque(record.pixels);
    if (!record.pixels.empty()) {
        KeptPictureCache::Store(GetObject().Path(), std::move(record), KeptPictureCache::Environment());
    }
}

bool Canvas::IsOverlay() const {
    return _mode == CanvasMode::Overlay || (_mode == CanvasMode::Camera && !_camera);
}

void Canvas::Fit() {
    RectTransform& rect = GetRectTransform();
    if (_mode == CanvasMode::World) return;
    const Rect pixels = PixelRect();
    rect.SetPivot(Vector2(0.5f));
    rect.SetSize(pixels.Size() / ScaleFactor());
    if (IsOverlay()) {
        SetWorldScale(ScaleFactor());
        rect.SetPositionAndRotation(Vector3(pixels.Center(), 0), Math::kNoRotation);
    } else {
        PlaceBefore(*_camera);
    }
}

void Canvas::PlaceBefore(const Camera& camera) {
    RectTransform& rect = GetRectTransform();
    const float halfHeight = camera.IsOrthographic()
                                 ? camera.OrthographicSize()
                                 : _planeDistance * std::tan(camera.FieldOfView() * Math::kDegreesToRadians / 2);
    SetWorldScale(2 * halfHeight / rect.Height());
    Transform& eye = camera.GetTransform();
    if (!camera.GetObject().IsDescendantOf(this)) {
        rect.SetPositionAndRotation(eye.Position() + eye.Forward() * _planeDistance, eye.Rotation());
    } else if (&eye != &rect) {
        // Following a camera that hangs below it, the canvas would chase it for ever.
        eye.SetPositionAndRotation(rect.Position() - rect.Forward() * _planeDistance, rect.Rotation());
    }
}

void Canvas::SetWorldScale(float scale) {
    const Ref<Transform> parent = GetTransform().Parent();
    const Vector3 inherited = parent ? parent->WorldScale() : Math::kOne;
    if (inherited.x * inherited.y * inherited.z != 0) GetTransform().SetLocalScale(scale / inherited);
}

}  // namespace Brantel
