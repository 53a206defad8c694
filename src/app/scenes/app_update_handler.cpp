/*
 * Opens the store when the download button of the app-update scene is clicked.
 */
#include "app/scenes/app_update_handler.h"

#include "app/app_core.h"
#include "app/services/app_native_store_manager.h"
#include "platform/base/describe.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(AppUpdateHandler) {
    FIELD(_downloadButton);
}

// The button must already be assigned by now, as it is used directly.
void AppUpdateHandler::OnCreated() {
    _downloadButton->OnClick.Add(this, &AppUpdateHandler::OnDownloadClick);
}

void AppUpdateHandler::OnDownloadClick() {
    AppCore::Instance().NativeStoreManager().OpenStore();
}

}  // namespace Brantel::Vovezur
