#include "meta/progress/top_run/screens/top_run_result.h"
#include "meta/progress/top_run/top_run_group.h"
#include "tests/play/view_sample.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// A gold week with nothing to pay, so that opening it in the checks gives the player nothing.
const ViewSample kGetResult(ViewConfigIds::UiGetResultView, []() -> Shared<StateInfo> {
    auto info = MakeShared<GetResultStateInfo>();
    info->Result = MakeShared<TopRunResult>();
    info->Result->Week = 3;
    info->Result->CountryID = "cz";
    info->Result->Score = 12480;
    info->Result->Rank = 4;
    info->Result->BracketId = "gold";
    return info;
});

}  // namespace
}  // namespace Brantel::Testing
