/*
 * Queues a message popup for either case of rewards that could not be saved. Both notices share
 * the title and the OK button and differ in the body text, whose key `Show` translates, so callers
 * pass a key and not finished text.
 */
#include "meta/rewards/reward_save_notice.h"

#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {
namespace RewardSaveNotice {
namespace {

void Show(const char* messageKey) {
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(Translate("ui.rewardView.notSavedTitle"), Translate(messageKey),
                                           Translate(UIDialogWindowHelper::OkKey)));
}

}  // namespace

void ShowNotClaimed() {
    Show("ui.rewardView.noRoomToClaim");
}

void ShowSavedLater() {
    Show("ui.rewardView.savedOnceRoom");
}

}  // namespace RewardSaveNotice
}  // namespace Brantel::Vovezur
