#pragma once

#include <string>

namespace Brantel::Vovezur {

enum class Scene {
    AdsTestingScene = -101,
    DummyScene = -100,
    /// Opened at launch, and closed when the boot is over.
    Bootstrap = 0,
    /// Never unloaded.
    SharedScene = 1,
    TODO_TutorialRunner = 2,
    /// Both the menu and the run.
    MainRunner = 3,
    PhotoMode = 4,
    AppUpdate = 501,
    ConsentFlow = 502,
};

/// "MainRunner", for messages and the names of steps.
std::string SceneName(Scene scene);
/// "mainrunner", the key of its content.
std::string SceneKey(Scene scene);

}  // namespace Brantel::Vovezur
