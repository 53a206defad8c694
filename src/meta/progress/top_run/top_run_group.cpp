/*
 * Ranks a week's players and places them in brackets. Initialize comes first, as it fills the two
 * id lists that the evaluations walk from their end. ReevaluateBrackets then reorders `players` by
 * this week's score and writes CurrentBracket, while EvaluatePastBrackets sorts a copy and writes
 * PastBracket. A rank is a position in the list, so it reflects the score only while the list is
 * sorted by it.
 */
#include "meta/progress/top_run/top_run_tournament_definition.h"
#include "meta/progress/top_run/tournament_meta_player.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/culture.h"
#include "platform/base/date_time.h"

#include <algorithm>

#include "meta/progress/top_run/top_run_data.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/tournament_meta_player.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(TopRunGroup) {
    FIELD(Week, "week");
    FIELD(PastWeek, "pastWeek");
    FIELD(Start, "start");
    FIELD(End, "end");
    FIELD(tournamentId);
    FIELD(currentTournamentId);
    FIELD(brackets);
    FIELD(rewards);
    FIELD(players);
}

// Take ids {low, high}, both scores above high's entry condition, a limit of 1 on high and none on
// low. The player with 500 takes high; the one with 300 finds it full, the count falls to 0 and
// low takes them.
void EvaluateBrackets(const std::vector<Shared<TournamentMetaPlayer>>& bestFirst,
                      const std::vector<std::string>& sorted, const TopRunTournamentDefinition& definition,
                      const std::function<int64_t(const TournamentMetaPlayer&)>& scoreOf,
                      const std::function<void(TournamentMetaPlayer&, const std::string&)>& store) {
    int top = static_cast<int>(sorted.size()) - 1;
    int count = 0;
    for (const Shared<TournamentMetaPlayer>& player : bestFirst) {
        if (top < 0 || !player) continue;
        const int64_t score = scoreOf(*player);
        for (int i = top; i >= 0; --i) {
            const std::string& id = sorted[i];
            const int limit = definition.GetBracketMaxUsers(id);
            // A limit of 0 stands for no limit.
            const bool hasRoom = limit == 0 || count < limit;
            if ((i == 0 || score > 0) && score >= definition.GetBracketEntryCondition(id, sorted) && hasRoom) {
                store(*player, id);
                ++count;
                // Later players score no higher, so their search starts here and the brackets
                // above stay closed.
                top = i;
                break;
            }
            count = 0;
        }
    }
}

void TopRunGroup::Initialize(Brackets& bracketsData) {
    brackets.Initialize();
    // Reorders the caller's list itself, which ProcessTopRunGroup passes straight from the game
    // data. A null entry sorts as 0 and is skipped below.
    std::ranges::stable_sort(
        bracketsData, {}, [](const Shared<TopRunBracketData>& bracket) { return bracket ? bracket->SortingOrder : 0; });
    _sortedBracketIds.clear();
    _sortedPastBracketIds.clear();
    for (const Shared<TopRunBracketData>& bracket : bracketsData) {
        if (!bracket) continue;
        if (brackets.IsBracketInCurrentTournament(bracket->Bracket)) _sortedBracketIds.push_back(bracket->Bracket);
        if (brackets.IsBracketInPastTournament(bracket->Bracket)) _sortedPastBracketIds.push_back(bracket->Bracket);
    }
}

void TopRunGroup::ReevaluateBrackets() {
    SortPlayersByScore();
    EvaluateBrackets(
        players, _sortedBracketIds, brackets.current,
        [](const TournamentMetaPlayer& player) { return player.scores.current; },
        [](TournamentMetaPlayer& player, const std::string& id) { player.CurrentBracket = id; });
}

void TopRunGroup::EvaluatePastBrackets() {
    // Copies the pointers alone, so the brackets still land in the shared player records.
    std::vector<Shared<TournamentMetaPlayer>> byPastScore = players;
    SortPlayersByPastScore(byPastScore);
    EvaluateBrackets(
        byPastScore, _sortedPastBracketIds, brackets.past,
        [](const TournamentMetaPlayer& player) { return player.scores.past; },
        [](TournamentMetaPlayer& player, const std::string& id) { player.PastBracket = id; });
}

// The sorts keep the order of equal keys, so that the ranks do not flicker between two fetches.
void TopRunGroup::SortPlayersByScore() {
    std::ranges::stable_sort(players, std::greater{}, [](const Shared<TournamentMetaPlayer>& player) {
        // The lowest possible value sends null entries to the end.
        return player ? player->scores.current : INT64_MIN;
    });
}

void TopRunGroup::SortPlayersByPastScore(std::vector<Shared<TournamentMetaPlayer>>& list) {
    std::ranges::stable_sort(list, std::greater{}, [](const Shared<TournamentMetaPlayer>& player) {
        return player ? player->scores.past : INT64_MIN;
    });
}

void TopRunGroup::SortPlayersByUid() {
    std::ranges::stable_sort(players, [](const Shared<TournamentMetaPlayer>& a, const Shared<TournamentMetaPlayer>& b) {
        // Null entries go last and two nulls count as equal, which keeps this a valid strict weak
        // order.
        if (!a || !b) return static_cast<bool>(a) && !b;
        return CompareInvariant(a->uid, b->uid) < 0;
    });
}

Shared<TournamentMetaPlayer> TopRunGroup::GetNextMilestone(int64_t runScore) const {
    Shared<TournamentMetaPlayer> next;
    for (const Shared<TournamentMetaPlayer>& player : players) {
        // A score equal to the run's is not ahead of it. For a run of 300 among 900, 500 and 300
        // the answer is 500.
        if (!player || player->IsMe || player->scores.current <= runScore) continue;
        if (!next || player->scores.current < next->scores.current) next = player;
    }
    return next;
}

int TopRunGroup::RankOf(const TournamentMetaPlayer& player) const {
    // Compares addresses, not uids, so the player has to be the record held in this list; a copy
    // gives 0.
    const auto found =
        std::ranges::find_if(players, [&](const Shared<TournamentMetaPlayer>& each) { return each.Get() == &player; });
    return found == players.end() ? 0 : static_cast<int>(found - players.begin()) + 1;
}

}  // namespace Brantel::Vovezur
