#pragma once

#include <optional>

#include "platform/render/texture.h"

namespace Brantel {

/// The GL context as far as drawing cares: whether there is one, and which.
namespace GlContext {

void Attach();
void Detach();
bool IsAttached();
/// Whether the CPU does the drawing, so that smoothing edges costs too much.
bool IsSoftware();

}  // namespace GlContext

/// Owns one GL object. It reads as empty once the context that made it is gone.
class GlHandle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GlHandle(Kind kind) : _kind(kind) {}
    ~GlHandle() { Reset(); }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;

    explicit operator bool() const;
    /// Creates the object if it is missing. Needs a context.
    unsigned Name();
    void Reset();

private:
    Kind _kind;
    unsigned _name = 0;
    int _context = 0;
};

/// Where the vertex stage finds each input.
enum VertexInput : unsigned {
    kPositionInput,
    kColorInput,
    kUvInput,
    kNormalInput,
    kExtraInput,
    kColor2Input,
    kModelInput
};
/// The model matrix takes one input for each of its first three rows.
inline constexpr unsigned kModelRows = 3;

/// Feeds an input of the bound vertex array from the bound buffer, with floats or with a `Color32`.
void EnableVertexInput(unsigned input, int floats, int stride, std::size_t offset);
void EnableColorInput(unsigned input, int stride, std::size_t offset);

struct GpuTexture {
    GlHandle texture{GlHandle::Kind::Texture};
    std::optional<std::pair<TextureFilter, TextureWrap>> sampling;
    /// The smaller levels were made from the pixels in memory and are up to date, so the card need not make them.
    bool levelsUploaded = false;
    /// The shown frame that last drew it.
    std::uint32_t lastDrawnFrame = 0;

    /// Sets filter and wrap of the bound texture, if they differ from the last ones.
    void ApplySampling(TextureFilter filter, TextureWrap wrap);
};

struct GpuMesh {
    GlHandle vertexArray{GlHandle::Kind::VertexArray};
    GlHandle vertices{GlHandle::Kind::Buffer};
    GlHandle indices{GlHandle::Kind::Buffer};
};

struct GpuTarget {
    /// Holds the texture. It is drawn into directly unless there is a multisampled one.
    GlHandle framebuffer{GlHandle::Kind::Framebuffer};
    GlHandle depth{GlHandle::Kind::Renderbuffer};
    GlHandle multisampled{GlHandle::Kind::Framebuffer};
    GlHandle multisampledColor{GlHandle::Kind::Renderbuffer};

    unsigned DrawFramebuffer() { return multisampled ? multisampled.Name() : framebuffer.Name(); }
};

}  // namespace Brantel
