#pragma once

#include <string>
#include <utility>

#include "messaging/crosspromo/renderer_data.h"

namespace Brantel {
class Texture;
}  // namespace Brantel

namespace Brantel::CrossPromo {

namespace Loaders {
class ImageLoader;
}  // namespace Loaders

/// The media of an image creative.
using ImageData = RendererData<Loaders::ImageLoader>;

/// A web address or a file on the device; campaigns make these.
class ImageDataUrl final : public ImageData {
public:
    explicit ImageDataUrl(std::string url = {}) : Url(std::move(url)) {}

    std::string Url;

protected:
    void PrepareInternal(Loaders::ImageLoader& loader) override;
};

/// A picture already in memory.
class ImageDataTexture final : public ImageData {
public:
    explicit ImageDataTexture(Shared<Brantel::Texture> texture = nullptr);
    ~ImageDataTexture() override;

    Shared<Brantel::Texture> Texture;

protected:
    void PrepareInternal(Loaders::ImageLoader& loader) override;
};

/// A picture of the content catalogs, by its key.
class ImageDataAddressable final : public RendererDataAddressable<Loaders::ImageLoader, Texture> {
public:
    using RendererDataAddressable::RendererDataAddressable;

protected:
    void OnAddressablePrepared(Loaders::ImageLoader& loader, Shared<Brantel::Texture> texture) override;
};

}  // namespace Brantel::CrossPromo
