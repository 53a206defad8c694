#pragma once

#include <vector>

#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "platform/render/backend/draw_list.h"

namespace Brantel {

class Camera;
class DrawContext;
class RenderTexture;

/// Draws cameras and overlays in their order. It keeps the lists and buffers that frames reuse.
class FrameRenderer {
public:
    static FrameRenderer& Get();

    void RenderToWindow(DrawContext& context);
    /// Draws the same frame with a texture in place of the window.
    void RenderToTexture(DrawContext& context, const RenderTexture& screen);
    /// Draws one camera into its own target.
    void RenderCamera(DrawContext& context, Camera& camera);

    float worldScale = 1;
    bool smoothEdges = false;

private:
    /// What stands for the screen in a frame.
    struct Screen {
        /// Null for the window itself.
        const RenderTexture* texture = nullptr;
        /// Whether the player will see this frame.
        bool shown = false;
    };

    void RenderAll(DrawContext& context, Screen screen);
    void RenderCamera(DrawContext& context, Camera& camera, Screen screen);
    void DrawPicture(DrawContext& context, const Camera& camera, const RenderTexture* target, bool shown);
    bool DrawsScaledWorld(const Camera& camera) const;

    DrawList _list;
    std::vector<Ref<Camera>> _cameras;
    Shared<RenderTexture> _worldBuffer;
    Shared<RenderTexture> _smoothBuffer;
};

/// The samples for each pixel with which edges are smoothed.
inline constexpr int kSmoothingSamples = 4;

}  // namespace Brantel
