#include "ui/widgets/effects/render_image.h"

#include <algorithm>

#include "core/maths/math_utils.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/render/camera.h"
#include "platform/render/command_list.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"

namespace Brantel::Vovezur {

DESCRIBE(RenderImage) {
    FIELD(_camera, OptionalReference());
    FIELD(_target, OptionalReference());
    FIELD(_setDirtyOnEnable);
    FIELD(_forceResolution);
    FIELD(_renderOneFrame);
    FIELD(_samples);
}

void RenderImage::SetCamera(Ref<Camera> camera) {
    if (camera == _camera) return;
    Detach();
    _camera = camera;
    // Drawn anew rather than moved over: the commands hold the projection of the camera that they were made for.
    SetDirty();
}

void RenderImage::SetTarget(Ref<SceneObject> target) {
    _target = target;
    SetDirty();
}

void RenderImage::SetRenderOneFrame(bool renderOneFrame) {
    _renderOneFrame = renderOneFrame;
    SetDirty();
}

void RenderImage::SetDirty() {
    Detach();
    if (_renderOneFrame && _camera) _camera->SetEnabled(true);
    _renderOneFrameCount = 0;
    _isDirty = true;
}

glm::ivec2 RenderImage::Resolution() const {
    // In pixels on the screen, as the canvas scales its units.
    const Ref<Canvas> canvas = GetObject().GetComponentInParent<Canvas>();
    Vector2 size = glm::trunc(GetRectTransform().Size() * (canvas ? canvas->ScaleFactor() : 1.0f));
    if (_forceResolution.x >= 1 && _forceResolution.y >= 1) size = glm::min(size, _forceResolution);
    // At least one pixel: a rectangle of no size would have no power of two to take.
    const auto side = [](float length) {
        return MathUtils::NearestPowerOf2(std::clamp(Math::ToInt(length), 1, MaxResolution));
    };
    return {side(size.x), side(size.y)};
}

const Texture* RenderImage::MainTexture() const {
    if (_renderTexture) return _renderTexture.Get();
    return Texture::White().Get();
}

void RenderImage::BuildMesh(UiMesh& mesh) {
    mesh.AddQuad(GetRectTransform().LocalRect(), Color32(GetColor()), {0, 0, 1, 1});
}

void RenderImage::OnEnabled() {
    Graphic::OnEnabled();
    if (_setDirtyOnEnable) {
        SetDirty();
    } else {
        // Attached again, without a new burst: the texture went with the disabling, so the commands are issued anew.
        _isDirty = true;
    }
}

void RenderImage::OnDisabled() {
    Graphic::OnDisabled();
    Detach();
    _renderTexture = nullptr;
}

void RenderImage::OnRectResized() {
    Graphic::OnRectResized();
    // The projection follows the rectangle's shape, so a new shape needs new commands, or the model would stay drawn
    // for the old one and show stretched.
    SetDirty();
}

void RenderImage::OnLateUpdate() {
    if (_isDirty) Rebuild();
    // Frames in which the camera did not draw, as in a minimised window, must not use up the burst.
    if (_renderOneFrame && _commandBuffer && _commandBuffer->HasRun() &&
        ++_renderOneFrameCount >= RenderFrameCountTolerance) {
        Detach();
    }
}

void RenderImage::Rebuild() {
    if (!_camera) _camera = Camera::Main();
    if (_target && !_camera) return;
    _isDirty = false;
    MarkMeshDirty();
    // Without a target nothing is made or drawn, and a texture that exists stays shown. An empty rectangle has no shape
    // to draw for.
    if (!_target || GetRectTransform().LocalRect().IsEmpty()) return;
    const glm::ivec2 size = Resolution();
    // A texture that differs in one side only stays in use; the projection follows the rectangle, so it keeps its
    // shape.
    if (_renderTexture && _renderTexture->Size().x != size.x && _renderTexture->Size().y != size.y) {
        _renderTexture = nullptr;
    }
    if (!_renderTexture) _renderTexture = MakeShared<RenderTexture>(size.x, size.y, _samples);
    IssueCommands();
    _camera->AddCommandList(_commandBuffer);
}

void RenderImage::IssueCommands() {
    _commandBuffer = MakeShared<CommandList>();
    _commandBuffer->SetTarget(_renderTexture);
    _commandBuffer->ClearTarget(Color::Clear());

    // The texture is stretched over the rectangle, so that is the shape to draw for: drawn for the texture's own shape,
    // a 300 x 200 image in its 256 x 256 texture would show the model squashed to two thirds of its width.
    const Vector2 shape = GetRectTransform().Size();
    Matrix4 projection = _camera->ProjectionMatrix();
    projection[0][0] = projection[1][1] * shape.y / shape.x;
    _commandBuffer->SetProjection(projection);

    for (const Ref<Renderer>& renderer : _target->GetComponentsInChildren<Renderer>()) {
        const std::vector<Shared<Material>>& materials = renderer->SharedMaterials();
        for (int subMesh = 0; subMesh < std::ssize(materials); ++subMesh) {
            if (materials[subMesh]) _commandBuffer->DrawRenderer(renderer, materials[subMesh], subMesh);
        }
    }
}

void RenderImage::Detach() {
    if (_camera && _commandBuffer) _camera->RemoveCommandList(_commandBuffer);
    _commandBuffer = nullptr;
}

}  // namespace Brantel::Vovezur
