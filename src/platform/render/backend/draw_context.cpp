/*
 * Turns meshes, flat batches and renderers into OpenGL ES calls. A caller opens a target scope,
 * sets a view and then draws; each way of drawing goes through Apply, which finds or makes a
 * program for the shader and keywords and sets the blend, depth and culling state. Model matrices
 * are made relative to the eye before they reach the card, so whatever projects a point here
 * subtracts the eye's position first. Meshes take their matrices from a shared instance buffer,
 * flat batches from constant vertex inputs. BeginFrame and EndFrame go around a frame's draws, and
 * wait on the software rasteriser alone.
 */
#include "platform/render/backend/draw_context.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <utility>

#include "platform/render/atmosphere.h"
#include "platform/render/backend/keywords.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"
#include "platform/scene/frame_time.h"

namespace Brantel {

namespace {

constexpr std::size_t kInstanceCapacity = 4096;
/// How long a frame waits for the one before to be drawn; past it, the game goes on rather than hang.
constexpr GLuint64 kFrameWaitNanoseconds = 5'000'000'000;
/// Shader time starts again after this long, before it loses precision.
constexpr double kTimePeriodSeconds = 3600;

const PropertyId kMainTexture("_MainTex");
const PropertyId kDisplacement("_Displacement");
const PropertyId kEye("uEye");
const PropertyId kTime("uTime");
const PropertyId kBend("uBend");
const PropertyId kFog("uFog");
const PropertyId kFogColor("uFogColor");
const PropertyId kToLight("uToLight");
const PropertyId kLightColor("uLightColor");
const PropertyId kAmbientAbove("uAmbientAbove");
const PropertyId kAmbientBelow("uAmbientBelow");
const PropertyId kFixedView("uFixedView");
const PropertyId kViewRight("uViewRight");
const PropertyId kViewUp("uViewUp");
const PropertyId kViewForward("uViewForward");

const std::uint64_t kMainTextureKeyword = Keywords::Bit("MAIN_TEXTURE");
const std::uint64_t kPremultipliedKeyword = Keywords::Bit("PREMULTIPLIED_TEXTURE");
const std::uint64_t kAdditiveKeyword = Keywords::Bit("BLEND_ADDITIVE");
const std::uint64_t kMultiplyKeyword = Keywords::Bit("BLEND_MULTIPLY");

std::unique_ptr<DrawContext> gCurrent;

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void WriteColor(bool on) {
    glColorMask(on, on, on, on);
}

/// Alpha is always combined so that the target stays premultiplied.
void ApplyBlend(BlendMode blend) {
    Switch(GL_BLEND, blend != BlendMode::Opaque && blend != BlendMode::DepthOnly);
    WriteColor(blend != BlendMode::DepthOnly);
    switch (blend) {
        case BlendMode::Alpha:
            // Alpha takes a factor of one rather than its own value: 0.5 drawn over 0.5 gives 0.5
            // + 0.5 * 0.5 = 0.75, where the colour's factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Multiply:
            // Gives target * (source + 1 - alpha). A source of 0.3 with alpha 0.5 turns 0.8 into
            // 0.8 * 0.8 = 0.64, and one that is all zero leaves the target as it was.
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Opaque:
        case BlendMode::DepthOnly:
            break;
    }
}

/// Covers clip space, finely enough from top to bottom for a gradient worked out at the vertices.
Shared<Mesh> MakeSkyGrid() {
    constexpr std::uint32_t kColumns = 3;
    constexpr std::uint32_t kRows = 32;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t row = 0; row <= kRows; ++row) {
        for (std::uint32_t column = 0; column <= kColumns; ++column) {
            // A row has kColumns + 1 = 4 vertices, so the one above is 4 further on. The last row
            // and column add vertices but no cells.
            const auto corner = static_cast<std::uint32_t>(vertices.size());
            const std::uint32_t above = corner + kColumns + 1;
            vertices.push_back({{2.0f * column / kColumns - 1, 2.0f * row / kRows - 1, 0}});
            if (row < kRows && column < kColumns) {
                indices.insert(indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
            }
        }
    }
    auto mesh = MakeShared<Mesh>();
    mesh->SetGeometry(vertices, indices);
    return mesh;
}

/// Kept between the level that a draw is worked out to sample and the next finer one, for the card's own rounding.
constexpr float kLevelMargin = 0.02f;

/// At most log2, and no more than a rasteriser's quick estimate of it: the exponent, and the mantissa's rise from one.
float Log2AtMost(float value) {
    // Needs a positive, finite value. The mantissa runs from 0.5 up to 1, so 6 becomes 0.75 * 2^3
    // and the result 2 + 0.5 = 2.5, just under log2's 2.58. Powers of two come out exact.
    int exponent = 0;
    const float mantissa = std::frexp(value, &exponent);
    return static_cast<float>(exponent - 1) + (2 * mantissa - 1);
}

/// The finest level of the batch's mipmapped picture that drawing it through `toClip` samples, with a shader whose
/// level of detail has that bias: the level that its most enlarged triangle shows, by the fewest texels per pixel
/// along either axis of the screen, never more than a rasteriser reckons. Zero when the projection is not flat, as the
/// view's depth would then change it.
int FinestLevelSampled(const FlatBatch& batch, float bias, const Matrix4& toClip, glm::ivec2 targetSize) {
    // With these three at zero, w is toClip[3][3] for every point, so one scale turns clip space
    // into pixels. A w of zero is turned away, as it is divided by next.
    if (std::abs(toClip[0][3]) > 0 || std::abs(toClip[1][3]) > 0 || std::abs(toClip[2][3]) > 0 || toClip[3][3] == 0) {
        return 0;
    }
    const Vector2 toPixels = Vector2(targetSize) * 0.5f / toClip[3][3];
    const auto pixel = [&](const FlatVertex& vertex) {
        return Vector2(toClip * Vector4(vertex.position, 1)) * toPixels;
    };
    const Vector2 texels(batch.texture->Size());
    float fewestTexels = std::numeric_limits<float>::infinity();
    for (std::size_t index = 0; index + 2 < batch.indices.size(); index += 3) {
        const FlatVertex& a = batch.vertices[batch.indices[index]];
        const FlatVertex& b = batch.vertices[batch.indices[index + 1]];
        const FlatVertex& c = batch.vertices[batch.indices[index + 2]];
        const Vector2 origin = pixel(a);
        const Vector2 first = pixel(b) - origin;
        const Vector2 second = pixel(c) - origin;
        const float area = first.x * second.y - second.x * first.y;
        if (std::abs(area) < 1e-6f) continue;  // It covers no pixel.
        const Vector2 firstTexels = (b.uv - a.uv) * texels;
        const Vector2 secondTexels = (c.uv - a.uv) * texels;
        // Solves for the change in texels over one pixel along each axis. Edges of (100, 0) and
        // (0, 100) pixels across 200 by 200 texels give (2, 0) and (0, 2), so two texels to the
        // pixel.
        const Vector2 alongX = (firstTexels * second.y - secondTexels * first.y) / area;
        const Vector2 alongY = (secondTexels * first.x - firstTexels * second.x) / area;
        const float most = std::max({std::abs(alongX.x), std::abs(alongX.y), std::abs(alongY.x), std::abs(alongY.y)});
        fewestTexels = std::min(fewestTexels, most);
    }
    // Texture coordinates that stay the same over a triangle give zero, which has no logarithm;
    // the finest level is kept for them.
    if (!(fewestTexels > 0)) return 0;
    // Still infinite when no triangle covers a pixel: nothing will be sampled, so no level is
    // needed.
    if (std::isinf(fewestTexels)) return Texture::kMostLevelsLeftOff;
    // At 3 texels per pixel and no bias this is 1.5. With the half added and the margin taken off
    // that makes 1.98, so level 1 is kept for a card that rounds a little differently.
    const float level = Log2AtMost(fewestTexels) + bias;
    // A level finer than the first is sampled from a level of detail of one half on.
    return std::max(0, static_cast<int>(std::floor(level + 0.5f - kLevelMargin)));
}

}  // namespace

float DisplacementOf(const Material& material) {
    return material.GetFloat(kDisplacement);
}

namespace {

glm::ivec2 Bind(const RenderTexture* target) {
    const glm::ivec2 size = target ? target->Size() : Graphics::ScreenSize();
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Target().DrawFramebuffer() : 0);
    glViewport(0, 0, size.x, size.y);
    return size;
}

}  // namespace

