/*
 * Picks the class that plays a set by the data's SetID, and hands that class the whole data.
 */
#include "meta/photo_mode/photo_mode_tutorial.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "runner/modes/mode_tutorials.h"
#include "runner/session/tutorial/run_tutorial_set.h"

namespace Brantel::Vovezur {

Shared<BaseTutorialSet> TutorialSetFactory::CreateTutorialSet(const TutorialSetData& data) {
    switch (data.SetID) {
        case TutorialSet::FTUERunTutorial:
            return MakeShared<RunTutorialSet>(data);
        case TutorialSet::FTUERunTutorialForce:
            return MakeShared<RunTutorialForceSet>(data);
        case TutorialSet::MysteryHurdle:
            return MakeShared<MysteryHurdleTutorialSet>(data);
        case TutorialSet::PlantInvasionIntro:
            return MakeShared<PlantInvasionTutorialSet>(data);
        case TutorialSet::PhotoMode:
            return MakeShared<PhotoModeTutorialSet>(data);
        // A new set needs its own case above: without one it ends here, logged and null, so
        // callers must check the result before they start it.
        default:
            Diagnostics::Error("Tutorial set not found : " + EnumName(data.SetID));
            return nullptr;
    }
}

}  // namespace Brantel::Vovezur
