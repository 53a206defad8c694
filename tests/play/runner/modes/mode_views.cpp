// How the view checks open the modes' own views.

#include "tests/play/view_sample.h"

namespace Brantel::Testing {
namespace {

// The doubler's offer needs the hurdle run of a challenge that can give it; without one it closes at once.
const ViewSample kHurdleDoubler("ui_mystery_hurdle_multiplier_popup_view", ViewSample::kOnlyInItsFlow);

}  // namespace
}  // namespace Brantel::Testing
