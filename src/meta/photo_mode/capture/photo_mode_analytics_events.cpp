/*
 * Turns one set of facts about a photo-mode capture into analytics records, one for the press of a
 * control and one for its outcome. Each posting function can feed two routes from the same facts:
 * generated parameter objects filled by `FillShared`, behind a feature toggle, and an event object
 * filled by `Configure` and passed to `LogEvent`. `ConfigureValidator` states the keys and kinds
 * that the second route's records must have. The key names are written out separately in the
 * `Configure` path and in the validators, so a renamed or added key has to change in both.
 */
#include "meta/photo_mode/capture/photo_mode_analytics_events.h"

#include "analytics/analytics_data_event_validator.h"
#include "analytics/analytics_manager.h"
#include "analytics/property_validator.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "libs/analytics/generated/collectible_events.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {
namespace {

/// The keys that both records open with, in their order.
template <class ContentTypes, class AssetTypes>
void AddLeading(AnalyticsDataEvent& event, ContentTypes contentType, AssetTypes assetType, const std::string& assetName,
                int duration, bool arAvailable) {
    event.AddParameter("content_type", EnumName(contentType));
    event.AddParameter("asset_type", EnumName(assetType));
    event.AddParameter("asset_name", assetName);
    event.AddParameter("duration", int32_t{duration});
    // Written as a number because the validator declares this key an Int between 0 and 1: true
    // gives 1, false gives 0.
    event.AddParameter("ar_available", int32_t{arAvailable ? 1 : 0});
}

// Covers the eight keys that both events carry, including the three that each `Configure` adds
// itself after `AddLeading`. "duration" alone may be null here, though its key must still be
// present; a photo sends 0, not null.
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

// A template because the two generated parameter types are filled through the same setters. What
// only the result has, the frame rate and the share target, is left to its caller.
template <class Parameters>
void FillShared(Parameters& parameters, const PhotoModeContentFacts& facts) {
    parameters.SetContentType(facts.isVideo ? "Video" : "Photo");
    parameters.SetAssetType("Character");
    parameters.SetAssetName(facts.assetName);
    parameters.SetAction(EnumName(facts.action));
    parameters.SetArAvailable(facts.isAR);
    parameters.SetDuration(facts.duration);
    parameters.SetMode(EnumName(facts.mode));
    parameters.SetBackgroundType(facts.backgroundType);
}

}  // namespace

DESCRIBE_ENUM(ARContentActionEvent::ContentTypes, Photo, Video);
DESCRIBE_ENUM(ARContentActionEvent::AssetTypes, Character);
DESCRIBE_ENUM(ARContentActionEvent::Actions, Share, Save, Delete);
// The result's enums are types of their own, not aliases of the action event's, so they are
// described separately; its actions have no Delete.
DESCRIBE_ENUM(ARContentActionResultEvent::ContentTypes, Photo, Video);
DESCRIBE_ENUM(ARContentActionResultEvent::AssetTypes, Character);
DESCRIBE_ENUM(ARContentActionResultEvent::Actions, Share, Save);

ARContentActionEvent& ARContentActionEvent::Configure(ContentTypes contentType, AssetTypes assetType,
                                                      const std::string& assetName, int duration, bool arAvailable,
                                                      PhotoModeAnimationKey mode, Actions action,
                                                      const std::string& backgroundType) {
    // Comes before the first `AddParameter`, since clearing any later would drop keys already
    // added.
    ClearAndPrepare();
    AddLeading(*this, contentType, assetType, assetName, duration, arAvailable);
    AddParameter("mode", EnumName(mode));
    AddParameter("action", EnumName(action));
    AddParameter("background_type", backgroundType);
    return *this;
}

void ARContentActionEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    ValidateShared(validator);
}

ARContentActionResultEvent& ARContentActionResultEvent::Configure(ContentTypes contentType, AssetTypes assetType,
                                                                  const std::string& assetName, int duration,
                                                                  bool arAvailable,
                                                                  const std::optional<std::string>& shareTarget,
                                                                  PhotoModeAnimationKey mode, Actions action,
                                                                  float averageFPS, const std::string& backgroundType) {
    ClearAndPrepare();
    AddLeading(*this, contentType, assetType, assetName, duration, arAvailable);
    // Stands between "ar_available" and "mode", which is why `AddLeading` stops where it does and
    // the remaining shared keys are added here.
    AddParameter("social_media", shareTarget);
    AddParameter("mode", EnumName(mode));
    AddParameter("action", EnumName(action));
    AddParameter("avg_fps", averageFPS);
    AddParameter("background_type", backgroundType);
    return *this;
}

void ARContentActionResultEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    ValidateShared(validator);
    // The key is required even for a save, which has no share target, so null has to be allowed.
    validator.Add("social_media", PropertyKind::Text, /*mandatory=*/true, /*canBeNull=*/true)
        .AddMandatoryNonNull("avg_fps", PropertyKind::Float);
}

void PostPhotoModeContentAction(const PhotoModeContentFacts& facts) {
    if (FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::AnalyticsAppStepEvents)) {
        Analytics::Generated::ArContentActionParameters parameters;
        FillShared(parameters, facts);
        Analytics::Generated::AnalyticsPostEventHelper::PostArContentActionEvent(parameters);
    }
    using Event = ARContentActionEvent;
    Event event;
    AppManagers::Analytics().LogEvent(event.Configure(
        facts.isVideo ? Event::ContentTypes::Video : Event::ContentTypes::Photo, Event::AssetTypes::Character,
        facts.assetName, facts.duration, facts.isAR, facts.mode, facts.action, facts.backgroundType));
}

void PostPhotoModeContentActionResult(const PhotoModeContentFacts& facts) {
    using Event = ARContentActionResultEvent;
    // Leaves before either route is touched. The conversion further down relies on this, as the
    // result's enum has no value for a delete.
    if (facts.action == ARContentActionEvent::Actions::Delete) return;
    if (FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::AnalyticsAppStepEvents)) {
        Analytics::Generated::ArContentActionResultParameters parameters;
        FillShared(parameters, facts);
        parameters.SetAvgFps(facts.averageFramerate);
        // The optional is read only when it holds a target; for a save the setter is not called at
        // all.
        if (facts.shareTarget) parameters.SetSocialMedia(*facts.shareTarget);
        Analytics::Generated::AnalyticsPostEventHelper::PostArContentActionResultEvent(parameters);
    }
    Event event;
    // Converts between the two enum types by value: Share becomes Share, and the only other action
    // that can get here is Save. A new action in the first enum would be reported as Save unless
    // it is handled here or turned away above.
    const Event::Actions action =
        facts.action == ARContentActionEvent::Actions::Share ? Event::Actions::Share : Event::Actions::Save;
    AppManagers::Analytics().LogEvent(
        event.Configure(facts.isVideo ? Event::ContentTypes::Video : Event::ContentTypes::Photo,
                        Event::AssetTypes::Character, facts.assetName, facts.duration, facts.isAR, facts.shareTarget,
                        facts.mode, action, facts.averageFramerate, facts.backgroundType));
}

}  // namespace Brantel::Vovezur
