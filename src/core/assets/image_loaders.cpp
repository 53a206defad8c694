/*
 * Puts loaded sprites and textures on their targets, with a tint and a spinner while they load.
 * The loader's events drive the steps: a start notes the target's own tint before changing it, and
 * a success, a failure or a stop ends the spinner. `GreyedOutImageLoader` runs each base step
 * first, then treats its second image.
 */
#include "core/assets/image_loaders.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kSpinnerDegreesPerSecond = -100;

void SetPicture(Image& image, Shared<Sprite> sprite) {
    image.SetSprite(std::move(sprite));
}

void SetPicture(RawImage& image, Shared<Texture> texture) {
    image.SetTexture(std::move(texture));
}

}  // namespace

DESCRIBE(ImageLoader) {
    FIELD(_spinner, OptionalReference());
    FIELD(_image, OptionalReference());
    FIELD(_originalColor);
    FIELD(_loadingColor);
    FIELD(_defaultImage);
}

DESCRIBE(GreyedOutImageLoader) {
    FIELD(_greyoutImage);
    FIELD(_originalGreyoutColor);
}

DESCRIBE(TextureLoader) {
    FIELD(_spinner, OptionalReference());
    FIELD(_image, OptionalReference());
    FIELD(_originalColor);
    FIELD(_loadingColor);
    FIELD(_defaultImage);
}

// The default is replaced even if the id is the one already asked for, in which case nothing loads
// anew.
template <class Picture, class Target>
void PictureLoader<Picture, Target>::Request(std::string id, Shared<Picture> defaultImage) {
    _defaultImage = std::move(defaultImage);
    Request(std::move(id));
}

template <class Picture, class Target>
void PictureLoader<Picture, Target>::OnAwake() {
    if (_spinner) _spinnerTransform = &_spinner->GetTransform();
    GetOriginalColor();
}

// `Color::Clear()` stands for a tint not noted yet. This must run before the tint is changed, or
// the loading tint would be taken for the target's own.
template <class Picture, class Target>
void PictureLoader<Picture, Target>::GetOriginalColor() {
    if (!_image) _image = this->template GetComponent<Target>();
    if (_originalColor == Color::Clear()) _originalColor = _image->GetColor();
}

template <class Picture, class Target>
void PictureLoader<Picture, Target>::Show(Shared<Picture> picture) {
    // The loading tint has zero alpha by default, so the picture would stay invisible without
    // this.
    _image->SetColor(_originalColor);
    SetPicture(*_image, std::move(picture));
}

template <class Picture, class Target>
void PictureLoader<Picture, Target>::OnRequestStarted() {
    GetOriginalColor();
    SetSpinning(true);
    _image->SetColor(_loadingColor);
}

template <class Picture, class Target>
void PictureLoader<Picture, Target>::OnRequestStopped() {
    if (_image) _image->SetColor(_originalColor);
    SetSpinning(false);
}

template <class Picture, class Target>
void PictureLoader<Picture, Target>::OnRequestSuccess(Shared<Picture> picture) {
    Show(std::move(picture));
    SetSpinning(false);
}

template <class Picture, class Target>
void PictureLoader<Picture, Target>::OnRequestError() {
    if (_defaultImage) Show(_defaultImage);
    SetSpinning(false);
}

template <class Picture, class Target>
void PictureLoader<Picture, Target>::OnUpdate() {
    if (!_active || !_spinnerTransform) return;
    // A frame of 0.1 seconds adds -10 degrees. The angle is kept between loads, so the spinner
    // goes on from where it stopped.
    _rotation += FrameTime::UnscaledDelta() * kSpinnerDegreesPerSecond;
    _spinnerTransform->SetLocalEulerAngles({0, 0, _rotation});
}

template <class Picture, class Target>
void PictureLoader<Picture, Target>::SetSpinning(bool active) {
    _active = active;
    if (_spinner) _spinner->SetEnabled(active);
}

// The header declares these two `extern`, so their code must be made here; another pair needs its
// own line and a `SetPicture` overload.
template class PictureLoader<Sprite, Image>;
template class PictureLoader<Texture, RawImage>;

void ImageLoader::Clear() {
    // It may be called before the object was ever switched on.
    GetOriginalColor();
    Show(_defaultImage);
    // Also forgets the id, so the same picture can be asked for again.
    Clean();
}

void ImageLoader::ShowDefault(Shared<Sprite> defaultImage) {
    _defaultImage = std::move(defaultImage);
    Clear();
}

void GreyedOutImageLoader::GetOriginalColor() {
    ImageLoader::GetOriginalColor();
    if (_originalGreyoutColor == Color::Clear()) _originalGreyoutColor = _greyoutImage->GetColor();
}

void GreyedOutImageLoader::OnRequestStarted() {
    ImageLoader::OnRequestStarted();
    _greyoutImage->SetColor(_loadingColor);
}

void GreyedOutImageLoader::OnRequestStopped() {
    ImageLoader::OnRequestStopped();
    _greyoutImage->SetColor(Color::Clear());
}

void GreyedOutImageLoader::OnRequestSuccess(Shared<Sprite> sprite) {
    ImageLoader::OnRequestSuccess(sprite);
    _greyoutImage->SetColor(_originalGreyoutColor);
    _greyoutImage->SetSprite(std::move(sprite));
}

void GreyedOutImageLoader::OnRequestError() {
    ImageLoader::OnRequestError();
    // The default goes to the main image alone; the second is hidden so that it does not keep an
    // older sprite in view.
    _greyoutImage->SetColor(Color::Clear());
}

}  // namespace Brantel::Vovezur
