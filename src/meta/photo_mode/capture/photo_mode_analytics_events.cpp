#include "meta/photo_mode/capture/photo_mode_analytics_events.h"

#include "analytics/analytics_data_event_validator.h"
#include "analytics/analytics_manager.h"
#include "analytics/property_validator.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "libs/analytics/generated/collectible_events.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kCharacterAsset = "Character";

/// The keys that both records open with, in their order.
void AddLeading(AnalyticsDataEvent& event, const PhotoModeContentFacts& facts) {
    event.AddParameter("content_type", facts.isVideo ? "Video" : "Photo");
    event.AddParameter("asset_type", kCharacterAsset);
    event.AddParameter("asset_name", facts.assetName);
    event.AddParameter("duration", int32_t{facts.duration});
    event.AddParameter("ar_available", int32_t{facts.isAR ? 1 : 0});
}

void ValidateShared(AnalyticsDataEventValidator& validator) {
    validator.AddMandatoryNonNull("content_type", PropertyKind::Text)
        .AddMandatoryNonNull("asset_type", PropertyKind::Text)
        .AddMandatoryNonNull("asset_name", PropertyKind::Text)
        .Add("duration", PropertyKind::Int, /*mandatory=*/true, /*canBeNull=*/true)
        .AddMandatoryNonNull("ar_available", PropertyKind::Int, {std::make_shared<PropertyValidatorBetween>(0, 1)})
        .AddMandatoryNonNull("mode", PropertyKind::Text)
        .AddMandatoryNonNull("action", PropertyKind::Text)
        .AddMandatoryNonNull("background_type", PropertyKind::Text);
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
    AddLeading(*this, facts);
    AddParameter("mode", facts.mode);
    AddParameter("action", facts.action);
    AddParameter("background_type", facts.backgroundType);
}

void ARContentActionEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    ValidateShared(validator);
}

void ARContentActionResultEvent::Configure(const PhotoModeContentFacts& facts) {
    ClearAndPrepare();
    AddLeading(*this, facts);
    AddParameter("social_media", facts.shareTarget);
    AddParameter("mode", facts.mode);
    AddParameter("action", facts.action);
    AddParameter("avg_fps", facts.averageFramerate);
    AddParameter("background_type", facts.backgroundType);
}

void ARContentActionResultEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    ValidateShared(validator);
    validator.Add("social_media", PropertyKind::Text, /*mandatory=*/true, /*canBeNull=*/true)
        .AddMandatoryNonNull("avg_fps", PropertyKind::Float);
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
