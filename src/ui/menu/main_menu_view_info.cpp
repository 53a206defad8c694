#include "ui/menu/main_menu_view_info.h"

#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

std::string DefaultMainMenuViewProvider::GetView() const {
    // TODO(ITutorialSystem): the menu that an active tutorial names, if it names one.
    return ViewConfigIds::UiMainMenuView;
}

std::string ChallengeMainMenuViewProvider::GetView() const {
    return ViewConfigIds::UiMainMenuCityView;
}

Shared<MainMenuViewInfo> MainMenuViewInfo::AsDefault() {
    return MakeShared<MainMenuViewInfo>(MakeShared<DefaultMainMenuViewProvider>());
}

Shared<MainMenuViewInfo> MainMenuViewInfo::AsChallenge() {
    return MakeShared<MainMenuViewInfo>(MakeShared<ChallengeMainMenuViewProvider>());
}

void MainMenuViewInfo::Load() const {
    NavigationManager::Instance().ClearAll();
    NavigationManager::Instance().QueueNavigation(_provider->GetView());
}

}  // namespace Brantel::Vovezur
