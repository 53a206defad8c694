/*
 * Holds the counts behind the session's ad and view figures. SessionAdsWatcher receives the ad
 * events and passes them to SessionData, which keeps one group per placement, apart for rewarded
 * and interstitial ads. SessionViewWatcher keeps a plain count per view id. The ad counts are
 * cleared with each session, while loading times and view counts go on growing.
 */
#pragma once

#include <map>
#include <string>
#include <vector>
#include "platform/base/object.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class NavigationContext;
class ViewConfig;

/// The counts of one ad placement.
struct SessionAdDataGroup {
    std::string Placement;
    int Impressions = 0;
    int Requested = 0;
    // Raised for rewarded ads only, so it stays 0 in the interstitial groups.
    int Visualized = 0;
};

/// The ads of one session.
class SessionData {
public:
    using Groups = OrderedMap<std::string, SessionAdDataGroup>;

    // The Add methods take the placement as it is; empty ones are filtered out by the watcher
    // before they get here.
    void AddInterstitialRequested(const std::string& at) { CountRequested(InterstitialPlacements, at); }
    void AddInterstitialImpression(const std::string& at) { CountImpressionInto(InterstitialPlacements, at); }
    void AddRewardedAdRequested(const std::string& at) { CountRequested(RewardedVideoPlacements, at); }
    void AddRewardedAdVisualized(const std::string& at) { CountVisualizedInto(RewardedVideoPlacements, at); }
    void AddRewardedAdImpression(const std::string& at) { CountImpressionInto(RewardedVideoPlacements, at); }
    void AddRewardedAdLoadingTime(int64_t time) { RewardedAdLoadingTime.push_back(time); }

    // Looks at the placements alone: after Clean it is false even though loading times remain.
    bool HasData() const { return !RewardedVideoPlacements.empty() || !InterstitialPlacements.empty(); }
    int64_t GetAverageLoadingTime() const;
    /// Keeps the loading times.
    void Clean();

    Groups RewardedVideoPlacements;
    Groups InterstitialPlacements;
    // One entry for each rewarded ad loaded, over all sessions, so the average covers more than
    // the current one.
    std::vector<int64_t> RewardedAdLoadingTime;

private:
    static void CountRequested(Groups& groups, const std::string& placement) {
        // The reference from GetGroup is used at once and not kept, because Clean replaces the
        // whole map.
        ++GetGroup(groups, placement).Requested;
    }
    static void CountVisualizedInto(Groups& groups, const std::string& placement) {
        ++GetGroup(groups, placement).Visualized;
    }
    static void CountImpressionInto(Groups& groups, const std::string& placement) {
        ++GetGroup(groups, placement).Impressions;
    }
    /// Made with zero counts when the placement has none yet.
    static SessionAdDataGroup& GetGroup(Groups& groups, const std::string& placement);
};

/// Counts the ads that are asked for and seen. An empty placement is ignored.
class SessionAdsWatcher : public Object {
public:
    void StartSession();
    void SessionEnd() { Clean(); }
    void Clean() { Data.Clean(); }
    // Final, unlike Clean: it ends the subscriptions and leaves the counts in place.
    void Destroy();

    void OnInterstitialRequested(const std::string& placement);
    void OnRewardedAdRequested(const std::string& placement);
    void OnRewardedAdVisualized(const std::string& placement);
    void OnAdImpression(const std::string& placement, std::string_view adUnit);
    // The event names no placement, so loading times are kept in one list for all of them.
    void OnRewardedAdLoaded(int64_t loadingTime) { Data.AddRewardedAdLoadingTime(loadingTime); }

    SessionData Data;
};

/// Counts how often each view has been shown since the boot.
class SessionViewWatcher : public Object {
public:
    void StartSession();
    void Destroy();

    int GetViewSeen(std::string_view viewId) const;
    int GetViewSeen(const ViewConfig& view) const;

    // The transparent `std::less<>` lets GetViewSeen search with a string_view without building a
    // string.
    std::map<std::string, int, std::less<>> ViewSeen;

private:
    // Runs once per finished navigation, so returning to a view counts it again.
    void HandleNavigationDone(const Shared<NavigationContext>& context);
};

}  // namespace Brantel::Vovezur
