/*
 * Forwards game events to the SDK implementation and switches collection by the SDK's start-up
 * status. The constructor loads the stored flag, `Initialize` waits for the SDK, and the first
 * answer both sets collection and subscribes to network changes. From then on each return online
 * asks for the status again.
 */
#include "analytics/analytics_manager.h"

#include "analytics/analytics_data_event.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "platform/sdk/mobile_sdk_application.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"

namespace Brantel::Vovezur {

AnalyticsManager::AnalyticsManager() : _implementation(std::make_unique<SdkAnalyticsImplementation>()) {
    _implementation->Initialize();
    _implementation->SetSampleValue(DefaultSampling);
}

AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Initialize() {
    MobileSdkApplication::ExecuteAfterInit({this, &AnalyticsManager::OnSdkInitialized});
}

void AnalyticsManager::OnSdkInitialized(SdkDependencyStatus status) {
    ProcessSdkStatus(status);
    AppCore::Network().OnChanged.Add(this, &AnalyticsManager::OnNetworkChanged);
}

void AnalyticsManager::ProcessSdkStatus(SdkDependencyStatus status) {
    _implementation->EnableCollection(status == SdkDependencyStatus::Available);
}

void AnalyticsManager::OnNetworkChanged(bool online) {
    if (!online) return;
    // Goes to `ProcessSdkStatus` and not to `OnSdkInitialized`, which would add the network
    // subscription again at each reconnect.
    MobileSdkApplication::ExecuteAfterInit({this, &AnalyticsManager::ProcessSdkStatus});
}

void AnalyticsManager::LogEvent(AnalyticsDataEvent& event, bool force) {
    // Listeners get the event itself, not a copy, so a change they make to it reaches the
    // implementation.
    if (!OnEvent.IsEmpty()) OnEvent(&event);
    _implementation->LogEvent(event, force);
}

void AnalyticsManager::LogSampledEvent(AnalyticsDataEvent& event) {
    if (!OnEvent.IsEmpty()) OnEvent(&event);
    _implementation->LogSampledEvent(event);
}

void AnalyticsManager::TryLogCollectiblesInfo() {
    const std::string& iteration = GameDataManager::Instance().General()->CollectiblesIterationId;
    // Needs a loaded profile, which is dereferenced unchecked. The stats are updated before the
    // event is posted, and a refused update posts nothing.
    if (!AppManagers::Profiles().Current()->Stats->TryUpdateLastCollectiblesIteration(iteration)) return;
    AppManagers::Characters().ConfigureAndLogCollectiblesEvent(true);
}

}  // namespace Brantel::Vovezur
