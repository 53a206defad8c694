/*
 * Opens a scene's main menu by asking a provider for a view id and queueing that view on a cleared
 * navigation manager; the two factories differ only in the provider they hand over.
 */
#include "ui/menu/main_menu_view_info.h"

#include "core/systems/system_provider.h"
#include "runner/session/tutorial/tutorial_system.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

std::string DefaultMainMenuViewProvider::GetView() const {
    if (const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>()) {
        // No tutorial system, no menu from it, or an empty menu name all fall through to the
        // regular menu.
        if (const std::optional<std::string> menu = tutorials->GetCurrentTutorialMainMenu(); menu && !menu->empty()) {
            return *menu;
        }
    }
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
    // The provider is asked at load time, so a tutorial state that changed since construction
    // still counts.
    NavigationManager::Instance().QueueNavigation(_provider->GetView());
}

}  // namespace Brantel::Vovezur
