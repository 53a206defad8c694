#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "backend/gamedata/game_data_manager.h"
#include "meta/progress/leaderboards/leaderboards_manager.h"
#include "meta/progress/meta_players.h"
#include "profile/profile_manager.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// "leaderboard.players": the rows best first, each with "name", "score", whether it "isMe", and for a friend its
/// "runs" since the last collection and whether its coins are "ready".
const StateKey kLeaderboard("leaderboard", []() -> nlohmann::json {
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return nullptr;
    const Shared<LeaderboardsData>& data = GameDataManager::Instance().Leaderboards();
    const int runsNeeded = data ? data->FriendRunsNeeded : 1;
    nlohmann::json players = nlohmann::json::array();
    for (const Shared<LeaderboardMetaPlayer>& player : AppManagers::Leaderboards().GetLeaderboardsPlayers(true)) {
        nlohmann::json row = {{"name", player->Name}, {"score", player->Highscore}, {"isMe", player->IsMe}};
        if (const Shared<FriendMetaPlayer> friendPlayer = player.As<FriendMetaPlayer>();
            friendPlayer && !player->IsMe) {
            row["runs"] = friendPlayer->RunsSinceLastCollect();
            row["ready"] = friendPlayer->IsReadyToCollect(runsNeeded);
        }
        players.push_back(row);
    }
    return {{"players", players}, {"count", players.size()}};
});

}  // namespace
}  // namespace Brantel::Testing
