/*
 * Gives the collectible and AR content events their names, their typed parameters and their posts.
 * A caller sets the values it has on one parameters object and passes it to the post whose
 * signature names that class, and the post supplies the event name. The classes differ only in
 * which keys they accept.
 */
#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

/// Collectibles and the AR content of photo mode. A parameter that is not set is absent from the event.
namespace Brantel::Analytics::Generated {

namespace AnalyticsGeneratedConstants {

// These texts are sent as the event's name, so editing one renames the event itself, while
// renaming the identifier changes only the code.
inline constexpr auto CollectibleAction = "collectible_action";
inline constexpr auto Collectibles = "collectibles";
inline constexpr auto ArContentAction = "ar_content_action";
inline constexpr auto ArContentActionResult = "ar_content_action_result";

}  // namespace AnalyticsGeneratedConstants

class CollectibleActionParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_TEXT_PARAMETER(Name, "name")
    BRANTEL_TEXT_PARAMETER(Attribute, "attribute")
    BRANTEL_TEXT_PARAMETER(Action, "action")
};

// The slots are ten separate text keys, coll1 to coll10, not a list. With three slots set, coll4
// to coll10 are left out of the event.
class CollectiblesParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(DatasetId, "dataset_id")
    BRANTEL_TEXT_PARAMETER(Action, "action")
    BRANTEL_TEXT_PARAMETER(Coll1, "coll1")
    BRANTEL_TEXT_PARAMETER(Coll2, "coll2")
    BRANTEL_TEXT_PARAMETER(Coll3, "coll3")
    BRANTEL_TEXT_PARAMETER(Coll4, "coll4")
    BRANTEL_TEXT_PARAMETER(Coll5, "coll5")
    BRANTEL_TEXT_PARAMETER(Coll6, "coll6")
    BRANTEL_TEXT_PARAMETER(Coll7, "coll7")
    BRANTEL_TEXT_PARAMETER(Coll8, "coll8")
    BRANTEL_TEXT_PARAMETER(Coll9, "coll9")
    BRANTEL_TEXT_PARAMETER(Coll10, "coll10")
};

class ArContentActionParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(ContentType, "content_type")
    BRANTEL_TEXT_PARAMETER(AssetType, "asset_type")
    BRANTEL_TEXT_PARAMETER(AssetName, "asset_name")
    BRANTEL_INT_PARAMETER(Duration, "duration")
    BRANTEL_BOOL_PARAMETER(ArAvailable, "ar_available")
    BRANTEL_TEXT_PARAMETER(Mode, "mode")
    BRANTEL_TEXT_PARAMETER(Action, "action")
    BRANTEL_TEXT_PARAMETER(BackgroundType, "background_type")
};

// Takes the eight keys of ArContentActionParameters and adds social_media and avg_fps. Here
// avg_fps is a float, while GameFinishParameters sends the same key as an integer.
class ArContentActionResultParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(ContentType, "content_type")
    BRANTEL_TEXT_PARAMETER(AssetType, "asset_type")
    BRANTEL_TEXT_PARAMETER(AssetName, "asset_name")
    BRANTEL_INT_PARAMETER(Duration, "duration")
    BRANTEL_BOOL_PARAMETER(ArAvailable, "ar_available")
    BRANTEL_TEXT_PARAMETER(Mode, "mode")
    BRANTEL_TEXT_PARAMETER(Action, "action")
    BRANTEL_TEXT_PARAMETER(SocialMedia, "social_media")
    BRANTEL_FLOAT_PARAMETER(AvgFps, "avg_fps")
    BRANTEL_TEXT_PARAMETER(BackgroundType, "background_type")
};

namespace AnalyticsPostEventHelper {

void PostCollectibleActionEvent(const CollectibleActionParameters& parameters);
void PostCollectiblesEvent(const CollectiblesParameters& parameters);
void PostArContentActionEvent(const ArContentActionParameters& parameters);
void PostArContentActionResultEvent(const ArContentActionResultParameters& parameters);

}  // namespace AnalyticsPostEventHelper

}  // namespace Brantel::Analytics::Generated
