#include "platform/render/backend/render_world.h"

#include "platform/scene/frame_loop.h"

namespace Brantel {

namespace {

const FrameStep kForgetLooseMeshes(FramePhase::Input, [] { RenderWorld::Get().looseMeshes.clear(); });

const ResetStep kReset([] {
    RenderWorld::Get().looseMeshes.clear();
    RenderWorld::Get().lastShownFrame = 0;
});

}  // namespace

RenderWorld& RenderWorld::Get() {
    // Never destroyed, since its members may outlive other static objects and still have to leave.
    static auto* world = new RenderWorld;
    return *world;
}

}  // namespace Brantel
