// The pictures that load with a greyed copy beside them.

#include <nlohmann/json.hpp>

#include "core/assets/image_loaders.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// One entry a loader on an active object: whether its picture has come, whether the grey copy holds the same one,
/// and whether that copy shows (it is on screen and not tinted away).
const StateKey kGreyedPictures("greyedPictures", []() -> nlohmann::json {
    nlohmann::json pictures = nlohmann::json::array();
    for (const Ref<GreyedOutImageLoader>& loader : World::FindAll<GreyedOutImageLoader>()) {
        const Ref<Image>& picture = loader->Target();
        const Ref<Image>& grey = loader->GreyoutImage();
        const bool loaded = picture && picture->GetSprite();
        pictures.push_back(
            {{"loaded", loaded},
             {"greyedCopy", loaded && grey && grey->GetSprite() == picture->GetSprite()},
             {"greyedShows", grey && grey->GetObject().IsActiveInHierarchy() && grey->GetColor().a > 0}});
    }
    return pictures;
});

}  // namespace
}  // namespace Brantel::Testing
