#include "meta/progress/missions/screens/mission_status_overview.h"
#include "tests/play/view_sample.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/info_popup_state_info.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

const ViewSample kMissionsInfo(ViewConfigIds::UiMissionInfoPopupView,
                               []() -> Shared<StateInfo> { return MissionStatusOverview::GetStateInfo(); });
/// The end of a run opens it when a set waits to be claimed.
const ViewSample kMissionsOverlay(ViewConfigIds::UiMissionsOverlayView, ViewSample::kOnlyInItsFlow);

}  // namespace
}  // namespace Brantel::Testing
