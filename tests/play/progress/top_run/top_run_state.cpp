#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "meta/progress/top_run/screens/top_run_medal_widget.h"
#include "meta/progress/top_run/screens/top_run_score_widget.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/progress/top_run/top_run_model.h"
#include "platform/base/type.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"
#include "tests/play/registry.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/slice_manager.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// The group's rows that the top slice shows, by the player's name ("(me)" for the player, whose row may show twice,
/// in the list and pinned to its edge): each with its "place" in the group, this week's "bracket", last week's
/// ("pastBracket") and the "medal" picture that the row wears, or null when it wears none.
nlohmann::json ShownRows(const TopRunGroup& group) {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    const Ref<Slice> slice = navigation ? navigation->GetSliceManager().TryGetActiveSlice() : nullptr;
    nlohmann::json rows = nlohmann::json::object();
    if (!slice) return rows;
    for (const Ref<TopRunScoreWidget>& row : slice->GetObject().GetComponentsInChildren<TopRunScoreWidget>()) {
        const Shared<TournamentMetaPlayer> player = row->TournamentPlayer();
        if (!row->GetObject().IsActiveInHierarchy() || !player) continue;
        const Ref<TopRunMedalWidget> medal =
            row->GetObject().GetComponentInChildren<TopRunMedalWidget>(Inactive::Include);
        const Ref<Image> image = medal ? medal->GetObject().GetComponentInChildren<Image>(Inactive::Include) : nullptr;
        nlohmann::json worn = nullptr;
        if (medal && medal->GetObject().IsActiveSelf() && image && image->GetSprite()) {
            const std::string& key = image->GetSprite()->AssetKey();
            worn = key.substr(0, key.find('#'));
        }
        rows[player->IsMe ? std::string("(me)") : LocalizationHelper::GetMetaPlayerName(*player)] = {
            {"place", group.RankOf(*player)},
            {"bracket", player->CurrentBracket},
            {"pastBracket", player->PastBracket},
            {"medal", worn}};
    }
    return rows;
}

/// "topRun.status", the active group's "week", "country", "players", and the player's "rank" (1-based), "score" and
/// "bracket", and the "rows" on the screen (see `ShownRows`); the model's "unclaimed", "lastClaimedWeekStart" and
/// "nextCountry".
const StateKey kTopRun("topRun", []() -> nlohmann::json {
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
    if (const Shared<TopRunGroup>& group = topRun.ActiveTopRun()) {
        nlohmann::json active = {{"week", group->Week},
                                 {"start", group->Start.ToString("s")},
                                 {"tournament", group->tournamentId},
                                 {"players", group->players.size()}};
        if (group->Me) {
            active["rank"] = group->RankOf(*group->Me);
            active["score"] = group->Me->scores.current;
            active["bracket"] = group->Me->CurrentBracket;
            active["pastBracket"] = group->Me->PastBracket;
        }
        active["rows"] = ShownRows(*group);
        state["group"] = active;
    }
    return state;
});

}  // namespace
}  // namespace Brantel::Testing
