/*
 * Turns a sprite, a draw type and fill settings into quads or a sector. Setters act only on a real
 * change: those that can alter the preferred size mark mesh and layout, the others the mesh alone.
 * On a rebuild, BuildMesh gathers the settings into an ImageGeometry and picks the drawing method
 * by type. OpaqueArea works from the same geometry, so the area it reports for a sprite agrees
 * with what is drawn.
 */
#include "platform/canvas/graphics/image.h"

#include "platform/base/describe.h"
#include "platform/canvas/graphics/image_geometry.h"
#include "platform/render/sprite.h"

namespace Brantel {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

// Turns run clockwise from the top, as PointOnEdge in image_geometry.cpp expects: a quarter turn
// is the right side.
float TurnsFromTop(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.25f;
        case FillOrigin::Bottom:
            return 0.5f;
        case FillOrigin::Left:
            return 0.75f;
        case FillOrigin::Top:
            break;
    }
    return 0;
}

Rect FitInside(const Rect& area, Vector2 shape) {
    // The smaller ratio wins, so both axes fit: a 100 x 50 shape in a 200 x 200 area is scaled by
    // min(2, 4) = 2 to 200 x 100. Neither side of `shape` may be zero.
    const Vector2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    return Rect::FromMinMax(area.Center() - size / 2.0f, area.Center() + size / 2.0f);
}

}  // namespace

DESCRIBE_ENUM(ImageType, Simple, Sliced, Tiled, Filled, SlicedFilled);
DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial);
DESCRIBE_ENUM(FillOrigin, Left, Right, Bottom, Top);

// The override sprite is not listed here; it is set through SetOverrideSprite.
DESCRIBE(Image) {
    FIELD(_sprite);
    FIELD(_type);
    FIELD(_preserveAspect);
    FIELD(_fillCenter);
    FIELD(_pixelScale);
    FIELD(_fillAmount);
    FIELD(_fillMethod);
    FIELD(_fillOrigin);
    FIELD(_fillClockwise);
    METHOD(SetSprite);
    METHOD(SetFillAmount);
}

void Image::SetSprite(Shared<Sprite> sprite) {
    if (AssignIfDifferent(_sprite, std::move(sprite))) MarkContentChanged();
}

void Image::SetOverrideSprite(Shared<Sprite> sprite) {
    if (AssignIfDifferent(_overrideSprite, std::move(sprite))) MarkContentChanged();
}

void Image::SetType(ImageType type) {
    // The type reaches the layout because PreferredSize asks for nothing when tiled.
    if (AssignIfDifferent(_type, type)) MarkContentChanged();
}

void Image::SetPreserveAspect(bool preserve) {
    // PreferredSize does not look at this flag, so the layout need not be marked.
    if (AssignIfDifferent(_preserveAspect, preserve)) MarkMeshDirty();
}

void Image::SetNativeSize() {
    if (ShownSprite()) GetRectTransform().SetSize(ShownSprite()->Size());
}

void Image::SetFillAmount(float amount) {
    // NaN fails the comparison and becomes 0. Stored as it is, it would never equal itself and
    // would mark the mesh on each call.
    if (AssignIfDifferent(_fillAmount, amount > 0 ? Math::Clamp01(amount) : 0)) MarkMeshDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (AssignIfDifferent(_fillMethod, method)) MarkMeshDirty();
}

void Image::SetFillOrigin(FillOrigin origin) {
    if (AssignIfDifferent(_fillOrigin, origin)) MarkMeshDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    if (AssignIfDifferent(_fillClockwise, clockwise)) MarkMeshDirty();
}

const Texture* Image::MainTexture() const {
    return ShownSprite() ? ShownSprite()->SourceTexture().Get() : nullptr;
}

float Image::PreferredSize(RectAxis axis) {
    const Sprite* sprite = ShownSprite().Get();
    if (sprite == nullptr || _type == ImageType::Tiled) return 0;
    // What stretches has no size of its own to ask for.
    return sprite->HasBorder() ? 0 : sprite->Size()[axis];
}

void Image::BuildMesh(UiMesh& mesh) {
    const ImageGeometry geometry = Geometry();
    if (geometry.area.IsEmpty()) return;
    switch (_type) {
        case ImageType::Simple:
            return geometry.AddCropped(mesh, kWhole);
        case ImageType::Sliced:
            return geometry.AddSliced(mesh, kWhole, _fillCenter);
        case ImageType::Tiled:
            return geometry.AddTiled(mesh);
        case ImageType::Filled:
        case ImageType::SlicedFilled:
            return AddFilled(geometry, mesh);
    }
}

std::optional<Rect> Image::OpaqueArea() const {
    const Sprite* sprite = ShownSprite().Get();
    if (sprite == nullptr) {
        // Plain colour.
        return _type == ImageType::Simple || _type == ImageType::Sliced ? std::optional(GetRectTransform().LocalRect())
                                                                        : std::nullopt;
    }
    // An empty sprite is left out because Geometry ignores it too.
    if (sprite->PixelRect().IsEmpty() || !sprite->IsOpaqueInside()) return std::nullopt;
    const ImageGeometry geometry = Geometry();
    // Only the middle cell is claimed, as the border may hold see-through corners; without a
    // filled centre that cell is not drawn at all.
    if (_type == ImageType::Sliced && _fillCenter) return geometry.SlicedCenter();
    // Stretched whole, only a sprite without a border is known to be opaque all over.
    if (_type == ImageType::Simple && !sprite->HasBorder()) return geometry.area;
    return std::nullopt;
}

ImageGeometry Image::Geometry() const {
    ImageGeometry geometry;
    geometry.area = GetRectTransform().LocalRect();
    geometry.color = Color32(GetColor());
    geometry.unitsPerPixel = _pixelScale;
    // Otherwise uv, pixels and border keep the defaults of ImageGeometry. The check for an empty
    // sprite also protects FitInside from dividing by zero.
    if (const Sprite* sprite = ShownSprite().Get(); sprite != nullptr && !sprite->PixelRect().IsEmpty()) {
        geometry.uv = sprite->UvRect();
        geometry.pixels = sprite->Size();
        geometry.border = sprite->Border();
        // Shrinks the area itself, so slices, tiles and fills all stay within the fitted
        // rectangle.
        if (_preserveAspect) geometry.area = FitInside(geometry.area, sprite->Size());
    }
    return geometry;
}

Rect Image::FilledPart() const {
    // Clamped again, since `_fillAmount` is also a described field and may be given a value
    // without the setter.
    const float amount = Math::Clamp01(_fillAmount);
    // As fractions of the area: an amount of 0.3 from the top gives y = 0.7 and height 0.3. An
    // origin that does not suit the method counts as bottom here, and as left below.
    if (_fillMethod == FillMethod::Vertical) return {0, _fillOrigin == FillOrigin::Top ? 1 - amount : 0, 1, amount};
    return {_fillOrigin == FillOrigin::Right ? 1 - amount : 0, 0, amount, 1};
}

void Image::AddFilled(const ImageGeometry& geometry, UiMesh& mesh) const {
    if (_fillAmount <= 0) return;
    // Tested before the type, so a radial fill ignores the sprite's border even for SlicedFilled.
    if (_fillMethod == FillMethod::Radial) {
        // The sign carries the direction: 0.25 anticlockwise from the top is a sweep of -0.25,
        // which ends at the left side.
        geometry.AddSector(mesh, TurnsFromTop(_fillOrigin),
                           Math::Clamp01(_fillAmount) * (_fillClockwise ? 1.0f : -1.0f));
    } else if (_type == ImageType::SlicedFilled) {
        // Fits the whole border into the filled part, so both ends of the bar show at any length
        // that has room; AddCropped cuts the sprite off at the fill's edge instead.
        geometry.AddSliced(mesh, FilledPart(), _fillCenter);
    } else {
        geometry.AddCropped(mesh, FilledPart());
    }
}

}  // namespace Brantel