// Remembers the target set before and takes its place. Scopes have to end in the reverse order of
// their making, so that each puts back the right one.
DrawContext::TargetScope::TargetScope(DrawContext& context, const RenderTexture* target)
    : _context(context), _target(target), _outer(std::exchange(context._target, target)) {
    _context._targetSize = Bind(target);
}

DrawContext::TargetScope::~TargetScope() {
    // Draws into a multisampled target land in a framebuffer of their own; this resolves the
    // colour into the target's other one. Depth is not copied.
    if (_target && _target->Target().multisampled) {
        const glm::ivec2 size = _target->Size();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _target->Target().multisampled.Name());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _target->Target().framebuffer.Name());
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    _context._target = _outer;
    if (_outer != _target) _context._targetSize = Bind(_outer);
}

struct FrameFence {
    FrameFence() = default;
    ~FrameFence() {
        if (sync) glDeleteSync(sync);
    }
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    GLsync sync = nullptr;
};

// The instance buffer counts as full from the start, so the first upload gives it its storage. The
// vertex array records the index buffer and the layout of the inputs, so Draw need not set them
// again.
DrawContext::DrawContext()
    : _instancesUsed(kInstanceCapacity), _skyGrid(MakeSkyGrid()), _lastFrame(std::make_unique<FrameFence>()) {
    _fillMaterial.SetBlend(BlendMode::Opaque);

    glBindVertexArray(_flatStream.vertexArray.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _flatStream.indices.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _flatStream.vertices.Name());
    EnableVertexInput(kPositionInput, 3, sizeof(FlatVertex), offsetof(FlatVertex, position));
    EnableColorInput(kColorInput, sizeof(FlatVertex), offsetof(FlatVertex, color));
    EnableVertexInput(kUvInput, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    EnableVertexInput(kExtraInput, 4, sizeof(FlatVertex), offsetof(FlatVertex, extra));
    EnableColorInput(kColor2Input, sizeof(FlatVertex), offsetof(FlatVertex, color2));
}

// Defined here because the header only declares FrameFence, and the unique_ptr needs the whole
// type to delete one.
DrawContext::~DrawContext() = default;

DrawContext* DrawContext::Current() {
    return gCurrent.get();
}

void DrawContext::Create() {
    gCurrent = std::make_unique<DrawContext>();
}

void DrawContext::Destroy() {
    gCurrent.reset();
}

void DrawContext::Clear(std::optional<Color> color) {
    // glClear obeys the colour and depth masks, which the last material may have left off, so each
    // is turned on before its buffer is cleared.
    if (color) {
        WriteColor(true);
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    }
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

// Has to come before the draws it is meant for. The atmosphere is read here, so a change to it
// shows from the next call on.
void DrawContext::SetView(const View& view) {
    _view = view;
    const Viewpoint& eye = view.viewpoint;
    const Atmosphere& air = Atmosphere::Current();
    // Fog from 20 to 120 gives 0.01 per unit. The lower bound keeps the division finite when the
    // end is at or before the start.
    const float fogPerUnit = view.fogged ? 1 / std::max(air.fogEnd - air.fogStart, 0.001f) : 0;

    _viewProperties.SetVector(kEye, {eye.position, 0});
    _viewProperties.SetVector(kFixedView, {-eye.forward, eye.orthographic ? 1 : 0});
    _viewProperties.SetVector(kViewRight, {eye.right * view.spread.x, 0});
    _viewProperties.SetVector(kViewUp, {eye.up * view.spread.y, 0});
    _viewProperties.SetVector(kViewForward, {eye.forward, 0});
    _viewProperties.SetFloat(kTime, static_cast<float>(std::fmod(FrameTime::Time(), kTimePeriodSeconds)));
    _viewProperties.SetVector(kBend, {view.bend, 0, 0});
    _viewProperties.SetVector(kFog, {air.fogStart, fogPerUnit, 0, 0});
    _viewProperties.SetColor(kFogColor, air.fogColor);
    _viewProperties.SetVector(kToLight, {-Math::Normalized(air.lightDirection), 0});
    _viewProperties.SetColor(kLightColor, air.lightColor);
    _viewProperties.SetColor(kAmbientAbove, air.ambientAbove);
    _viewProperties.SetColor(kAmbientBelow, air.ambientBelow);
}

void DrawContext::DrawMesh(const Mesh& mesh, int subMesh, const Material& material, std::span<const Matrix4> toWorld) {
    if (subMesh < 0 || subMesh >= mesh.SubMeshCount() || toWorld.empty()) return;
    const SubMesh range = mesh.SubMeshes()[subMesh];
    // Mirroring is read from the first matrix alone, as one draw call has one front face. A
    // material that cannot draw stops here, before the mesh is uploaded.
    if (range.indexCount == 0 || !Apply(material, nullptr, IsMirrored(toWorld.front()))) return;

    mesh.Upload();
    const auto* firstIndex = reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t));
    // 10000 matrices go out as draws of 4096, 4096 and 1808.
    while (!toWorld.empty()) {
        const std::size_t count = std::min(toWorld.size(), kInstanceCapacity);
        UploadInstances(toWorld.first(count), DisplacementOf(material));
        glDrawElementsInstanced(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT, firstIndex, count);
        Count(range.indexCount * count);
        toWorld = toWorld.subspan(count);
    }
}

