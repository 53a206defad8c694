#pragma once

#include "platform/canvas/graphics/graphic.h"
#include "platform/canvas/layout/layout.h"

namespace Brantel {

class Sprite;
struct ImageGeometry;

enum class ImageType {
    /// Stretches the whole sprite.
    Simple,
    /// Keeps the sprite's border unstretched; the same as `Simple` for a sprite without one.
    Sliced,
    Tiled,
    /// Shows only the fill amount of the sprite.
    Filled,
    /// Sliced, over the fill amount of the rectangle: a bar that keeps its round ends.
    SlicedFilled,
};

enum class FillMethod { Horizontal, Vertical, Radial };

/// Where a fill starts. A horizontal one starts left unless this is `Right`, a vertical one at the bottom unless `Top`.
enum class FillOrigin { Left, Right, Bottom, Top };

/// Draws a sprite, or with none a rectangle of plain colour.
class Image : public Graphic, public ILayoutContent {
public:
    const Shared<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Shared<Sprite> sprite);
    /// Shown in place of the sprite while it is set.
    const Shared<Sprite>& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(Shared<Sprite> sprite);
    const Shared<Sprite>& ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    /// Fits the sprite inside the rectangle, centred, without distorting it.
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin);
    void SetFillClockwise(bool clockwise);

    const Texture* MainTexture() const override;
    float PreferredSize(RectAxis axis) override;

protected:
    void BuildMesh(UiMesh& mesh) override;
    std::optional<Rect> OpaqueArea() const override;

private:
    DESCRIBED(Image);

    ImageGeometry Geometry() const;
    Rect FilledPart() const;
    void AddFilled(const ImageGeometry& geometry, UiMesh& mesh) const;

    Shared<Sprite> _sprite;
    Shared<Sprite> _overrideSprite;
    ImageType _type = ImageType::Sliced;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    /// Canvas units for each pixel of a border or a tile.
    float _pixelScale = 1;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    bool _fillClockwise = true;
};

}  // namespace Brantel
