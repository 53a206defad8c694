/*
 * Sends the events of a game's course, from start through runs and revives to finish. Each post
 * stands alone: nothing here remembers that a game started or that a revive was offered, so the
 * order and pairing of events rest with the caller.
 */
#include "libs/analytics/generated/run_events.h"

#include "libs/analytics/analytics_event.h"
#include "libs/analytics/generated/post_event.h"

namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper {

using Detail::Post;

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
    // The request and the response are separate events; posting one does not post the other.
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::ReviveReq, parameters);
}

void PostReviveRespEvent(const ReviveRespParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::ReviveResp, parameters);
}

void PostRunFinishEvent(const RunFinishParameters& parameters) {
    Post<AnalyticsEvent>(AnalyticsGeneratedConstants::RunFinish, parameters);
}

}  // namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper
