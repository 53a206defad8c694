/*
 * Passes what the scene's content holds for the interface on to the parts that use it. The
 * description below names the fields, and the start hands them to the dropdown panel, the flying
 * sprites, the colour schemas, the slice manager and the tooltips.
 */
#include "app/scenes/shared_scene_setup.h"

#include "app/app_managers.h"
#include "meta/widgets/flying_sprite_controller.h"
#include "meta/widgets/top_menu_bar.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"
#include "ui/notices/dropdown.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/tooltips/tooltip_view.h"
#include "ui/ui_manager.h"
#include "ui/widgets/colors/color_schemas.h"

namespace Brantel::Vovezur {

DESCRIBE(SharedSceneSetup) {
    FIELD(_dropdownsWidgets);
    FIELD(_tooltipMapping);
    FIELD(_flyingSpritesSetups);
    FIELD(_uiSchemas, RequiredInContent());
    FIELD(_counterHolder, OptionalReference());
    FIELD(_topBarTemplate);
}

void SharedSceneSetup::OnStart() {
    const Ref<UIManager> ui = UIManager::Instance();
    ui->GetDropdownPanel().InitializeWidgets(_dropdownsWidgets);
    // The counter holder is an optional reference, so null can be passed here.
    ui->FlyingSprite()->Initialize(_flyingSpritesSetups, _counterHolder);
    ui->Schemas().SetSchemas(_uiSchemas);
    ui->GetNavigationManager().GetSliceManager().AssignTopBarTemplate(_topBarTemplate);

    AppManagers::Tooltips().SetMapping(_tooltipMapping);
}

}  // namespace Brantel::Vovezur
