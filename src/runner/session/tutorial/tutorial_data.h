#pragma once

#include <string>
#include <vector>

#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "runner/session/tutorial/tutorial_ids.h"

namespace Brantel::Vovezur {

class CameraConfig;
class TutorialArrow;
struct RunHint;

/// One tutorial set of a scene, as its system's data lists it.
struct TutorialSetData {
    /// The key of its completion.
    TutorialID ID = TutorialID::None;
    /// Which class plays it, and its key in the system.
    TutorialSet SetID = TutorialSet::FTUERunTutorial;
    bool ShowMainMenu = false;
    /// The main menu while the set is active.
    std::string MainMenuViewConfigId;
    bool ShowTutorialUI = false;
    /// The set's view in the run.
    std::string ViewConfigID;
    TutorialReviveType ReviveType = TutorialReviveType::Rewind;
    /// The track section placed for the set; empty for none.
    std::string TutorialSectionAssetID;
    /// In order. Only steps that the track or a step itself reaches belong here, or the set never ends.
    std::vector<TutorialSteps> Steps;
};

/// How a crash in a tutorial is undone: a short fake death, a sink, and a carry back to the last checkpoint.
struct TutorialRewindSetting {
    /// Of the carry back, in seconds.
    float RewindTime = 2;
    /// From the crash to the carry back, in seconds.
    float FakeReviveDelay = 1;
    /// The window of the sink, and its smoothing time, in seconds.
    float FakeFallTime = 0.2f;
    /// The height sunk to, in world units.
    float FallHeightTarget = 0.2f;
    /// The camera during the rewind; null keeps the present one.
    Shared<CameraConfig> RewindCameraConfig;
};

/// The sets of a scene's tutorial system.
class BaseTutorialSystemData : public Component {
    DESCRIBED(BaseTutorialSystemData);

public:
    std::vector<Vovezur::TutorialSetData> TutorialSetData;
};

/// The run's tutorial system also has its rewind, its guide arrow and the hint that nags for a board.
class MainTutorialSystemData : public BaseTutorialSystemData {
    DESCRIBED(MainTutorialSystemData);

public:
    TutorialRewindSetting RewindSetting;
    /// A template, made on first use below the camera's arrow root.
    Ref<TutorialArrow> ArrowPrefab;
    Shared<RunHint> HoverboardRunHint;
};

}  // namespace Brantel::Vovezur
