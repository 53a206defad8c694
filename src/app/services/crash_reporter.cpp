/*
 * Sends exceptions, log lines and custom keys to the crash service, or holds them in a bounded
 * queue until the SDK is available. Reports go through SendOrQueue as one action each, and
 * AfterInit empties the queue sorted by date. Install connects the lower libraries, which report
 * through the sink without knowing this class. Queue, flag and sending share one mutex.
 */
#include "app/services/crash_reporter.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "app/services/mobile_sdk_init_helper.h"
#include "backend/gamedata/general_data.h"
#include "core/events/vovezur_event.h"
#include "core/gamedata/game_data_manager.h"
#include "core/vovezur_exception.h"
#include "libs/core/crash_reports.h"
#include "platform/base/clock.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/frame_loop.h"
#include "platform/sdk/crash_service.h"

namespace Brantel::Vovezur {
namespace {

/// Leaves the reporting function out of a report's trace.
constexpr int kOwnFrames = 1;

class Sink final : public ICrashReportSink {
    void LogVovezurException(const std::string& message, const std::exception_ptr& inner) override {
        CrashReporter::LogVovezurException(message, inner);
    }
    void LogException(const std::exception_ptr& error) override { CrashReporter::LogException(error); }
    void Log(const std::string& message) override { CrashReporter::Log(message); }
};

Sink sink;
// Held during Send as well. It is not recursive, so nothing the crash service runs within a call
// may report back through CrashReporter.
std::mutex queueMutex;
std::deque<CrashReporterAction> afterInit;
bool disableCollection = false;

const ResetStep kReset([] {
    CrashReports::SetSink(nullptr);
    BaseEvent::SetLogDuplicatedEventListeners(nullptr);
    const std::scoped_lock lock(queueMutex);
    afterInit.clear();
    disableCollection = false;
});

void Send(const CrashReporterAction& action) {
    // An action carries one kind of content, tested in this order; one with no exception, an empty
    // line and an empty key sends nothing.
    if (action.Exception) {
        CrashService::RecordException(action.Exception);
    } else if (!action.Log.empty()) {
        CrashService::AddBreadcrumb(action.Log);
    } else if (const auto& [key, value] = action.Key; !key.empty()) {
        CrashService::SetCustomKey(key, value);
        if (action.AsUserProperty) CrashService::SetUserProperty(key, value);
    }
}

void SendOrQueue(CrashReporterAction action) {
    // Stamped before the lock is taken, so threads that wait for it can queue out of order;
    // AfterInit sorts by this date.
    action.Date = Clock::LocalNow();
    const std::scoped_lock lock(queueMutex);
    // Tested under the lock that AfterInit holds while it empties the queue, so an action is
    // either queued before that or sent directly after it.
    if (MobileSdkInitHelper::IsSdkAvailable()) return Send(action);
    afterInit.push_back(std::move(action));
    if (afterInit.size() <= CrashReporter::kMaxQueuedActions) return;
    // Over the limit, the oldest breadcrumb goes first, which keeps exceptions and keys. That can
    // be the action just added, if it is the only one. With no breadcrumb queued, the front entry
    // goes.
    const auto oldestLine = std::ranges::find_if(afterInit, &CrashReporterAction::IsBreadcrumb);
    afterInit.erase(oldestLine != afterInit.end() ? oldestLine : afterInit.begin());
}

}  // namespace

void CrashReporter::Install() {
    CrashReports::SetSink(&sink);
    // Before the game data is loaded the flag cannot be read, and counts as off.
    BaseEvent::SetLogDuplicatedEventListeners([] {
        const Shared<GeneralData> general = GameDataManager::Instance().General();
        return general && general->LogDuplicatedEventListeners;
    });
}

void CrashReporter::LogVovezurException(const std::string& message) {
    Diagnostics::Error(message);
    LogException(std::make_exception_ptr(VovezurException(message, kOwnFrames)));
}

void CrashReporter::LogVovezurException(const std::string& message, const std::exception_ptr& exception) {
    // A null exception would be wrapped as the inner one and dereferenced when the report describes it.
    if (!exception) return LogVovezurException(message);
    Diagnostics::Error(fmt::format("Last Exception Stack: {0}", DescribeException(exception)));
    LogException(std::make_exception_ptr(VovezurException(message, exception, kOwnFrames)));
}

void CrashReporter::LogException(const std::exception_ptr& exception) {
    SendOrQueue({.Exception = exception});
}

void CrashReporter::Log(const std::string& message) {
    SendOrQueue({.Log = message});
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value, bool asUserProperty) {
    if (key.empty() || value.empty()) return;
    SendOrQueue({.Key = {std::string(key), std::string(value)}, .AsUserProperty = asUserProperty});
}

void CrashReporter::SetAuthID(std::string_view authId, bool isConnectedToProviders) {
    if (authId.empty()) return;
    SetCustomKey(UserIdKey, authId, true);
    if (isConnectedToProviders) SetCustomKey(HasCloudSaveKey, "true", true);
}

void CrashReporter::AfterInit() {
    const std::scoped_lock lock(queueMutex);
    // The queue stays as it is, so a later call can still send it.
    if (!MobileSdkInitHelper::IsSdkAvailable()) return;
    // Comes before the queue is sent, so that a DisableCollection from before the SDK was ready
    // covers those reports too.
    if (disableCollection) CrashService::SetCollectionEnabled(false);
    // Stable, so that calls made within one tick of the clock keep the order they were made in.
    std::ranges::stable_sort(afterInit, &CrashReporter::SortByDate);
    std::ranges::for_each(afterInit, &Send);
    afterInit.clear();
}

void CrashReporter::DisableCollection() {
    const std::scoped_lock lock(queueMutex);
    // Remembered for AfterInit, in case the SDK is not available yet.
    disableCollection = true;
    if (MobileSdkInitHelper::IsSdkAvailable()) CrashService::SetCollectionEnabled(false);
}

}  // namespace Brantel::Vovezur
