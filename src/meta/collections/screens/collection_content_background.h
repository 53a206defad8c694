#pragma once

#include <string>
#include <vector>

#include "meta/collections/screens/collection_visual_state.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
class Material;
class SceneObject;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ImageLoader;

/// A picture and its decorations by visual state; an item or collection still in progress is drawn in grey.
class CollectionContentBackground final : public Component {
public:
    void Init(std::string imageId, std::string fallbackId, CollectionVisualState state);
    void UpdateDisplay(CollectionVisualState state);
    const std::string& ImageId() const { return _imageID; }
    const Ref<Image>& Picture() const { return _image; }

private:
    DESCRIBED(CollectionContentBackground);

    Ref<SceneObject> _imageRoot;
    Ref<ImageLoader> _imageLoader;
    Shared<Material> _greyScaleMat;
    std::vector<CollectionStateVisualsPair> _visualsMap;
    Ref<Image> _image;
    std::string _imageID;
    std::string _fallbackID;
};

}  // namespace Brantel::Vovezur
