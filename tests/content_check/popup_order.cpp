// The automatic popups are offered in the order of their lists. Each feature adds its own to the section "popups", and
// the section's files are merged in the order of their paths, so moving or renaming one of them can reorder the
// popups without any other sign. This is the order that the game means; change it here when that is the intent.

#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "platform/assets/content_node.h"
#include "platform/assets/packaged_files.h"
#include "platform/base/diagnostics.h"
#include "tests/content_check/content_rule.h"

namespace Brantel::Testing {
namespace {

struct PopupList {
    const char* name;
    std::vector<std::string> types;
};

const PopupList kPopupOrder[] = {
    {"preInterstitialPopups",
     {"External_Request_Collections", "DeferredPayment", "AppUpdate", "External_Request_TryPhotoMode",
      "DataDeletionRequest"}},
    {"postInterstitialPopups",
     {"Rewarded_OfflineEarnings", "Rewarded_SurpriseGift", "Rewarded_TimedRiches", "ChallengeStarted", "SeasonOver",
      "SeasonStarted", "RateUs", "CrossPromotion", "TryPhotoMode", "Promotions"}},
    {"endRunPopups", {"CrossPromotion"}},
};

void CheckPopupOrder(const LoadedContent&) {
    const ContentNode popups = ContentNode::Parse(PackagedFiles().Read("daraver/gamedata/popups.json"), "popups");
    for (const PopupList& list : kPopupOrder) {
        std::vector<std::string> types;
        if (const ContentNode* entries = popups.Find(list.name)) {
            for (const ContentNode& entry : entries->Items())
                types.push_back(entry.At("type").AsText());
        }
        if (types != list.types) {
            Diagnostics::Error(fmt::format("game data: popups.{} are in the order [{}], not [{}]", list.name,
                                           fmt::join(types, ", "), fmt::join(list.types, ", ")));
        }
    }
}

const ContentRule kPopupOrderRule("popup order", &CheckPopupOrder);

}  // namespace
}  // namespace Brantel::Testing
