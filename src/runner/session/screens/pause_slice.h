#pragma once

#include "ui/navigation/slice.h"

namespace Brantel::Vovezur {

class MissionStatusOverview;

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

    /// Its feedback holds the back button.
    Ref<MissionStatusOverview> _missionStatusOverview;
    bool _resumedOrQuit = false;
    bool _feedbackDone = true;
};

}  // namespace Brantel::Vovezur
