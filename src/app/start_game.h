#pragma once

#include <string_view>

#include "app/start_backend.h"

namespace Brantel {
class Application;
}

namespace Brantel::Vovezur {

constexpr std::string_view kGameTitle = "Vovezur Skelvers";
constexpr std::string_view kBootScene = "bootstrap";

/// What the game can do before its window opens, while the graphics driver loads: the sign-in side's program spawned,
/// the types' names and the catalog read, and the backend started, which `StartGame` then leaves as it is. For
/// `ApplicationOptions::beforeWindow`, which keeps the backend's hold.
Hold StartBeforeWindow();

/// Everything between a new application and the game's first frame: the backend, unless it started before the window,
/// and the first scene. The game and the test driver both start here. Throws if the scene cannot be loaded.
void StartGame(Application& application, std::string_view firstScene = kBootScene,
               SignInSide signIn = SignInSide::OwnProcess);
/// The part of that which needs no application.
void LaunchScene(std::string_view firstScene);

}  // namespace Brantel::Vovezur
