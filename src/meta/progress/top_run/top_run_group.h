#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/progress/top_run/top_run_tournament_definition.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct TopRunBracketData;
struct TopRunTournamentDefinition;
struct TournamentMetaPlayer;

/// One group of one country for one week, as the tournament service gives it and the manager completes it.
struct TopRunGroup {
    using Brackets = std::vector<Shared<TopRunBracketData>>;

    /// Sorts the game data's brackets, lowest first, and keeps the ids that each week has.
    void Initialize(Brackets& bracketsData);
    /// Sorts the players, best first, and places them in this week's brackets.
    void ReevaluateBrackets();
    /// Places the players in last week's brackets; the list keeps its order.
    void EvaluatePastBrackets();
    void SortPlayersByScore();
    static void SortPlayersByPastScore(std::vector<Shared<TournamentMetaPlayer>>& players);
    void SortPlayersByUid();
    /// The other player with the lowest score above the run's, or null.
    Shared<TournamentMetaPlayer> GetNextMilestone(int64_t runScore) const;
    /// Null when the bracket has none.
    const RewardList* TryGetBracketRewards(std::string_view id) const { return rewards.Find(id); }
    int64_t GetCurrentBracketEntryCondition(std::string_view id) const {
        return brackets.GetCurrentBracketEntryCondition(id, _sortedBracketIds);
    }
    int GetCurrentBracketMaxUsers(std::string_view id) const { return brackets.GetCurrentBracketMaxUsers(id); }
    /// This week's bracket ids, lowest first.
    const std::vector<std::string>& SortedBracketIds() const { return _sortedBracketIds; }
    bool HasExpired(DateTime utcNow) const { return utcNow > End; }
    TimeSpan GetTimeLeft(DateTime utcNow) const { return End - utcNow; }
    bool IsDateWithinTournament(DateTime date) const { return Start <= date && date < End; }
    /// 1-based; 0 for a player who is not in the list.
    int RankOf(const TournamentMetaPlayer& player) const;

    int Week = 0;
    int PastWeek = 0;
    DateTime Start;
    DateTime End;
    std::string tournamentId;
    std::string currentTournamentId;
    TopRunBracketDefinitions brackets;
    OrderedMap<std::string, RewardList> rewards;
    std::vector<Shared<TournamentMetaPlayer>> players;

    Shared<TournamentMetaPlayer> Me;
    /// The local player's score has yet to reach the service.
    bool ShouldUpdateRemoteScore = false;

private:
    std::vector<std::string> _sortedBracketIds;
    std::vector<std::string> _sortedPastBracketIds;
};

/// How a claimed week ended for the player.
struct TopRunResult {
    int Week = 0;
    std::string CountryID;
    int64_t Score = 0;
    /// 1-based.
    int Rank = 0;
    std::string BracketId;
    RewardList Rewards;
    /// What the claim gave for `Rewards`, for the result view to show when it closes. The claim gives them, since paid
    /// by the view as it closed they were lost to a kill with the view up, the week being claimed already.
    DerivedRewardResponse Granted;
};

/// Places players, best first, from the highest bracket down. A bracket takes players up to its limit, and only the
/// lowest takes a score of 0. A player that fits nowhere keeps the bracket it had, and the count of the bracket being
/// filled starts again, so the player after it may still enter there.
void EvaluateBrackets(const std::vector<Shared<TournamentMetaPlayer>>& bestFirst,
                      const std::vector<std::string>& sorted, const TopRunTournamentDefinition& definition,
                      const std::function<int64_t(const TournamentMetaPlayer&)>& scoreOf,
                      const std::function<void(TournamentMetaPlayer&, const std::string&)>& store);

}  // namespace Brantel::Vovezur
