/*
 * Counts how long the network has been away and raises one warning when the threshold is reached.
 * The network's event sets the state and restarts the count, and the frame update does the
 * counting.
 */
#include "ui/menu/main_menu_connection_helper.h"

#include "app/app_core.h"
#include "app/services/app_network.h"
#include "core/events/event_provider.h"
#include "platform/base/describe.h"
#include "platform/scene/frame_time.h"
#include "privacy/localization/localization_helper.h"
#include "ui/notices/user_warning.h"

namespace Brantel::Vovezur {

DESCRIBE(MainMenuConnectionHelper) {
    FIELD(_offlineTimeThreshold);
}

void MainMenuConnectionHelper::OnCreated() {
    AppCore::Network().OnChanged.Add(this, &MainMenuConnectionHelper::OnNetworkChanged);
    _status = AppCore::Network().IsAvailable();
    _hasNotifiedOffline = true;
}

void MainMenuConnectionHelper::OnNetworkChanged(bool isAvailable) {
    _status = isAvailable;
    if (isAvailable) return;
    _hasNotifiedOffline = false;
    // Separate losses do not add up: with a threshold of 6, an outage of 4 and a later one of 3
    // give no warning.
    _offlineTime = 0;
}

void MainMenuConnectionHelper::OnUpdate() {
    if (_status || _hasNotifiedOffline) return;
    // Unscaled time, so a paused or slowed game does not hold up the count.
    _offlineTime += FrameTime::UnscaledDelta();
    if (_offlineTime < _offlineTimeThreshold) return;
    _hasNotifiedOffline = true;
    EventProvider::Ui_UserWarning.DispatchEvent(
        {LocalizationHelper::GetUIFlowText(ConnectionError), LocalizationHelper::GetUIFlowText(CheckSettings)});
}

}  // namespace Brantel::Vovezur
