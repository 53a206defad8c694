/*
 * Registers one state key whose reader builds a new JSON object on each call from the top run
 * manager, its model and the active group. The model's fields lie at the top level and become
 * empty text, false or 0 without a model. The group's fields are nested, so a script reads the
 * rank as `topRun.group.rank`.
 */
#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/progress/top_run/top_run_model.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// "topRun.status", the active group's "week", "country", "players", and the player's "rank" (1-based), "score" and
/// "bracket"; the model's "unclaimed", "lastClaimedWeekStart" and "nextCountry".
const StateKey kTopRun("topRun", []() -> nlohmann::json {
    // With no managers or profile the whole key is null, so `expect-state topRun.status null`
    // holds instead of failing on a missing path.
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return nullptr;
    TopRunManager& topRun = AppManagers::TopRun();
    const Shared<TopRunModel> model = topRun.Model();
    nlohmann::json state = {{"status", EnumName(topRun.Status())},
                            {"country", topRun.CurrentCountry()},
                            {"nextCountry", model ? model->NextCountry : ""},
                            {"unclaimed", model && model->HasUnclaimedReward},
                            {"bestScore", model ? model->CurrentScore : 0},
                            {"previousBracket", model ? model->PreviousBracket : ""},
                            {"lastClaimedWeekStart", model ? model->LastClaimedStartDate.ToString("s") : ""},
                            {"group", nullptr}};
    // Without an active group, "group" stays null, and paths below it read as null too.
    if (const Shared<TopRunGroup>& group = topRun.ActiveTopRun()) {
        nlohmann::json active = {{"week", group->Week},
                                 {"start", group->Start.ToString("s")},
                                 {"tournament", group->tournamentId},
                                 {"players", group->players.size()}};
        // A group without the player still reports its week and players, but has no rank, score or
        // brackets.
        if (group->Me) {
            active["rank"] = group->RankOf(*group->Me);
            active["score"] = group->Me->scores.current;
            active["bracket"] = group->Me->CurrentBracket;
            active["pastBracket"] = group->Me->PastBracket;
        }
        state["group"] = active;
    }
    return state;
});

}  // namespace
}  // namespace Brantel::Testing
