#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/progress/leaderboards/leaderboards_manager.h"
#include "meta/progress/leaderboards/screens/score_widget.h"
#include "meta/progress/meta_players.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "tests/play/registry.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/slice_manager.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// The picture that each shown player's portrait of the top slice draws, by the player's name: the asset's id, or
/// "loading".
nlohmann::json ShownPictures() {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    const Ref<Slice> slice = navigation ? navigation->GetSliceManager().TryGetActiveSlice() : nullptr;
    nlohmann::json pictures = nlohmann::json::object();
    if (!slice) return pictures;
    for (const Ref<ProfileImageLoaderWidget>& widget :
         slice->GetObject().GetComponentsInChildren<ProfileImageLoaderWidget>()) {
        if (!widget->GetObject().IsActiveInHierarchy() || !widget->Player()) continue;
        const Ref<RawImage> image = widget->GetObject().GetComponentInChildren<RawImage>();
        const Texture* texture = image ? image->MainTexture() : nullptr;
        const std::string key = texture ? texture->AssetKey() : "loading";
        pictures[widget->Player()->IsMe ? std::string("(me)") : widget->Player()->Name] = key.substr(0, key.find('#'));
    }
    return pictures;
}

/// "leaderboard.pictures": see `ShownPictures`. "leaderboard.players": the rows best first, each with "name", "score",
/// whether it "isMe", and for a friend its "runs" since the last collection and whether its coins are "ready".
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
    return {{"players", players}, {"count", players.size()}, {"pictures", ShownPictures()}};
});

}  // namespace
}  // namespace Brantel::Testing
