/*
 * Turns each typed parameters object into a named event and hands it to AnalyticsManager. Every
 * post goes through the one Post template, which builds a new event for each call, so the posts
 * share no state in this file. The choice made per event is its name and its record type:
 * AnalyticsEvent for nearly all, AnalyticsEventWithDeviceData for the app step and the warning.
 * The common block takes its own path, straight to the manager.
 */
#include "libs/analytics/generated_events.h"

#include "libs/analytics/analytics_event.h"
#include "libs/analytics/analytics_manager.h"

namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper {
namespace {

// Record appears in no argument, so each caller has to name it. It must be default-constructible
// and have EventName and CustomParameters. The parameters come in as the base class, which lets
// one template serve every event but also means that the name and the class are matched only by
// the caller.
template <class Record>
void Post(const char* name, const EventParameters& parameters) {
    // A new event for each post, so two posts with the same parameters object do not share a
    // record.
    auto event = std::make_shared<Record>();
    event->EventName = name;
    // Name and parameters are both filled in before the event is handed over, since the pointer is
    // given up on the next line.
    event->CustomParameters = parameters.Parameters();
    // The move passes on this function's share of the event; the local pointer is empty afterwards
    // and must not be used again.
    AnalyticsManager::PostEvent(std::move(event));
}

}  // namespace

// Keeps no flag of its own, so the throw on a second call comes from the manager.
void SetEventsCommonParams(const ProjectCommonGroupParameters& parameters) {
    AnalyticsManager::InitWithCommonProperties(parameters);
}

void PostEcnInventoryEvent(const EcnInventoryParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::EcnInventory, parameters);
}

void PostEcnItemBuyEvent(const EcnItemBuyParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::EcnItemBuy, parameters);
}

void PostEcnItemFreeEvent(const EcnItemFreeParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::EcnItemFree, parameters);
}

void PostEcnItemUseEvent(const EcnItemUseParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::EcnItemUse, parameters);
}

void PostEcnStoreBuyEvent(const EcnStoreBuyParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::EcnStoreBuy, parameters);
}

void PostPermanentlyUnlockedEvent(const PermanentlyUnlockedParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::PermanentlyUnlocked, parameters);
}

void PostAppStepEvent(const AppStepParameters& parameters) {
    // Uses the record with device data. Changing it to AnalyticsEvent would still compile but
    // would send a different record type.
    Post<AnalyticsEventWithDeviceData>(AnalyticsGeneratedConstants::AppStep, parameters);
}

void PostFeatureOptinEvent(const FeatureOptinParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::FeatureOptin, parameters);
}

void PostFeatureRwClaimEvent(const FeatureRwClaimParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::FeatureRwClaim, parameters);
}

void PostFeatureRwUnlockEvent(const FeatureRwUnlockParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::FeatureRwUnlock, parameters);
}

void PostLevelUpEvent(const LevelUpParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::LevelUp, parameters);
}

void PostUiClickEvent(const UiClickParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::UiClick, parameters);
}

void PostUiShowEvent(const UiShowParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::UiShow, parameters);
}

void PostUiTooltipEvent(const UiTooltipParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::UiTooltip, parameters);
}

void PostWarningEvent(const WarningParameters& parameters) {
    // The other event sent with device data; its parameters class has no device keys, so that data
    // has to come from the record.
    Post<AnalyticsEventWithDeviceData>(AnalyticsGeneratedConstants::Warning, parameters);
}

void PostGameContinueEvent(const GameContinueParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::GameContinue, parameters);
}

void PostGameFinishEvent(const GameFinishParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::GameFinish, parameters);
}

void PostGameStartEvent(const GameStartParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::GameStart, parameters);
}

void PostReviveReqEvent(const ReviveReqParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::ReviveReq, parameters);
}

void PostReviveRespEvent(const ReviveRespParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::ReviveResp, parameters);
}

void PostRunFinishEvent(const RunFinishParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::RunFinish, parameters);
}

void PostCollectibleActionEvent(const CollectibleActionParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::CollectibleAction, parameters);
}

void PostCollectiblesEvent(const CollectiblesParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::Collectibles, parameters);
}

void PostArContentActionEvent(const ArContentActionParameters& parameters) {
    // The action and its result are two events with two classes, and each is posted by its own
    // call.
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::ArContentAction, parameters);
}

void PostArContentActionResultEvent(const ArContentActionResultParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::ArContentActionResult, parameters);
}

void PostMailReadEvent(const MailReadParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::MailRead, parameters);
}

}  // namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper
