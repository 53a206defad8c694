/*
 * Registers the loader for catalog entries of the kind "target", which makes a render texture from
 * JSON with a required width and height and a sample count that defaults to 1.
 */
#include "platform/assets/asset_loader.h"
#include "platform/assets/catalog.h"
#include "platform/render/render_texture.h"

namespace Brantel {

namespace {

Shared<Asset> LoadRenderTexture(const CatalogEntry& entry) {
    const ContentNode node = entry.ReadJson();
    node.AllowOnly({"width", "height", "samples"});
    const ContentNode* samples = node.Find("samples");
    return MakeShared<RenderTexture>(node.At("width").AsInt(), node.At("height").AsInt(),
                                     samples ? samples->AsInt() : 1);
}

const AssetLoader kRenderTextureLoader("target", &LoadRenderTexture);

}  // namespace

}  // namespace Brantel
