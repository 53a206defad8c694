#pragma once

#include <string_view>

#include "app/start_backend.h"

namespace Brantel {
class Application;
}

namespace Brantel::Vovezur {

constexpr std::string_view kGameTitle = "Vovezur Skelvers";
constexpr std::string_view kBootScene = "bootstrap";

/// What the game can start before its window opens, while the graphics driver loads: the sign-in side's program. For
/// `ApplicationOptions::beforeWindow`.
void StartBeforeWindow();

/// Everything between a new application and the game's first frame. The game and the test driver both start here.
/// Throws if the scene cannot be loaded.
void StartGame(Application& application, std::string_view firstScene = kBootScene,
               SignInSide signIn = SignInSide::OwnProcess);
/// The part of that which needs no application.
void LaunchScene(std::string_view firstScene);

}  // namespace Brantel::Vovezur
