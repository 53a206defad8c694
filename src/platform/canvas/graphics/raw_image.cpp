#include "platform/canvas/graphics/raw_image.h"

#include <cmath>
#include <numbers>

#include "platform/base/describe.h"
#include "platform/render/texture.h"

namespace Brantel {

DESCRIBE(RawImage) {
    FIELD(_texture);
    FIELD(_uvRect);
    FIELD(_oval);
}

namespace {

/// Enough that the rim of a portrait of a few hundred pixels shows no corners.
constexpr int kOvalSegments = 64;

}  // namespace

void RawImage::SetTexture(Shared<Texture> texture) {
    if (AssignIfDifferent(_texture, std::move(texture))) MarkMeshDirty();
}

void RawImage::SetUvRect(Rect uv) {
    if (AssignIfDifferent(_uvRect, uv)) MarkMeshDirty();
}

void RawImage::SetOval(bool oval) {
    if (AssignIfDifferent(_oval, oval)) MarkMeshDirty();
}

void RawImage::SetNativeSize() {
    if (_texture) GetRectTransform().SetSize(Vector2(_texture->Size()) * glm::abs(_uvRect.Size()));
}

void RawImage::BuildMesh(UiMesh& mesh) {
    if (!_texture) return;
    const Rect area = GetRectTransform().LocalRect();
    const Color32 color(GetColor());
    if (!_oval) return mesh.AddQuad(area, color, _uvRect);
    // A fan about the centre; each rim point takes the texture at the same share of the rectangle.
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.AddVertex(area.Center(), color, _uvRect.Center());
    for (int i = 0; i < kOvalSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kOvalSegments;
        const Vector2 share{0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)};
        mesh.AddVertex(area.Min() + share * area.Size(), color, _uvRect.Min() + share * _uvRect.Size());
        const auto rim = centre + 1 + static_cast<std::uint32_t>(i);
        const auto next = centre + 1 + static_cast<std::uint32_t>((i + 1) % kOvalSegments);
        mesh.AddTriangle(centre, next, rim);  // Turning the same way as a quad's triangles.
    }
}

}  // namespace Brantel
