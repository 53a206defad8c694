/*
 * Puts a bracket's name on its heading and hands its rewards, entry score and head count to the
 * info button. The name comes from the manager and the rest from the group, so both must know the
 * bracket id for the part to be complete. The player rows are not made here; the template and root
 * are only exposed.
 */
#include "meta/progress/top_run/screens/top_run_bracket_widget.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/progress/top_run/screens/top_run_bracket_info_button_controller.h"
#include "meta/progress/top_run/screens/top_run_score_widget.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(TopRunBracketWidget) {
    FIELD(_nameText);
    FIELD(_rowTemplate);
    FIELD(_playerScoreRoot);
    FIELD(_infoButton);
}

namespace {

TopRunManager& Manager() {
    return AppManagers::TopRun();
}

}  // namespace

void TopRunBracketWidget::SetData(const std::string& bracketId, const TopRunGroup& group,
                                  Ref<SceneObject> tooltipContainer) {
    _nameKey = Manager().GetBracketName(bracketId);
    _nameText->SetKey(_nameKey);
    // Null means that the group does not know the bracket, which is logged. An empty list is no
    // error: it goes on to the button, which then hides itself.
    const RewardList* rewards = group.TryGetBracketRewards(bracketId);
    if (rewards == nullptr) {
        AppLegacyLoggers::Instance().UI.Error("Bracket " + bracketId + " does not exist on this tournament");
        // With nothing handed over, the button would stay up and open a tooltip of no rewards, no score and no name.
        _infoButton->GetObject().SetActive(false);
        return;
    }
    // This also turns the button back on after an earlier call had hidden it, provided there are
    // rewards.
    _infoButton->SetData(_nameKey, group.GetCurrentBracketEntryCondition(bracketId),
                         group.GetCurrentBracketMaxUsers(bracketId), *rewards, tooltipContainer);
}

}  // namespace Brantel::Vovezur
