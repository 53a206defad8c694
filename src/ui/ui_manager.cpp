/*
 * Holds the parts of the interface that the scene assigns and connects them when created: the back
 * handler gets the navigation manager and the interaction blocker, and the slice manager gets the
 * overlay container. Updates are passed on to the back handler.
 */
#include "ui/ui_manager.h"

#include "core/pooling/spawn_pool.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/cameras/overlay_canvas_container.h"
#include "ui/navigation/android_back_handler.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/top_bar.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/widgets/colors/color_schemas.h"

namespace Brantel::Vovezur {

DESCRIBE(FlyingSpriteHost) {}

DESCRIBE(UIManager) {
    FIELD(_navigationManager);
    FIELD(_interactionBlocker);
    FIELD(_dropdownPanel);
    FIELD(_schemas);
    FIELD(_tooltipSpawnPool);
    FIELD(_tooltipTopLayer);
    FIELD(_overlayContainer);
    FIELD(_flyingSpriteController);
}

Ref<ITopBar> UIManager::TopBar() const {
    // Asked for at each call and not stored, so callers see the slice manager's present bar.
    return _navigationManager->GetSliceManager().TopBar();
}

void UIManager::OnCreated() {
    _instance = this;
    _backHandler = MakeShared<AndroidBackHandler>(_navigationManager, _interactionBlocker);
    _navigationManager->GetSliceManager().AssignOverlayComponent(_overlayContainer);
}

void UIManager::OnUpdate() {
    // Relies on OnCreated having made the handler.
    _backHandler->Update();
}

}  // namespace Brantel::Vovezur
