/*
 * Offers the render backend as free functions. Only the screen size is kept here; resolution scale
 * and smoothing live in FrameRenderer, loose meshes in RenderWorld. Attach() creates the
 * DrawContext that drawing needs. While there is none, RenderFrame() and ReleasePrograms() do
 * nothing and Statistics() reports zeros, but Capture() throws, having no picture to return.
 */
#include "platform/render/graphics.h"

#include <algorithm>

#include "platform/base/errors.h"
#include "platform/render/backend/draw_context.h"
#include "platform/render/backend/frame_renderer.h"
#include "platform/render/backend/render_world.h"
#include "platform/render/render_texture.h"
#include "platform/scene/frame_loop.h"

namespace Brantel::Graphics {

namespace {

constexpr float kMinWorldScale = 0.1f;

glm::ivec2 gScreenSize{540, 960};

const ResetStep kResetScale([] { SetWorldResolutionScale(1); });

}  // namespace

void Attach() {
    Detach();
    GlContext::Attach();
    DrawContext::Create();
    // Overrides an earlier SetEdgeSmoothing(), so a caller's own choice must come after Attach().
    SetEdgeSmoothing(!GlContext::IsSoftware());
}

void Detach() {
    // Undoes Attach() in reverse: the draw context goes while the GL context is still attached.
    DrawContext::Destroy();
    GlContext::Detach();
}

bool IsAttached() {
    return GlContext::IsAttached();
}

glm::ivec2 ScreenSize() {
    return gScreenSize;
}

void SetScreenSize(glm::ivec2 size) {
    // A window reported as 0 x 0 counts as 1 x 1, which keeps Camera::Aspect() from dividing by
    // zero.
    gScreenSize = glm::max(size, 1);
}

void SetWorldResolutionScale(float scale) {
    FrameRenderer::Get().worldScale = Math::Clamp(scale, kMinWorldScale, 1.0f);
}

float WorldResolutionScale() {
    return FrameRenderer::Get().worldScale;
}

void SetEdgeSmoothing(bool smooth) {
    FrameRenderer::Get().smoothEdges = smooth;
}

void RenderFrame() {
    if (DrawContext* context = DrawContext::Current()) FrameRenderer::Get().RenderToWindow(*context);
}

void ReleasePrograms() {
    if (DrawContext* context = DrawContext::Current()) context->ReleasePrograms();
}

Bitmap Capture(int supersize) {
    DrawContext* context = DrawContext::Current();
    if (!context) throw InvalidOperationException("A picture cannot be taken without a GL context.");

    // A supersize of 2 turns 540 x 960 into 1080 x 1920; zero and negative values count as 1. Both
    // sides grow alike, so the aspect that cameras take from ScreenSize() still fits.
    const glm::ivec2 size = gScreenSize * std::max(supersize, 1);
    const RenderTexture screen(size.x, size.y, kSmoothingSamples);
    FrameRenderer::Get().RenderToTexture(*context, screen);
    Bitmap picture = screen.ReadPixels();
    for (Color32& pixel : picture.pixels) {
        const Color color = pixel.ToColor();
        // Lays the picture over black: white with alpha 0.5 becomes opaque mid grey.
        pixel = Color32((color * color.a).WithAlpha(1));
    }
    return picture;
}

void DrawMesh(Shared<Mesh> mesh, const Matrix4& toWorld, Shared<Material> material, int layer, Ref<Camera> camera,
              int subMesh) {
    RenderWorld::Get().looseMeshes.push_back({std::move(mesh), toWorld, std::move(material), layer, camera, subMesh});
}

void ShiftWorld(Vector3 offset) {
    for (Renderer* renderer : RenderWorld::Get().renderers) {
        renderer->OnWorldShifted(offset);
    }
}

const FrameStatistics& Statistics() {
    // Static, because the function returns a reference that must outlive the call.
    static constexpr FrameStatistics kNothingDrawn;
    const DrawContext* context = DrawContext::Current();
    return context ? context->statistics : kNothingDrawn;
}

}  // namespace Brantel::Graphics