void DrawContext::DrawSky(const Material& material) {
    const Matrix4 identity(1);
    DrawMesh(*_skyGrid, 0, material, {&identity, 1});
}

void DrawContext::Fill(const Texture& texture) {
    static constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
    const auto corner = [](float x, float y) { return FlatVertex{{x, y, 0}, Color32(Color::White()), {x, y}}; };
    const std::array vertices{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    SetView(View::OfOverlay({1, 1}));
    Draw({.vertices = vertices, .indices = kIndices, .material = &_fillMaterial, .texture = &texture});
}

void DrawContext::Draw(const FlatBatch& batch) {
    if (batch.indices.empty()) return;
    const Material& material = batch.material ? *batch.material : _flatMaterial;
    // The flat shader multiplies its colour by the picture's, so without one it draws as with the white one. Drawn
    // so, it needs no program of its own: on the software rasteriser each program holds about a megabyte.
    const Texture* texture = batch.texture;
    if (!texture && &material.UsedShader() == &_flatMaterial.UsedShader()) texture = Texture::White().Get();
    const std::optional<float> bias = material.UsedShader().mainTextureLevelBias;
    if (texture && bias && texture->CanLeaveOffLevels()) {
        Matrix4 fromEye = batch.toWorld;
        fromEye[3] -= Vector4(_view.viewpoint.position, 0);
        texture->SampleFromLevel(FinestLevelSampled(batch, *bias, _view.toClip * fromEye, _targetSize));
    }
    const bool applied = Apply(material, texture, false);
    if (texture) texture->SampleFromLevel(0);
    if (!applied) return;

    // Comes before the index data, because the index buffer's binding belongs to the vertex array;
    // the vertex buffer's does not and is bound separately.
    glBindVertexArray(_flatStream.vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _flatStream.vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, batch.vertices.size_bytes(), batch.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, batch.indices.size_bytes(), batch.indices.data(), GL_STREAM_DRAW);
    const ModelRows rows = RowsOf(batch.toWorld);
    for (unsigned row = 0; row < kModelRows; ++row) {
        glVertexAttrib4fv(kModelInput + row, &rows[row].x);
    }

    if (batch.clip) SetClip(*batch.clip, batch.toWorld);
    glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_INT, nullptr);
    if (batch.clip) glDisable(GL_SCISSOR_TEST);
    Count(batch.indices.size());
}

