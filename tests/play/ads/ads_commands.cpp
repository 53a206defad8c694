#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "ads/ad_manager.h"
#include "platform/scene/frame_loop.h"
#include "platform/sdk/ad_mediation_service.h"
#include "platform/sdk/ad_network_screens.h"
#include "tests/play/ads/ad_placements_state.h"
#include "tests/play/driver.h"
#include "tests/play/interface_commands.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"

namespace Brantel::Testing {
namespace {

/// A behaviour asked for before the ad network has started, which its start would put back to its settings' own.
std::optional<AdNetworkBehaviour> pendingBehaviour;
const ResetStep kForgetPendingBehaviour([] { pendingBehaviour.reset(); });
const FrameStep kApplyPendingBehaviour(FramePhase::FinishedWork, [] {
    AdMediationService* network = AdMediationService::Current();
    if (!pendingBehaviour || !network || !network->IsInitialized()) return;
    network->SetBehaviour(*pendingBehaviour);
    pendingBehaviour.reset();
});

/// Makes the simulated ad network fill every load, fill none, fail to show, load too slowly for any request, or let
/// the player close its ads before they are over. Said before the network has started, it holds from its start.
const DriverCommand kAds("ads fill|nofill|fail|slow|early-close", [](Driver&, CommandArguments& arguments) {
    static const std::map<std::string, AdNetworkBehaviour> kBehaviours{
        {"fill", AdNetworkBehaviour::Fill},
        {"nofill", AdNetworkBehaviour::NoFill},
        {"fail", AdNetworkBehaviour::ShowFailure},
        {"slow", AdNetworkBehaviour::Slow},
        {"early-close", AdNetworkBehaviour::EarlyClose},
    };
    const std::string word = arguments.Word();
    const auto found = kBehaviours.find(word);
    if (found == kBehaviours.end())
        throw ScriptFailure("ads takes fill, nofill, fail, slow or early-close, not " + word);
    AdMediationService& network = AdMediationService::Instance();
    network.SetBehaviour(found->second);
    if (!network.IsInitialized()) pendingBehaviour = found->second;
});

/// Makes the simulated ad network cap a placement, as it does once its day's views are used up, or lets it go again.
const DriverCommand kAdCap("ad-cap PLACEMENT on|off", [](Driver&, CommandArguments& arguments) {
    const std::string placement = arguments.Word();
    const std::string word = arguments.Word();
    if (word != "on" && word != "off") throw ScriptFailure("ad-cap takes on or off, not " + word);
    std::set<std::string>& capped = AdMediationService::Instance().Simulate.cappedPlacements;
    if (word == "on") {
        capped.insert(placement);
    } else {
        capped.erase(placement);
    }
});

/// Waits for the view as a player reaches it, closing by its close button each popup that the script expects the game
/// to open by itself on the way (a promotion, an offer, a first-time popup, or the missions' overlay that a run's end
/// opens over its end screen when a set is done). Each id named after the view may be closed once; a popup named twice
/// may come twice. A named popup need not come, as a day may bring it or not; one that is not named, or comes more
/// often than it is named, fails the script, so that a popup over the way at the wrong step, or a second time, is
/// caught. Each popup closed is printed.
const DriverCommand kWaitViewClosingPopups("wait-view-closing-popups ID [POPUP...]", [](Driver& driver,
                                                                                        CommandArguments& arguments) {
    const std::string id = arguments.Word();
    std::vector<std::string> expected;
    while (!arguments.IsEmpty())
        expected.push_back(arguments.Word());
    constexpr int kFrameLimit = 60 * 60;
    constexpr int kClosingFrames = 30;
    constexpr int kClosingTaps = 8;
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        // Settled views, the top one first.
        const std::vector<std::string> views = OpenViews::Collect();
        if (!views.empty() && views.front() == id) return;
        if (!views.empty() && (IsPopupView(views.front()) || views.front() == "ui_missions_overlay_view")) {
            const std::string popup = views.front();
            const auto found = std::ranges::find(expected, popup);
            if (found == expected.end())
                throw ScriptFailure("on the way to " + id + ", the popup " + popup +
                                    " opened, which this step does not expect");
            expected.erase(found);
            fmt::print("closed {} on the way to {}\n", popup, id);
            // A popup that plays what it opened with in stages (the missions' overlay fills its bars, brings in the
            // next missions, then the next set) takes a tap for each stage before the one that closes it, as a player
            // taps on; only once it has left the top is a popup of the same id a second opening.
            for (int tap = 0; tap < kClosingTaps; ++tap) {
                TapObject(driver, "closeButton");
                driver.RunFrames(kClosingFrames);
                const std::vector<std::string> after = OpenViews::Collect();
                if (after.empty() || after.front() != popup) break;
            }
            continue;
        }
        driver.RunFrames();
    }
    throw ScriptFailure("the view " + id + " did not open");
});

/// The ad on screen, if any (its kind, placement and which of the network's creatives it plays), whether a banner
/// shows, whether the ads library runs, and what the network was told of the player.
const StateKey kAdsState("ads", []() -> nlohmann::json {
    nlohmann::json state = nlohmann::json::object();
    const AdMediationService* network = AdMediationService::Current();
    state["onScreen"] = nullptr;
    if (network != nullptr && network->OnScreen()) {
        const AdNetworkScreen& screen = *network->OnScreen();
        state["onScreen"] = {{"kind", screen.kind == AdNetworkScreen::Kind::Rewarded ? "rewarded" : "interstitial"},
                             {"placement", screen.placement},
                             {"creative", screen.creative}};
    }
    state["banner"] = network != nullptr && network->IsBannerShown();
    state["impressions"] = network != nullptr ? network->ImpressionCount() : 0;
    state["appKey"] = network != nullptr ? network->AppKey() : "";
    const auto flag = [network](const char* key) {
        if (network == nullptr) return false;
        const auto found = network->MetaData().find(key);
        return found != network->MetaData().end() && found->second == "true";
    };
    state["childDirected"] = flag("is_child_directed");
    state["doNotSell"] = flag("do_not_sell");
    state["initialized"] = Ads::AdManager::HasInstance() && Ads::AdManager::Instance().IsInitialized();
    state["playing"] = Ads::AdManager::HasInstance() && Ads::AdManager::Instance().IsAdPlaying();
    state.update(AdPlacementsState());
    return state;
});

}  // namespace
}  // namespace Brantel::Testing
