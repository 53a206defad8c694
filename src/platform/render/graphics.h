#pragma once

#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "platform/render/bitmap.h"

namespace Brantel {

class Camera;
class Material;
class Mesh;

/// What the last frame cost.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// Renderers that passed culling, and those that did not.
    int renderers = 0;
    int culled = 0;
    /// How long the frame waited for the software rasteriser to finish the frame before, before its draws and at its
    /// end.
    double waitMilliseconds = 0;
};

/// The picture as a whole. Main thread only.
namespace Graphics {

/// Starts drawing with the OpenGL ES 3.0 context that is current. Until then every draw does nothing.
void Attach();
/// Call while the context is still current. Resources are uploaded again after another Attach().
void Detach();
bool IsAttached();

/// In pixels; 540 x 960 until the device says otherwise.
glm::ivec2 ScreenSize();
void SetScreenSize(glm::ivec2 size);

/// Draws the 3D world, but not the interface, at this fraction of the screen's resolution.
void SetWorldResolutionScale(float scale);
float WorldResolutionScale();

/// Multisamples the window's picture. Attach() turns it on unless the CPU does the drawing.
void SetEdgeSmoothing(bool smooth);

/// Draws all cameras and overlays into the window.
void RenderFrame();
/// Draws the same picture off screen, `supersize` times as wide and high, and returns it opaque. It does not
/// count for `Renderer::IsVisible`. Throws without a GL context.
Bitmap Capture(int supersize = 1);

/// Lets go of the programs linked for the draws so far, about a megabyte each on the software rasteriser;
/// each is linked again when next drawn with. For a moment when what is drawn changes wholesale, as when a loading
/// screen gives way to what it covered.
void ReleasePrograms();

/// Draws a sub-mesh in this frame only, for one camera or, with none given, for all that see the layer.
void DrawMesh(Shared<Mesh> mesh, const Matrix4& toWorld, Shared<Material> material, int layer, Ref<Camera> camera = {},
              int subMesh = 0);

/// Tells particles and trails that the whole world has been moved, so that they move along.
void ShiftWorld(Vector3 offset);

const FrameStatistics& Statistics();

}  // namespace Graphics

}  // namespace Brantel
