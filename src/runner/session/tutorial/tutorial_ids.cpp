/*
 * Lists the names of the tutorial enums for the describe system, matching the declarations in the
 * header.
 */
#include "runner/session/tutorial/tutorial_ids.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(TutorialSet, FTUERunTutorial, FTUERunTutorialForce, MysteryHurdle, PlantInvasionIntro, PhotoMode);
DESCRIBE_ENUM(TutorialReviveType, None, Rewind);
DESCRIBE_ENUM(TutorialArrowDirection, Up, Down, Left, Right);
DESCRIBE_ENUM(TutorialID, None, FTUERun, MysteryHurdle, PlantInvasionIntro, PhotoMode);
// The list repeats the header's enumerators by hand, so a step added there has to be added here as
// well.
DESCRIBE_ENUM(TutorialSteps, None, RunTutorialStart, RunTutorialAllowHoverboard, RunTutorialComplete,
              RunTutorialForceJump, RunTutorialForceSlide, RunTutorialForceHoverboard, RunTutorialDodged,
              MysteryHurdleStart, MysteryHurdleCompleted, MysteryHurdleSpeed, PhotoModeCharacters, PhotoModeBackgrounds,
              PhotoModeTryAR, PlantInvasionStart, PlantInvasionCompleted);

}  // namespace Brantel::Vovezur
