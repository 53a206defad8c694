#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel {

class Camera;
class Material;
class Mesh;
class Renderer;
class RenderTexture;

/// Recorded draws that a camera repeats whenever it renders; see `Camera::AddCommandList`.
/// They use the camera's view, without fog, bend or culling. A renderer is drawn as it stands at that moment.
class CommandList {
public:
    /// Forgets all commands.
    void Clear();

    /// Draws before the first of these are skipped.
    void SetTarget(Shared<RenderTexture> target);
    /// Clears colour and depth.
    void ClearTarget(Color color);
    /// Replaces the camera's projection.
    void SetProjection(const Matrix4& projection);
    /// Skipped while the renderer is gone or switched off.
    void DrawRenderer(Ref<Renderer> renderer, Shared<Material> material, int subMesh = 0);
    void DrawMesh(Shared<Mesh> mesh, const Matrix4& toWorld, Shared<Material> material, int subMesh = 0);

    /// Runs the commands now. Does nothing without a GL context.
    void Execute(const Camera& camera);
    /// Whether they have run since they last changed.
    bool HasRun() const { return _hasRun; }

private:
    struct RendererDraw {
        Ref<Renderer> renderer;
        Shared<Material> material;
        int subMesh;
    };
    struct MeshDraw {
        Shared<Mesh> mesh;
        Matrix4 toWorld;
        Shared<Material> material;
        int subMesh;
    };
    using Command = std::variant<Shared<RenderTexture>, Color, Matrix4, RendererDraw, MeshDraw>;
    class Runner;

    void Add(Command command);

    std::vector<Command> _commands;
    bool _hasRun = false;
};

}  // namespace Brantel
