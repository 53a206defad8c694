#pragma once

#include "core/assets/asset_loaders.h"
#include "platform/base/color.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/transform.h"

namespace Brantel {
class Graphic;
class Image;
class RawImage;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// What the picture loaders share: while a picture loads, the target has another tint and a spinner turns. After a
/// failure it shows the default, or without one keeps that tint. With no target named, it is the one on this object.
template <class Picture, class Target>
class PictureLoader : public AbstractAssetLoaderBehavior<Picture> {
public:
    using AbstractAssetLoaderBehavior<Picture>::Request;
    void Request(std::string id, Shared<Picture> defaultImage);

protected:
    void OnAwake() override;
    void OnRequestStarted() override;
    void OnRequestStopped() override;
    void OnRequestSuccess(Shared<Picture> picture) override;
    void OnRequestError() override;
    /// Notes the target's own tint, unless it has been noted.
    virtual void GetOriginalColor();
    void Show(Shared<Picture> picture);

    Ref<Image> _spinner;
    Ref<Target> _image;
    Color _originalColor = Color::Clear();
    Color _loadingColor = Color::White().WithAlpha(0);
    Shared<Picture> _defaultImage;

private:
    void OnUpdate() override;
    void SetSpinning(bool active);

    bool _active = false;
    Ref<Transform> _spinnerTransform;
    float _rotation = 0;
};

extern template class PictureLoader<Sprite, Image>;
extern template class PictureLoader<Texture, RawImage>;

/// Loads a sprite into an image.
class ImageLoader : public PictureLoader<Sprite, Image> {
public:
    /// Goes back to the default sprite.
    void Clear();
    /// Drops any request and shows that sprite, which becomes the default: for a place that has no picture to load.
    void ShowDefault(Shared<Sprite> defaultImage);

private:
    DESCRIBED(ImageLoader);
};

/// Also gives the sprite to a second, greyed-out image.
class GreyedOutImageLoader final : public ImageLoader {
public:
    const Ref<Image>& Target() const { return _image; }
    const Ref<Image>& GreyoutImage() const { return _greyoutImage; }

private:
    DESCRIBED(GreyedOutImageLoader);

    void GetOriginalColor() override;
    void OnRequestStarted() override;
    void OnRequestStopped() override;
    void OnRequestSuccess(Shared<Sprite> sprite) override;
    void OnRequestError() override;

    Ref<Image> _greyoutImage;
    Color _originalGreyoutColor = Color::Clear();
};

/// Loads a texture, by id or from an address, into a raw image.
class TextureLoader final : public PictureLoader<Texture, RawImage> {
private:
    DESCRIBED(TextureLoader);
};

}  // namespace Brantel::Vovezur
