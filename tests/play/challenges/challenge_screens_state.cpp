// The challenge tab as the player sees it, and how check-views opens the popup that holds it.

#include <nlohmann/json.hpp>

#include "meta/challenges/challenge_info.h"
#include "meta/challenges/claimable/claimable_entries.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_player_widget.h"
#include "meta/challenges/screens/tab/challenge_popup_slice.h"
#include "meta/challenges/screens/tab/challenge_tab.h"
#include "meta/challenges/screens/tiers/challenge_tier_widgets.h"
#include "meta/challenges/screens/tiers/elite_challenge_widgets.h"
#include "meta/challenges/screens/travel/challenge_travel_widgets.h"
#include "meta/challenges/screens/widget/challenge_widget.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "tests/play/driver.h"
#include "tests/play/interface_commands.h"
#include "tests/play/registry.h"
#include "tests/play/view_sample.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/state_info.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using Json = nlohmann::json;

const ViewSample kGenericChallenge("ui_generic_challenge_popup_view", []() -> Shared<StateInfo> {
    auto info = MakeShared<ChallengeStateInfo>();
    info->ChallengeID = "dailyChallenge";
    info->RelatedChallengeKind = ChallengeKind::Meter;
    info->accessEnabled = true;
    return info;
});

Ref<ChallengeTab> OpenTab() {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    const Ref<ChallengePopupSlice> slice =
        navigation ? navigation->GetSliceManager().TryGetTopMostSliceAs<ChallengePopupSlice>() : nullptr;
    return slice ? slice->GetObject().GetComponentInChildren<ChallengeTab>() : nullptr;
}

std::string AreaName(ChallengeTab::BottomArea area) {
    using enum ChallengeTab::BottomArea;
    switch (area) {
        case NoChallenge:
            return "NoChallenge";
        case NotEnoughMultiplier:
            return "NotEnoughMultiplier";
        case EliteOver:
            return "EliteOver";
        case ClaimAll:
            return "ClaimAll";
        case Challenge:
            return "Challenge";
        case None:
            break;
    }
    return "None";
}

std::string AccessName(AccessState state) {
    static constexpr const char* kNames[] = {"None",
                                             "FreeAccess",
                                             "PurchaseAccessAvailable",
                                             "PurchaseAccessNotAvailable",
                                             "TravelStarted",
                                             "Disabled",
                                             "NotAvailable",
                                             "Gated"};
    const auto index = static_cast<size_t>(state);
    return index < std::size(kNames) ? kNames[index] : "None";
}

/// `challengeScreen.challenge`, `.area` (Challenge, ClaimAll, NotEnoughMultiplier, NoChallenge, EliteOver), `.travel`
/// (the start button's access state), `.tiers` (lowest first: `requirement`, `claimable`, `claimed`), `.rivals` (the
/// markers of other players), `.me` (the tier index of the player's marker), `.coinMeter` and `.elite` (the elite
/// part's header), `.eventMultiplier` (the text of the card's event-item multiplier badge, null while it is hidden).
/// Null while the challenge popup is not on top.
const StateKey kChallengeScreen("challengeScreen", []() -> Json {
    const Ref<ChallengeTab> tab = OpenTab();
    if (!tab) return nullptr;
    const Shared<ChallengeInstanceData>& instance = tab->Instance();
    Json tiers = Json::array();
    int rivals = 0;
    int me = -1;
    const Ref<ChallengeWidget> card = tab->GetObject().GetComponentInChildren<ChallengeWidget>();
    if (card && card->GetObject().IsActiveInHierarchy()) {
        const auto& widgets = card->TierWidgets();
        for (size_t i = 0; i < widgets.size(); ++i) {
            const Ref<DailyChallengeTierWidget>& widget = widgets[i];
            if (!widget) continue;
            tiers.push_back({{"requirement", widget->Entry() ? widget->Entry()->Requirement : 0.0f},
                             {"claimable", widget->Claimable()},
                             {"claimed", widget->Entry() && widget->Entry()->Claimed}});
            for (const Ref<ChallengePlayerWidget>& marker :
                 widget->GetObject().GetComponentsInChildren<ChallengePlayerWidget>()) {
                if (!marker->Player()) continue;
                if (marker->Player()->IsMe) {
                    me = static_cast<int>(i);
                } else {
                    ++rivals;
                }
            }
        }
    }
    const Ref<ChallengeTravelWidget> travel = tab->GetObject().GetComponentInChildren<ChallengeTravelWidget>();
    const Ref<SceneObject> coinMeter = tab->GetObject().FindDescendant("coinMeter");
    const Ref<EliteChallengeHeaderWidget> elite = tab->GetObject().GetComponentInChildren<EliteChallengeHeaderWidget>();
    Json eventMultiplier = nullptr;
    if (const Ref<SceneObject> badge = card ? card->GetObject().FindDescendant("eventMultiplier") : nullptr;
        badge && badge->IsActiveInHierarchy()) {
        if (const Ref<TextLabel> label = badge->GetComponentInChildren<TextLabel>()) eventMultiplier = label->Text();
    }
    return {{"challenge", instance ? instance->ChallengeID : std::string()},
            {"area", AreaName(tab->ShownArea())},
            {"travel", travel ? AccessName(travel->State()) : std::string()},
            {"tiers", tiers},
            {"rivals", rivals},
            {"me", me},
            {"coinMeter", coinMeter && coinMeter->IsActiveInHierarchy()},
            {"elite", elite && elite->GetObject().IsActiveInHierarchy()},
            {"eventMultiplier", eventMultiplier}};
});

/// Lets the game settle, closing by its close button, as a player would, the new challenge's popup that the menu may
/// open by itself. It returns once a view has stayed on top for a moment, whichever it is, so that a script that meets
/// another popup goes on as before.
const DriverCommand kCloseChallengePopup("close-challenge-popup", [](Driver& driver, CommandArguments&) {
    constexpr int kFrameLimit = 60 * 60;
    constexpr int kClosingFrames = 30;
    constexpr int kSettlingFrames = 30;
    int settled = 0;
    for (int frame = 0; frame < kFrameLimit && settled < kSettlingFrames; ++frame) {
        const std::vector<std::string> views = OpenViews::Collect();
        if (!views.empty() && views.front() == ViewConfigIds::UiChallengeStartedPopupView) {
            TapObject(driver, "closeButton");
            driver.RunFrames(kClosingFrames);
            settled = 0;
            continue;
        }
        settled = views.empty() ? 0 : settled + 1;
        driver.RunFrames();
    }
});

}  // namespace
}  // namespace Brantel::Testing
