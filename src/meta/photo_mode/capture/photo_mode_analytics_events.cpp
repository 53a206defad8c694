#include "meta/photo_mode/capture/photo_mode_analytics_events.h"

#include "analytics/analytics_manager.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "libs/analytics/generated/collectible_events.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kCharacterAsset = "Character";

void AddShared(AnalyticsDataEvent& event, const PhotoModeContentFacts& facts) {
    event.AddParameter("content_type", facts.isVideo ? "Video" : "Photo");
    event.AddParameter("asset_type", kCharacterAsset);
    event.AddParameter("asset_name", facts.assetName);
    event.AddParameter("action", facts.action);
    event.AddParameter("ar_available", facts.isAR);
    event.AddParameter("duration", int32_t{facts.duration});
    event.AddParameter("mode", facts.mode);
    event.AddParameter("background_type", facts.backgroundType);
}

void ValidateShared(AnalyticsDataEventValidator& validator) {
    validator.AddMandatoryNonNull("content_type", PropertyKind::Text)
        .AddMandatoryNonNull("asset_type", PropertyKind::Text)
        .AddMandatoryNonNull("action", PropertyKind::Text)
        .AddMandatoryNonNull("duration", PropertyKind::Int);
}

template <class Parameters>
void FillShared(Parameters& parameters, const PhotoModeContentFacts& facts) {
    parameters.SetContentType(facts.isVideo ? "Video" : "Photo");
    parameters.SetAssetType(kCharacterAsset);
    parameters.SetAssetName(facts.assetName);
    parameters.SetAction(facts.action);
    parameters.SetArAvailable(facts.isAR);
    parameters.SetDuration(facts.duration);
    parameters.SetMode(facts.mode);
    parameters.SetBackgroundType(facts.backgroundType);
}

}  // namespace

void ARContentActionEvent::Configure(const PhotoModeContentFacts& facts) {
    ClearAndPrepare();
    AddShared(*this, facts);
}

void ARContentActionEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    ValidateShared(validator);
}

void ARContentActionResultEvent::Configure(const PhotoModeContentFacts& facts) {
    ClearAndPrepare();
    AddShared(*this, facts);
    AddParameter("avg_fps", facts.averageFramerate);
    AddParameter("social_media", facts.shareTarget);
}

void ARContentActionResultEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    ValidateShared(validator);
}

void PostPhotoModeContentAction(const PhotoModeContentFacts& facts) {
    if (FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::AnalyticsAppStepEvents)) {
        Analytics::Generated::ArContentActionParameters parameters;
        FillShared(parameters, facts);
        Analytics::Generated::AnalyticsPostEventHelper::PostArContentActionEvent(parameters);
    }
    ARContentActionEvent event;
    event.Configure(facts);
    AppManagers::Analytics().LogEvent(event);
}

void PostPhotoModeContentActionResult(const PhotoModeContentFacts& facts) {
    if (FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::AnalyticsAppStepEvents)) {
        Analytics::Generated::ArContentActionResultParameters parameters;
        FillShared(parameters, facts);
        parameters.SetAvgFps(facts.averageFramerate);
        if (facts.shareTarget) parameters.SetSocialMedia(*facts.shareTarget);
        Analytics::Generated::AnalyticsPostEventHelper::PostArContentActionResultEvent(parameters);
    }
    ARContentActionResultEvent event;
    event.Configure(facts);
    AppManagers::Analytics().LogEvent(event);
}

}  // namespace Brantel::Vovezur
