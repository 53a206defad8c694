#include "platform/canvas/graphics/raw_image.h"

#include "platform/base/describe.h"
#include "platform/render/texture.h"

namespace Brantel {

DESCRIBE(RawImage) {
    FIELD(_texture);
    FIELD(_uvRect);
}

void RawImage::SetTexture(Shared<Texture> texture) {
    if (AssignIfDifferent(_texture, std::move(texture))) MarkMeshDirty();
}

void RawImage::SetUvRect(Rect uv) {
    if (AssignIfDifferent(_uvRect, uv)) MarkMeshDirty();
}

void RawImage::SetNativeSize() {
    if (_texture) GetRectTransform().SetSize(Vector2(_texture->Size()) * glm::abs(_uvRect.Size()));
}

void RawImage::BuildMesh(UiMesh& mesh) {
    if (_texture) mesh.AddQuad(GetRectTransform().LocalRect(), Color32(GetColor()), _uvRect);
}

}  // namespace Brantel
