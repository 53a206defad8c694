#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/backend/gpu_resources.h"
#include "platform/render/shader.h"

namespace Brantel {

class Material;

/// A shader compiled for one set of keywords. It remembers its uniforms, and sends only those that changed.
class Program {
public:
    /// A shader that does not compile is logged, and its program draws nothing.
    Program(const Shader& shader, std::uint64_t keywords);

    bool IsUsable() const { return _usable; }

    /// Makes it current. `view` holds the camera's own properties, and `mainTexture` stands in for "_MainTex".
    void Use(const Matrix4& toClip, const PropertySet& view, const Material& material, const Texture* mainTexture);

private:
    struct Uniform {
        PropertyId id;
        int location;
        unsigned type;
        /// Only for a sampler.
        int textureUnit = 0;
        std::optional<Vector4> sent;
    };

    void Link(const Shader& shader, std::uint64_t keywords);
    void ListUniforms();
    static void Send(Uniform& uniform, Vector4 value);

    GlHandle _program{GlHandle::Kind::Program};
    bool _usable = false;
    std::vector<Uniform> _uniforms;
    /// Set from the main texture itself, as `Texture::RowsOnCard` says.
    std::optional<Uniform> _mainTextureRows;
    int _toClipLocation = -1;
    std::optional<Matrix4> _sentToClip;
};

}  // namespace Brantel
