#pragma once

namespace Brantel::Vovezur {

/// Which set class a tutorial is played by.
enum class TutorialSet { FTUERunTutorial, FTUERunTutorialForce, MysteryHurdle, PlantInvasionIntro, PhotoMode };

/// What a crash does while a set is active.
enum class TutorialReviveType { None, Rewind };

enum class TutorialArrowDirection { Up, Down, Left, Right };

/// The key under which a tutorial's completion is saved.
enum class TutorialID { None = -1, FTUERun, MysteryHurdle, PlantInvasionIntro, PhotoMode };

/// Numbered by thousands for each tutorial. The numbers are saved.
enum class TutorialSteps {
    None = 0,
    RunTutorialStart = 1001,
    RunTutorialAllowHoverboard = 1002,
    RunTutorialComplete = 1003,
    RunTutorialForceJump = 1004,
    RunTutorialForceSlide = 1005,
    RunTutorialForceHoverboard = 1006,
    RunTutorialDodged = 1007,
    MysteryHurdleStart = 2001,
    MysteryHurdleCompleted = 2002,
    MysteryHurdleSpeed = 2003,
    PhotoModeCharacters = 3001,
    PhotoModeBackgrounds = 3002,
    PhotoModeTryAR = 3003,
    PlantInvasionStart = 4001,
    PlantInvasionCompleted = 4002,
};

}  // namespace Brantel::Vovezur
