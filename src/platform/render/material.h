#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/base/shared.h"
#include "platform/render/shader.h"
#include "platform/render/shader_property.h"

namespace Brantel {

/// A shader with its properties, keywords and draw state. A loaded material is shared by all that use it.
class Material : public Asset, public PropertySet {
public:
    explicit Material(const Shader& shader);
    /// Throws for an unknown shader.
    explicit Material(std::string_view shaderName = "toy");

    /// An independent copy of the same name, which counts as made at run time.
    Shared<Material> Clone() const;
    /// Takes over everything but the name.
    void CopyPropertiesFrom(const Material& other);

    const Shader& UsedShader() const { return *_shader; }

    /// The property "_Color".
    Color MainColor() const;
    void SetMainColor(Color color);
    /// The property "_MainTex".
    Shared<Texture> MainTexture() const;
    void SetMainTexture(Shared<Texture> texture);
    Vector2 MainTextureOffset() const;
    void SetMainTextureOffset(Vector2 offset);

    Vector2 TextureOffset(PropertyId texture) const;
    void SetTextureOffset(PropertyId texture, Vector2 offset);
    Vector2 TextureScale(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, Vector2 scale);

    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(std::string_view keyword) const;
    /// One bit for each enabled keyword.
    std::uint64_t KeywordMask() const { return _keywords; }

    /// Follows the blend mode until it is set.
    int Queue() const;
    void SetQueue(int queue) { _queue = queue; }
    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend) { _blend = blend; }
    CullMode Cull() const { return _cull; }
    void SetCull(CullMode cull) { _cull = cull; }

    /// The property "_ZWrite" where it is set; else only solid materials write depth.
    bool WritesDepth() const;
    /// The property "_ZTest" (0 or 1) where it is set; else as the shader says.
    bool TestsDepth() const;

private:
    bool IsSolid() const { return _blend == BlendMode::Opaque || _blend == BlendMode::DepthOnly; }
    Vector4 ScaleAndOffset(PropertyId texture) const;

    const Shader* _shader;
    std::uint64_t _keywords = 0;
    std::optional<int> _queue;
    BlendMode _blend;
    CullMode _cull;
};

}  // namespace Brantel
