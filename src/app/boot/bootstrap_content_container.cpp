/*
 * Describes the component's two settings by name, and destroys the component in its creation
 * callback.
 */
#include "app/boot/bootstrap_content_container.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(BootstrapContentContainer) {
    FIELD(_defaultObjects);
    FIELD(_disableOthers);
}

void BootstrapContentContainer::OnCreated() {
    DestroyComponent();
}

}  // namespace Brantel::Vovezur
