/*
 * Derives the names and content keys of scenes from the enumerators themselves.
 */
#include "app/scenes/scene.h"

#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(Scene, AdsTestingScene, DummyScene, Bootstrap, SharedScene, TODO_TutorialRunner, MainRunner, PhotoMode,
              AppUpdate, ConsentFlow);

std::string SceneName(Scene scene) {
    return std::string(EnumName(scene));
}

// `Scene::PhotoMode` gives "photomode", so renaming an enumerator also changes its key.
std::string SceneKey(Scene scene) {
    return Strings::ToLower(SceneName(scene));
}

}  // namespace Brantel::Vovezur
