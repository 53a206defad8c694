#include <vector>

#include "platform/assets/asset_loader.h"
#include "platform/assets/catalog.h"
#include "platform/assets/files.h"
#include "platform/render/sprite.h"

namespace Brantel {

namespace {

/// Gives transparent pixels the colour of visible ones nearby, or filtering would draw a dark fringe around the
/// picture.
void BleedColors(Bitmap& bitmap) {
    std::vector<Color32>& pixels = bitmap.pixels;
    const std::size_t width = bitmap.width;
    std::vector<int> distances(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        distances[i] = pixels[i].a == 0 ? bitmap.width + bitmap.height : 0;
    }
    const auto spread = [&](std::size_t from, std::size_t to) {
        if (distances[from] + 1 >= distances[to]) return;
        distances[to] = distances[from] + 1;
        pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
    };

    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (distances[i] == 0) continue;
        if (i % width > 0) spread(i - 1, i);
        if (i >= width) spread(i - width, i);
    }
    for (std::size_t i = pixels.size(); i-- > 0;) {
        if (distances[i] == 0) continue;
        if (i % width + 1 < width) spread(i + 1, i);
        if (i + width < pixels.size()) spread(i + width, i);
    }
}

Vector4 ReadBorder(const ContentNode& details) {
    const ContentNode* border = details.IsMap() ? details.Find("border") : nullptr;
    if (!border) return {};
    const std::vector<float> sides = border->AsFloats(4);
    return {sides[0], sides[1], sides[2], sides[3]};
}

Bitmap DecodeBled(std::string_view bytes) {
    Bitmap bitmap = Bitmap::Decode(bytes);
    BleedColors(bitmap);
    return bitmap;
}

/// The texture is a sub-asset, so the same key loads as either type.
Shared<Asset> LoadSprite(const CatalogEntry& entry) {
    auto texture = MakeShared<Texture>(DecodeBled(entry.ReadBytes()));
    texture->SetFilter(TextureFilter::Mipmapped);

    auto sprite = MakeShared<Sprite>(texture, ReadBorder(entry.Details));
    sprite->AddSubAsset(entry.Key, texture);
    // The only reading of its pixels, done now so that the texture need not keep them once the card has them: the
    // file gives them again for a new context.
    sprite->IsOpaqueInside();
    texture->KeepPixelsOnCard(
        [file = entry.File, inlined = entry.Bytes] { return DecodeBled(inlined ? *inlined : Files::Read(file)); });
    return sprite;
}

const AssetLoader kSpriteLoader("sprite", &LoadSprite);

}  // namespace

}  // namespace Brantel
