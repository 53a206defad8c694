#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/base/color.h"
#include "platform/base/maths.h"

namespace Brantel {

class Camera;
class Material;
class Renderer;
class Texture;

struct FlatVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv;
    /// Free for the shader's own use, as `aExtra` and `aColor2`.
    Vector4 extra;
    Color32 color2;
};

/// Triangles that are drawn at once, in the order given. Nothing is kept after the call.
struct FlatBatch {
    std::span<const FlatVertex> vertices;
    std::span<const std::uint32_t> indices;
    /// Null for the "flat" shader: vertex colour times texture, blended by alpha.
    const Material* material = nullptr;
    /// Stands in for the material's "_MainTex". If it is premultiplied, alpha blending allows for that.
    const Texture* texture = nullptr;
    /// From the vertices to the world or, in an overlay, to screen pixels.
    Matrix4 toWorld{1};
    /// Keeps only what lies in this rectangle, given in the vertices' own x and y.
    std::optional<Rect> clip;
};

/// What a PaintLayer draws with.
class Painter {
public:
    virtual void Draw(const FlatBatch& batch) = 0;
    /// Draws a mesh or particles at this point of the order, keeping only what lies in `clip`, given in the x and y
    /// that `clipToWorld` takes to the world, when there is one. See `Renderer::SetDrawnByOwner`.
    virtual void Draw(Renderer& renderer, const std::optional<Rect>& clip, const Matrix4& clipToWorld) = 0;

protected:
    ~Painter() = default;
};

/// Something that draws itself in an order of its own, such as a canvas.
///
/// A camera paints its layers after its solid meshes, sorted with its transparent ones by sorting order. Overlays
/// come after all cameras, in screen pixels from the bottom-left corner. Equal orders keep the order of showing.
class PaintLayer {
public:
    PaintLayer() = default;
    PaintLayer(const PaintLayer&) = delete;
    PaintLayer& operator=(const PaintLayer&) = delete;

    /// A layer starts hidden.
    void SetPainted(bool painted);

    /// Whether that camera paints this layer. Null asks whether it is an overlay.
    virtual bool IsPaintedBy(const Camera* camera) const = 0;
    virtual int PaintOrder() const = 0;
    virtual void Paint(Painter& painter) = 0;

protected:
    ~PaintLayer() { SetPainted(false); }

private:
    bool _painted = false;
};

}  // namespace Brantel