void DrawContext::Draw(Renderer& renderer, const std::optional<Rect>& clip, const Matrix4& clipToWorld) {
    const Renderer::Geometry geometry = renderer.PrepareGeometry(_view.viewpoint);
    if (!geometry.mesh) return;
    if (clip) SetClip(*clip, clipToWorld);
    for (int subMesh = 0; subMesh < geometry.mesh->SubMeshCount(); ++subMesh) {
        if (const Material* material = renderer.MaterialFor(subMesh)) {
            DrawMesh(*geometry.mesh, subMesh, *material, {&geometry.toWorld, 1});
        }
    }
    if (clip) glDisable(GL_SCISSOR_TEST);
}

// A texture given by the caller wins over the material's own. On false, the blend, depth and
// culling state is as the draw before left it.
bool DrawContext::Apply(const Material& material, const Texture* mainTexture, bool mirrored) {
    if (!mainTexture) {
        const PropertySet::Entry* entry = material.Find(kMainTexture);
        mainTexture = entry ? entry->texture.Get() : nullptr;
    }
    Program& program = ProgramFor(material, mainTexture);
    if (!program.IsUsable()) return false;
    program.Use(_view.toClip, _viewProperties, material, mainTexture);

    // A premultiplied picture already has its colour scaled by alpha. Plain alpha blending would
    // scale it again, so that 0.5 at alpha 0.5 would add only 0.25.
    const bool premultiplied = material.Blend() == BlendMode::Alpha && mainTexture && mainTexture->IsPremultiplied();
    ApplyBlend(premultiplied ? BlendMode::Premultiplied : material.Blend());
    Switch(GL_DEPTH_TEST, material.TestsDepth());
    glDepthMask(material.WritesDepth());
    Switch(GL_CULL_FACE, material.Cull() != CullMode::None);
    glCullFace(material.Cull() == CullMode::Front ? GL_FRONT : GL_BACK);
    // A mirrored matrix reverses the winding of triangles, so the front face is swapped to keep
    // culling the same side.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    return true;
}

