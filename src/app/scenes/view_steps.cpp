/*
 * Boot steps that bring up the first views. The main menu's step loads its record and then runs
 * the general step, which may queue a view and then waits for the navigation to settle.
 */
#include "app/scenes/view_steps.h"

#include "app/scenes/scene_infos.h"
#include "ui/menu/main_menu_view_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

Task<> BootstrapShowUI::DoExecute() {
    if (!_viewConfigId.empty()) {
        NavigationManager::Instance().QueueNavigation(_viewConfigId, InstantTransitionState::Instance());
    }
    // Polled, because a view that fails to load never reports that it is done.
    return PollUntil([] {
        const NavigationManager& navigation = NavigationManager::Instance();
        return !navigation.IsLoadingAnyView() && navigation.IsReadyForNavigation();
    });
}

// The base copies the id into its own string, so the default view's record need not outlive this
// constructor.
BootstrapShowMainMenu::BootstrapShowMainMenu(Shared<MainMenuViewInfo> mainMenuViewInfo,
                                             const Shared<DefaultViewSceneInfo>& defaultView)
    : BootstrapShowUI(defaultView ? defaultView->ViewConfigId : ""), _mainMenuViewInfo(std::move(mainMenuViewInfo)) {}

Task<> BootstrapShowMainMenu::DoExecute() {
    // Must come before the base step, whose wait would otherwise begin without it. The record may
    // not be null.
    _mainMenuViewInfo->Load();
    return BootstrapShowUI::DoExecute();
}

Task<> BootstrapTryShowFailedLoadFeedback::DoExecute() {
    if (_info) _info->ShowFailureFeedback();
    co_return;
}

}  // namespace Brantel::Vovezur
