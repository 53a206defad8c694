#pragma once

#include "ui/navigation/slice.h"

namespace Brantel::Vovezur {

/// The pause screen of a run. It only reports the player's choice on the bus; the runner's pause states do the
/// pausing and the countdown.
class PauseSlice final : public Slice {
public:
    static constexpr auto LeavingContentKey = "ui.shortTexts.runProgressLost";

    void HandleOnResumeButtonClicked();
    void HandleOnQuitButtonClicked();
    bool TryCustomBackButtonHandling() override;
    void UpdateContext() override;
    void PrepareHide() override;

protected:
    void OnPrepare() override;

private:
    DESCRIBED(PauseSlice);

    void UpdateMissionOverview();

    // TODO(MissionStatusOverviewPanel): _missionStatusOverview; its feedback started and done events set
    // _feedbackDone, and PrepareHide runs its hide step.
    bool _resumedOrQuit = false;
    bool _feedbackDone = true;
};

}  // namespace Brantel::Vovezur