// A program is made only for a shader and keywords not met before. Map entries stay put as others
// are added, so the reference holds until ReleasePrograms. The key is the shader's address, which
// has to stay the same.
Program& DrawContext::ProgramFor(const Material& material, const Texture* mainTexture) {
    std::uint64_t keywords = material.KeywordMask();
    if (mainTexture) keywords |= kMainTextureKeyword;
    if (mainTexture && mainTexture->IsPremultiplied()) keywords |= kPremultipliedKeyword;
    if (material.Blend() == BlendMode::Additive) keywords |= kAdditiveKeyword;
    if (material.Blend() == BlendMode::Multiply) keywords |= kMultiplyKeyword;

    const Shader& shader = material.UsedShader();
    return _programs.try_emplace({&shader, keywords}, shader, keywords).first->second;
}

std::size_t DrawContext::ProgramCount() const {
    return _programs.size();
}

namespace {

/// Waits for the fence and says for how long, in milliseconds.
double WaitFor(GLsync sync) {
    const auto start = std::chrono::steady_clock::now();
    // Flag 0 does not flush, so this relies on the flush that EndFrame makes after placing the
    // fence.
    glClientWaitSync(sync, 0, kFrameWaitNanoseconds);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void DrawContext::BeginFrame() {
    _waitedBeforeDraws = 0;
    // There is no fence before the first EndFrame. A last frame of 32 draws goes on without
    // waiting, one of 33 waits.
    if (!GlContext::IsSoftware() || !_lastFrame->sync || _lastFrameDraws <= kDrawsRunAhead) return;
    _waitedBeforeDraws = WaitFor(_lastFrame->sync);
}

void DrawContext::EndFrame() {
    _lastFrameDraws = statistics.drawCalls;
    if (!GlContext::IsSoftware()) {
        glFlush();
        return;
    }
    // Placed ahead of the flush, so that the fence is sent off with the draws that it follows.
    GLsync frame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    statistics.waitMilliseconds = _waitedBeforeDraws;
    if (_lastFrame->sync) {
        // This waits for the frame before, not the one just fenced. If BeginFrame has already seen
        // the same fence signalled, it adds next to nothing.
        statistics.waitMilliseconds += WaitFor(_lastFrame->sync);
        glDeleteSync(_lastFrame->sync);
    }
    _lastFrame->sync = frame;
}

DrawContext::ModelRows DrawContext::RowsOf(const Matrix4& toWorld) const {
    // Subtracting the eye here keeps small offsets precise far from the origin: an object at
    // 10002.5 seen from 10000 is sent as 2.5. glm stores columns, so the transpose makes the rows;
    // the fourth is dropped.
    Matrix4 fromEye = toWorld;
    fromEye[3] -= Vector4(_view.viewpoint.position, 0);
    const Matrix4 rows = glm::transpose(fromEye);
    return {rows[0], rows[1], rows[2]};
}

void DrawContext::UploadInstances(std::span<const Matrix4> toWorld, float displacement) {
    _instances.clear();
    for (Matrix4 matrix : toWorld) {
        if (displacement != 0) matrix[3] += Vector4(Math::Normalized(Vector3(matrix[2])) * displacement, 0);
        _instances.push_back(RowsOf(matrix));
    }

    // The buffer is only ever appended to, and replaced when full, so that no draw waits for an earlier one.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Name());
    // With 4000 used, 200 more do not fit: new storage is taken and filled from 0, while draws
    // already made keep the old. Takes at most kInstanceCapacity matrices at a time, which
    // DrawMesh sees to.
    if (_instancesUsed + _instances.size() > kInstanceCapacity) {
        glBufferData(GL_ARRAY_BUFFER, kInstanceCapacity * sizeof(ModelRows), nullptr, GL_STREAM_DRAW);
        _instancesUsed = 0;
    }
    const std::size_t offset = _instancesUsed * sizeof(ModelRows);
    glBufferSubData(GL_ARRAY_BUFFER, offset, std::span(_instances).size_bytes(), _instances.data());
    _instancesUsed += _instances.size();
    for (unsigned row = 0; row < kModelRows; ++row) {
        EnableVertexInput(kModelInput + row, 4, sizeof(ModelRows), offset + row * sizeof(Vector4));
    }
}

void DrawContext::SetClip(const Rect& clip, const Matrix4& toWorld) {
    const auto toPixel = [&](Vector2 local) {
        const Vector3 world = Math::TransformPoint(toWorld, {local, 0}) - _view.viewpoint.position;
        const Vector4 projected = _view.toClip * Vector4(world, 1);
        // From -1..1 to 0..1, held to the target, then to pixels: -0.5 across 800 pixels gives
        // 0.25 and so 200.
        const Vector2 pixel =
            glm::clamp(Vector2(projected) / projected.w * 0.5f + 0.5f, 0.0f, 1.0f) * Vector2(_targetSize);
        return glm::ivec2(Math::RoundToInt(pixel.x), Math::RoundToInt(pixel.y));
    };
    const glm::ivec2 first = toPixel(clip.Min());
    const glm::ivec2 second = toPixel(clip.Max());
    const glm::ivec2 low = glm::min(first, second);
    // An empty rectangle needs its own case: if its corners were the wrong way round, abs would
    // turn them into a real area.
    const glm::ivec2 size = clip.IsEmpty() ? glm::ivec2(0) : glm::abs(second - first);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

void DrawContext::Count(std::size_t indices) {
    ++statistics.drawCalls;
    // Takes the indices of all instances together: 36 indices drawn 10 times are 120 triangles in
    // one draw call.
    statistics.triangles += static_cast<int>(indices / 3);
}

}  // namespace Brantel
