/*
 * Records draw commands as variant values and replays them in order for a camera. Execute() makes
 * a Runner for one pass, and std::visit picks its overload by the type of each command. The Runner
 * carries the open target and the current view from command to command, so the order of recording
 * matters. Adding a command marks the list as not run, which Camera::RemoveCommandList() checks
 * before it lets go of a list.
 */
#include "platform/render/command_list.h"

#include "platform/render/backend/draw_context.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"

namespace Brantel {

/// Carries out one command after another.
class CommandList::Runner {
public:
    // Sets the view at once, so that draws recorded without a SetProjection() use the camera's own
    // projection.
    Runner(DrawContext& context, const Camera& camera) : _context(context), _camera(camera) {
        (*this)(camera.ProjectionMatrix());
    }

    void operator()(const Shared<RenderTexture>& target) {
        // A null target only closes the open one; clears and draws are then skipped until another
        // is set.
        _target.reset();
        if (target) _target.emplace(_context, target.Get());
    }

    void operator()(Color color) {
        if (_target) _context.Clear(color);
    }

    void operator()(const Matrix4& projection) { _context.SetView(View::Of(_camera, projection)); }

    void operator()(const RendererDraw& draw) {
        if (!draw.renderer || !draw.renderer->IsActiveAndEnabled()) return;
        const Renderer::Geometry geometry = draw.renderer->PrepareGeometry(_context.CurrentView().viewpoint);
        Draw(geometry.mesh, draw.subMesh, draw.material.Get(), geometry.toWorld);
    }

    void operator()(const MeshDraw& draw) { Draw(draw.mesh.Get(), draw.subMesh, draw.material.Get(), draw.toWorld); }

private:
    void Draw(const Mesh* mesh, int subMesh, const Material* material, const Matrix4& toWorld) {
        // The single matrix goes in as a span of length 1, pointing at the caller's value.
        if (_target && mesh && material) _context.DrawMesh(*mesh, subMesh, *material, {&toWorld, 1});
    }

    DrawContext& _context;
    const Camera& _camera;
    std::optional<DrawContext::TargetScope> _target;
};

void CommandList::Clear() {
    _commands.clear();
}

void CommandList::SetTarget(Shared<RenderTexture> target) {
    Add(std::move(target));
}

void CommandList::ClearTarget(Color color) {
    Add(color);
}

void CommandList::SetProjection(const Matrix4& projection) {
    Add(projection);
}

void CommandList::DrawRenderer(Ref<Renderer> renderer, Shared<Material> material, int subMesh) {
    Add(RendererDraw{renderer, std::move(material), subMesh});
}

void CommandList::DrawMesh(Shared<Mesh> mesh, const Matrix4& toWorld, Shared<Material> material, int subMesh) {
    Add(MeshDraw{std::move(mesh), toWorld, std::move(material), subMesh});
}

void CommandList::Execute(const Camera& camera) {
    DrawContext* context = DrawContext::Current();
    // Leaves _hasRun untouched, so a list that met no context still counts as not run.
    if (!context) return;

    Runner runner(*context, camera);
    for (const Command& command : _commands) {
        std::visit(runner, command);
    }
    _hasRun = true;
}

void CommandList::Add(Command command) {
    _commands.push_back(std::move(command));
    _hasRun = false;
}

}  // namespace Brantel
