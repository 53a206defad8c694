#pragma once

#include <string>

#include "ui/navigation/state_info.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel::Vovezur {

/// Which challenge a started or completed popup shows.
struct ChallengePopupStateInfo final : UIPopupBaseStateInfo {
    std::string ChallengeId;
    /// Where it was opened from; "ui_end_run_view" from the end of a run.
    std::string PreviousViewId;
};

}  // namespace Brantel::Vovezur
