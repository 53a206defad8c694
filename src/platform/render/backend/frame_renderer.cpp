/*
 * Draws whole frames, into the window or into a texture in its place. Both ways lead through
 * RenderAll, which clears the screen to black, draws the cameras by rising depth and puts the
 * overlays on top. All pictures share one draw list, which is collected and submitted for one
 * camera before the next one uses it. A camera may go through a smaller buffer first, and a window
 * frame through a multisampled one.
 */
#include "platform/render/backend/frame_renderer.h"

#include <algorithm>

#include "platform/render/atmosphere.h"
#include "platform/render/backend/draw_context.h"
#include "platform/render/backend/render_world.h"
#include "platform/render/camera.h"
#include "platform/render/command_list.h"
#include "platform/render/render_texture.h"
#include "platform/scene/frame_time.h"

namespace Brantel {

namespace {

// Makes the buffer at first use and again when the size differs. A side of 0 becomes 1. A new
// `samples` alone does not remake it, so each buffer needs a fixed count.
const RenderTexture& Resized(Shared<RenderTexture>& buffer, glm::ivec2 size, int samples) {
    size = glm::max(size, 1);
    if (!buffer || buffer->Size() != size) buffer = MakeShared<RenderTexture>(size.x, size.y, samples);
    return *buffer;
}

void ClearFor(DrawContext& context, const Camera& camera) {
    const Shared<Material>& sky = Atmosphere::Current().sky;
    // A sky camera without a sky material ends in the last branch and gets its background color.
    if (camera.Clearing() == ClearMode::Sky && sky) {
        context.Clear(std::nullopt);
        context.DrawSky(*sky);
    } else if (camera.Clearing() == ClearMode::Depth) {
        context.Clear(std::nullopt);
    } else if (camera.Clearing() != ClearMode::Nothing) {
        context.Clear(camera.BackgroundColor());
    }
}

}  // namespace

FrameRenderer& FrameRenderer::Get() {
    static FrameRenderer renderer;
    return renderer;
}

void FrameRenderer::RenderToWindow(DrawContext& context) {
    RenderWorld::Get().lastShownFrame = FrameTime::FrameCount();
    context.BeginFrame();
    if (!smoothEdges) {
        RenderAll(context, {.shown = true});
    } else {
        const RenderTexture& smooth = Resized(_smoothBuffer, Graphics::ScreenSize(), kSmoothingSamples);
        RenderAll(context, {.texture = &smooth, .shown = true});
        const DrawContext::TargetScope window(context, nullptr);
        context.Fill(smooth);
    }
    context.EndFrame();
    Texture::EndShownFrame();
}

void FrameRenderer::RenderToTexture(DrawContext& context, const RenderTexture& screen) {
    RenderAll(context, {.texture = &screen});
}

void FrameRenderer::RenderCamera(DrawContext& context, Camera& camera) {
    RenderCamera(context, camera, {});
}

void FrameRenderer::RenderAll(DrawContext& context, Screen screen) {
    context.statistics = {};
    {
        const DrawContext::TargetScope scope(context, screen.texture);
        context.Clear(Color::Black());
    }

    // The list is borrowed, since a listener of Camera::Rendered may change the cameras or draw a frame itself.
    std::vector<Ref<Camera>> cameras = std::move(_cameras);
    // Drops the last frame's entries but keeps their storage, which goes back to `_cameras` at the
    // end.
    cameras.clear();
    for (Camera* camera : Camera::All()) {
        const auto isLater = [&](const Ref<Camera>& other) { return other->Depth() > camera->Depth(); };
        // Goes before the first camera of greater depth, so equal depths keep the order of
        // Camera::All(). Depths 0, 5, 0 become first, third, second.
        cameras.insert(std::ranges::find_if(cameras, isLater), camera);
    }
    for (const Ref<Camera>& camera : cameras) {
        // A listener that ran for an earlier camera may have destroyed this one, so it is tested
        // just before use.
        if (camera) RenderCamera(context, *camera, screen);
    }
    _cameras = std::move(cameras);

    const DrawContext::TargetScope scope(context, screen.texture);
    // Passes no color, so the overlays land on the finished picture.
    context.Clear(std::nullopt);
    context.SetView(View::OfOverlay(Graphics::ScreenSize()));
    _list.CollectOverlays();
    _list.Submit(context);
}

void FrameRenderer::RenderCamera(DrawContext& context, Camera& camera, Screen screen) {
    for (const Shared<CommandList>& list : camera.CommandLists()) {
        list->Execute(camera);
    }

    if (DrawsScaledWorld(camera)) {
        // At a scale of 0.5, a screen of 1920 x 1080 gets a buffer of 960 x 540.
        const RenderTexture& world = Resized(_worldBuffer, Vector2(Graphics::ScreenSize()) * worldScale, 1);
        DrawPicture(context, camera, &world, screen.shown);
        const DrawContext::TargetScope scope(context, screen.texture);
        context.Fill(world);
    } else {
        DrawPicture(context, camera, camera.Target() ? camera.Target().Get() : screen.texture, screen.shown);
    }
    camera.Rendered.Invoke();
}

void FrameRenderer::DrawPicture(DrawContext& context, const Camera& camera, const RenderTexture* target, bool shown) {
    const DrawContext::TargetScope scope(context, target);
    context.SetView(View::Of(camera));
    ClearFor(context, camera);
    _list.Collect(camera, context.CurrentView(), shown);
    _list.Submit(context);
}

// The scaled picture is filled over the whole screen, so a camera that keeps what lies beneath
// cannot use it.
bool FrameRenderer::DrawsScaledWorld(const Camera& camera) const {
    const bool fillsScreen = camera.Clearing() == ClearMode::Sky || camera.Clearing() == ClearMode::SolidColor;
    return worldScale < 1 && fillsScreen && !camera.IsOrthographic() && !camera.Target();
}

}  // namespace Brantel
