/*
 * Holds what a draw needs besides geometry: a shader, keywords, blend and cull modes, a queue, and
 * the properties inherited from `PropertySet`. A new material takes its starting values from the
 * shader. Queue and depth behaviour are worked out when asked for, so an explicit setting wins and
 * otherwise they follow the material's or shader's present state.
 */
#include "platform/render/material.h"

#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/render/backend/keywords.h"

namespace Brantel {

DESCRIBE(Material) {}
DESCRIBE_ENUM(BlendMode, Opaque, Alpha, Premultiplied, Additive, Multiply, DepthOnly);
DESCRIBE_ENUM(CullMode, None, Front, Back);

namespace {

const PropertyId kColor("_Color");
const PropertyId kMainTexture("_MainTex");
const PropertyId kDepthWrite("_ZWrite");
const PropertyId kDepthTest("_ZTest");

const Shader& RequireShader(std::string_view name) {
    const Shader* shader = Shader::Find(name);
    if (!shader) throw ArgumentException(fmt::format("There is no shader '{}'.", name));
    return *shader;
}

}  // namespace

// Keeps a pointer to the shader and hands on one to its defaults, so the shader has to outlive the
// material.
Material::Material(const Shader& shader) : _shader(&shader), _blend(shader.blend), _cull(shader.cull) {
    SetDefaults(&shader.defaults);
    for (const std::string& keyword : shader.keywords) {
        EnableKeyword(keyword);
    }
}

Material::Material(std::string_view shaderName) : Material(RequireShader(shaderName)) {}

Shared<Material> Material::Clone() const {
    auto copy = MakeShared<Material>(*_shader);
    copy->CopyPropertiesFrom(*this);
    // The name is set apart, since `CopyPropertiesFrom` does not carry it over.
    copy->SetName(Name());
    return copy;
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Assigns the inherited properties as a whole, so those set here before do not survive beside
    // the copied ones.
    PropertySet::operator=(other);
    _shader = other._shader;
    _keywords = other._keywords;
    _queue = other._queue;
    _blend = other._blend;
    _cull = other._cull;
}

Color Material::MainColor() const {
    return GetColor(kColor);
}

void Material::SetMainColor(Color color) {
    SetColor(kColor, color);
}

Shared<Texture> Material::MainTexture() const {
    return GetTexture(kMainTexture);
}

void Material::SetMainTexture(Shared<Texture> texture) {
    SetTexture(kMainTexture, std::move(texture));
}

Vector2 Material::MainTextureOffset() const {
    return TextureOffset(kMainTexture);
}

void Material::SetMainTextureOffset(Vector2 offset) {
    SetTextureOffset(kMainTexture, offset);
}

Vector2 Material::TextureOffset(PropertyId texture) const {
    const Vector4 scaleAndOffset = ScaleAndOffset(texture);
    return {scaleAndOffset.z, scaleAndOffset.w};
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
    // Scale and offset share one vector, scale in x and y and offset in z and w, so setting one
    // has to write the other back. With a scale of (2, 2), an offset of (0.5, 0) is stored as (2,
    // 2, 0.5, 0).
    SetVector(texture.ScaleAndOffset(), {TextureScale(texture), offset});
}

Vector2 Material::TextureScale(PropertyId texture) const {
    return ScaleAndOffset(texture);
}

void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
    SetVector(texture.ScaleAndOffset(), {scale, TextureOffset(texture)});
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    const std::uint64_t bit = Keywords::Bit(keyword);
    // Keywords are bits of one 64-bit mask. Setting or clearing one leaves the others as they are.
    _keywords = enabled ? _keywords | bit : _keywords & ~bit;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return (_keywords & Keywords::Bit(keyword)) != 0;
}

int Material::Queue() const {
    // Without an explicit queue the answer is not stored, so it changes along with `IsSolid`.
    return _queue.value_or(IsSolid() ? RenderQueue::kOpaque : RenderQueue::kTransparent);
}

bool Material::WritesDepth() const {
    const Entry* entry = Find(kDepthWrite);
    // A `_ZWrite` property overrides the rule that solid materials write depth; any x other than
    // zero means yes.
    return entry ? entry->value.x != 0 : IsSolid();
}

bool Material::TestsDepth() const {
    const Entry* entry = Find(kDepthTest);
    // Unlike writing, testing falls back to the shader's own flag, whether or not the material is
    // solid.
    return entry ? entry->value.x != 0 : _shader->depthTest;
}

Vector4 Material::ScaleAndOffset(PropertyId texture) const {
    const Entry* entry = Find(texture.ScaleAndOffset());
    // A texture with nothing set has a scale of 1 and no offset.
    return entry ? entry->value : Vector4(1, 1, 0, 0);
}

}  // namespace Brantel
