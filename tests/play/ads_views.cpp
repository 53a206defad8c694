// How check-views and open-view open the views of ads that need a state info.

#include "ads/screens/ads_info_popup.h"
#include "tests/play/view_sample.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

const ViewSample kAdsInfo(std::string(AdsInfoPopupStateInfo::ViewId), []() -> Shared<StateInfo> {
    return MakeShared<AdsInfoPopupStateInfo>(AdsInfoType::NoAds, nullptr, nullptr);
});

}  // namespace
}  // namespace Brantel::Testing
