#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/progress/meta_players.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct TopRunBracketData;

struct TopRunMatchmakingRules {
    /// The most players of a bracket; 0 or absent is no limit.
    OrderedMap<std::string, int> bracketMaxUsers;
};

/// The brackets of one week. A bracket takes part exactly when `bounds` names it; the score given for a bracket is the
/// entry score of the one just above it.
struct TopRunTournamentDefinition {
    int Count() const { return static_cast<int>(bounds.Count()); }
    /// Gives the brackets that only the limits name a bound of 0.
    void Initialize();
    bool IsBracketInTournament(std::string_view id) const { return bounds.Contains(id); }
    int GetBracketMaxUsers(std::string_view id) const { return matchmaking.bracketMaxUsers.GetOrDefault(id, 0); }
    /// The lowest score that may enter the bracket, in a list that runs from the lowest bracket up.
    int64_t GetBracketEntryCondition(std::string_view id, const std::vector<std::string>& sortedIds) const;

    TopRunMatchmakingRules matchmaking;
    OrderedMap<std::string, int64_t> bounds;
};

struct TopRunBracketDefinitions {
    void Initialize() {
        past.Initialize();
        current.Initialize();
    }

    TopRunTournamentDefinition past;
    TopRunTournamentDefinition current;
};

struct TournamentScoreSet {
    /// The best of this week, and of the week before.
    int64_t current = 0;
    int64_t past = 0;
};

/// The setting in which a score was made.
struct TopRunScoreMetadata {
    int Multiplier = 0;
    std::string Board;
    std::string Character;
};

/// A player of a tournament group; the metadata say with what the best score was made.
struct TournamentMetaPlayer : MetaPlayer {
    /// Exactly "multiplier", "character" and "board", in that order.
    static std::vector<PlayerMetaData> ConvertToMetadataArray(const TopRunScoreMetadata& metadata);

    void SetScoreMetadata(const TopRunScoreMetadata& metadata);
    /// Writes only the entries that are missing.
    void SetIfNotExist(const TopRunScoreMetadata& metadata);
    /// 0 without a readable one.
    int GetMultiplier() const;
    /// Empty without an entry.
    std::string GetCharacterId() const;
    std::string GetBoardId() const;

    TournamentScoreSet scores;
    /// Set by an evaluation, never cleared by one; empty until then.
    std::string CurrentBracket;
    std::string PastBracket;
};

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
        return brackets.current.GetBracketEntryCondition(id, _sortedBracketIds);
    }
    int GetCurrentBracketMaxUsers(std::string_view id) const { return brackets.current.GetBracketMaxUsers(id); }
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
};

/// Places players, best first, from the highest bracket down. A bracket takes players up to its limit; only the
/// lowest takes a score of 0, and it takes every player that fits nowhere above, limit or not.
void EvaluateBrackets(const std::vector<Shared<TournamentMetaPlayer>>& bestFirst,
                      const std::vector<std::string>& sorted, const TopRunTournamentDefinition& definition,
                      const std::function<int64_t(const TournamentMetaPlayer&)>& scoreOf,
                      const std::function<void(TournamentMetaPlayer&, const std::string&)>& store);

}  // namespace Brantel::Vovezur
