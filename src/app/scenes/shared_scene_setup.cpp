#include "app/scenes/shared_scene_setup.h"

#include "app/app_managers.h"
#include "platform/base/describe.h"
#include "ui/notices/dropdown.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/tooltips/tooltip_view.h"
#include "ui/ui_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(SharedSceneSetup) {
    FIELD(_dropdownsWidgets);
    FIELD(_tooltipMapping);
}

void SharedSceneSetup::OnStart() {
    const Ref<UIManager> ui = UIManager::Instance();
    ui->GetDropdownPanel().InitializeWidgets(_dropdownsWidgets);
    // TODO(FlyingSpriteController): Initialize it with _flyingSpritesSetups and _counterHolder.

    // TODO(TopMenuBar): AssignTopBarTemplate on the slice manager.

    AppManagers::Tooltips().SetMapping(_tooltipMapping);
}

}  // namespace Brantel::Vovezur
