/*
 * Switches between three groups at the end of a run: a search in progress, the player's rank, or
 * no rank at all. While enabled it listens to the tournament's status event, and each change leads
 * to a full refresh from the manager, so the widget holds no tournament state of its own.
 */
#include "meta/progress/top_run/screens/end_run_top_run_widget.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(EndRunTopRunWidget) {
    FIELD(_rankGroup);
    FIELD(_rankText);
    FIELD(_detailText);
    FIELD(_loadingGroup);
    FIELD(_noGroup);
    METHOD(OpenTopRun);
}

void EndRunTopRunWidget::OnEnabled() {
    AppManagers::TopRun().OnTopRunStatusChanged.Add(this, &EndRunTopRunWidget::Refresh);
    Refresh();
}

void EndRunTopRunWidget::OnDisabled() {
    if (AppManagers::HasInstance()) AppManagers::TopRun().OnTopRunStatusChanged.RemoveAll(this);
}

void EndRunTopRunWidget::Refresh() {
    TopRunManager& topRun = AppManagers::TopRun();
    const Shared<TopRunGroup>& group = topRun.ActiveTopRun();
    // A refresh with a group already at hand is not shown as loading; the rank from that group
    // stays up.
    const bool loading = topRun.Status() == TopRunStatus::Refreshing && !group;
    // Rank 0 stands for both no group and a group without an entry for the player.
    const int rank = group && group->Me ? group->RankOf(*group->Me) : 0;
    _loadingGroup->SetActive(loading);
    _rankGroup->SetActive(!loading && rank > 0);
    _noGroup->SetActive(!loading && rank == 0);
    // Any other rank proves that the group and its own-player entry exist, which the lines below
    // rely on.
    if (rank == 0) return;
    const LocalizationManager& texts = AppManagers::Localization();
    _rankText->SetText(
        texts.FormatString(RankKey, texts.FormatNumber(rank), texts.FormatNumber(std::ssize(group->players))));
    const std::string bracket = topRun.GetBracketName(group->Me->CurrentBracket);
    // The key is captured by value, so the function does not depend on this call's locals; an
    // empty name gives empty text without a lookup.
    _detailText->SetText([bracket] { return bracket.empty() ? std::string() : Translate(bracket); });
}

void EndRunTopRunWidget::OpenTopRun() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiTopRunAndLeaderboardsView);
}

}  // namespace Brantel::Vovezur
