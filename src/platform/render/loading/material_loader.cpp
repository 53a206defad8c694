/*
 * Reads materials from JSON, both for catalog entries of the kind "material" and for materials
 * given as a node within other content. Both ways end in `ReadMaterial`, which first lays down a
 * base, from another material or a shader, and then puts the node's own settings on top.
 * `ModelReader` also calls it, to apply a glTF material's extras to one that is already filled.
 */
#include "platform/render/loading/material_loader.h"

#include "platform/assets/asset_loader.h"
#include "platform/assets/catalog.h"
#include "platform/assets/content_reader.h"
#include "platform/base/describe.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace Brantel {

namespace {

// Reports a missing asset at the node that names it, so callers use the result without a null
// check.
template <class T>
Shared<T> RequireAsset(const ContentNode& key, std::string_view what) {
    Shared<T> asset = Assets::Find<T>(key.AsText());
    if (!asset) key.Fail(fmt::format("there is no {} '{}'", what, key.AsText()));
    return asset;
}

// Takes a single number or a list, and leaves the rest at zero: 0.5 gives (0.5, 0, 0, 0) and [2,
// 3] gives (2, 3, 0, 0).
Vector4 ReadVector(const ContentNode& node) {
    const std::span<const ContentNode> numbers = node.OneOrMany();
    if (numbers.size() > 4) node.Fail("a property holds at most four numbers");
    Vector4 vector(0);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        vector[static_cast<int>(i)] = numbers[i].AsFloat();
    }
    return vector;
}

// The form of the value decides its type: text that starts with '#' is a colour, other text is the
// key of a texture, and anything else is read as numbers.
void ReadProperty(const ContentNode& property, Material& material) {
    const PropertyId id(property.Key());
    if (!property.IsText()) {
        material.SetVector(id, ReadVector(property));
    } else if (property.AsText().starts_with('#')) {
        material.SetColor(id, ContentReader().Read<Color>(property));
    } else {
        Shared<Texture> texture = RequireAsset<Texture>(property, "texture");
        texture->SetWrap(TextureWrap::Repeat);
        material.SetTexture(id, std::move(texture));
    }
}

void ReadBase(const ContentNode& node, Material& material) {
    const ContentNode* base = node.Find("extends");
    const ContentNode* shaderName = node.Find("shader");
    if (base && shaderName) shaderName->Fail("a material that extends another keeps that one's shader");
    if (base) material.CopyPropertiesFrom(*RequireAsset<Material>(*base, "material"));
    // With neither key the material keeps the shader and settings it came with, which lets extras
    // refine a material that is already set up.
    if (!shaderName) return;

    const Shader* shader = Shader::Find(shaderName->AsText());
    if (!shader) shaderName->Fail(fmt::format("there is no shader '{}'", shaderName->AsText()));
    // The temporary material carries the shader's defaults, keywords, blend and cull, so these
    // replace what was set before.
    material.CopyPropertiesFrom(Material(*shader));
}

Shared<Asset> LoadMaterial(const CatalogEntry& entry) {
    auto material = MakeShared<Material>();
    ReadMaterial(entry.ReadJson(), *material);
    return material;
}

bool ReadMaterialInPlace(const ContentNode& node, void* material, ContentReader& /*reader*/) {
    // The cast relies on the form being registered for `Material` below.
    ReadMaterial(node, *static_cast<Material*>(material));
    return true;
}

const AssetLoader kMaterialLoader("material", &LoadMaterial);
const ContentForm kMaterialForm(TypeOf<Material>(), &ReadMaterialInPlace);

}  // namespace

void ReadMaterial(const ContentNode& node, Material& material) {
    // A new key has to be added here as well as read below.
    node.AllowOnly({"extends", "shader", "blend", "cull", "queue", "keywords", "properties"});
    // Comes first because copying a base overwrites the queue, blend, cull, keywords and
    // properties together.
    ReadBase(node, material);

    ContentReader reader;
    if (const ContentNode* blend = node.Find("blend")) material.SetBlend(reader.Read<BlendMode>(*blend));
    if (const ContentNode* cull = node.Find("cull")) material.SetCull(reader.Read<CullMode>(*cull));
    if (const ContentNode* queue = node.Find("queue")) material.SetQueue(queue->AsInt());
    if (const ContentNode* keywords = node.Find("keywords")) {
        for (const ContentNode& keyword : keywords->OneOrMany()) {
            // Adds to the keywords of the base. Nothing here switches an inherited one off.
            material.EnableKeyword(keyword.AsText());
        }
    }
    if (const ContentNode* properties = node.Find("properties")) {
        for (const ContentNode& property : properties->Members()) {
            ReadProperty(property, material);
        }
    }
}

}  // namespace Brantel
