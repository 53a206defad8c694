#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/backend/gpu_resources.h"
#include "platform/render/backend/program.h"
#include "platform/render/backend/view.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/painter.h"

namespace Brantel {

class Mesh;
class RenderTexture;
struct FrameFence;

/// Turns draws into GL calls. There is one while a GL context is attached.
class DrawContext final : public Painter {
public:
    /// Directs the draws made during its life into a texture, or into the window for null. An inner scope hands the
    /// draws back to the outer one's target as it ends.
    class TargetScope {
    public:
        TargetScope(DrawContext& context, const RenderTexture* target);
        ~TargetScope();
        TargetScope(const TargetScope&) = delete;
        TargetScope& operator=(const TargetScope&) = delete;

    private:
        DrawContext& _context;
        const RenderTexture* _target;
        const RenderTexture* _outer;
    };

    DrawContext();
    ~DrawContext();

    /// Null without a GL context.
    static DrawContext* Current();
    static void Create();
    static void Destroy();

    /// Clears depth, and colour if one is given.
    void Clear(std::optional<Color> color);
    void SetView(const View& view);
    const View& CurrentView() const { return _view; }
    /// In pixels: of the texture drawn into, or of the window.
    glm::ivec2 TargetSize() const { return _targetSize; }

    /// Draws the sub-mesh once for each matrix. These must all be mirrored, or none of them.
    void DrawMesh(const Mesh& mesh, int subMesh, const Material& material, std::span<const Matrix4> toWorld);
    void DrawSky(const Material& material);
    /// Stretches a texture over the whole target. Replaces the view.
    void Fill(const Texture& texture);

    /// A batch of the flat shader without a picture is drawn with the white one, through the same program.
    void Draw(const FlatBatch& batch) override;
    void Draw(Renderer& renderer, const std::optional<Rect>& clip, const Matrix4& clipToWorld) override;

    /// Before a frame's draws. On the software rasteriser, a frame of more than `kDrawsRunAhead` draws is drawn before
    /// the next one begins its own: each draw that changes the state, as nearly every draw of the interface does,
    /// holds some 60 KB of it until drawn, so that a menu's frame of a hundred draws holds about 7 MB, and one being
    /// made beside the one being drawn twice that. The update in between still runs beside the drawing, and light
    /// frames, as the loading screen's, go on being made one ahead. A shown window's swap waits for its own picture
    /// anyway.
    void BeginFrame();
    /// Hands the frame's draws to the card. The software rasteriser starts on draws only when told to, and keeps the
    /// drawing state of each one until it has drawn it: with no swap of a shown window to tell it, as off screen, the
    /// frames gathered into one picture of up to tens of megabytes before it began. Nor does it stop the game from
    /// running ahead of it, so on it this also waits for the frame before to be drawn, leaving it one frame to draw
    /// while the next is made; off screen a menu's frames would pile up several deep.
    void EndFrame();

    /// Lets go of every linked program; each is linked again when next drawn with.
    void ReleasePrograms() { _programs.clear(); }

    /// Frames of at most this many draws are made while the one before is still being drawn (see `BeginFrame`).
    static constexpr int kDrawsRunAhead = 32;

    /// The programs linked so far, one for each shader and set of keywords that a draw has used.
    std::size_t ProgramCount() const;

    FrameStatistics statistics;

private:
    using ModelRows = std::array<Vector4, kModelRows>;

    /// False if the material cannot draw.
    bool Apply(const Material& material, const Texture* mainTexture, bool mirrored);
    Program& ProgramFor(const Material& material, const Texture* mainTexture);
    ModelRows RowsOf(const Matrix4& toWorld) const;
    void UploadInstances(std::span<const Matrix4> toWorld, float displacement);
    void SetClip(const Rect& clip, const Matrix4& toWorld);
    void Count(std::size_t indices);

    std::map<std::pair<const Shader*, std::uint64_t>, Program> _programs;
    View _view;
    PropertySet _viewProperties;
    glm::ivec2 _targetSize;
    /// Null for the window.
    const RenderTexture* _target = nullptr;

    GlHandle _instanceBuffer{GlHandle::Kind::Buffer};
    std::size_t _instancesUsed = 0;
    std::vector<ModelRows> _instances;
    GpuMesh _flatStream;

    Material _flatMaterial{"flat"};
    Material _fillMaterial{"flat"};
    Shared<Mesh> _skyGrid;
    /// Signalled once the last frame handed to the software rasteriser is drawn.
    std::unique_ptr<FrameFence> _lastFrame;
    /// The draws of the last frame handed over.
    int _lastFrameDraws = 0;
    /// How long `BeginFrame` waited for it.
    double _waitedBeforeDraws = 0;
};

/// Whether the matrix turns a shape inside out.
inline bool IsMirrored(const Matrix4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

/// How far the material moves what it draws along its local z: the property "_Displacement".
float DisplacementOf(const Material& material);

}  // namespace Brantel
