/*
 * Keeps attribution calls as text lines in one in-memory state and hands a conversion value to
 * registered handlers after a start. The event and revenue methods format one line and pass it to
 * Report, which drops it unless the service is started and tracking is on. Start launches a
 * coroutine that stores the value and then calls the handlers. Nothing here locks, so the calls
 * must share one thread.
 */
#include "platform/sdk/attribution_service.h"

#include <fmt/core.h>

#include "platform/base/diagnostics.h"
#include "platform/base/task.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

constexpr std::size_t kMaxReports = 512;

struct State {
    bool started = false;
    bool tracking = true;
    AttributionService::StartSettings settings;
    std::vector<AttributionService::ConversionHandler> handlers;
    std::optional<int> conversionValue;
    std::optional<int> nextConversionValue = 1;
    std::string deviceToken;
    std::vector<std::string> reports;
};

State state;

const ResetStep kReset([] { state = {}; });

// Lines told before Start or while tracking is stopped are lost, not queued for later. At 512
// lines the oldest makes room, so the 513th leaves 512 lines with the former second one in front.
void Report(std::string line) {
    if (!state.started || !state.tracking) return;
    if (state.reports.size() == kMaxReports) state.reports.erase(state.reports.begin());
    state.reports.push_back(std::move(line));
}

Task<> HandOutConversionValue(std::optional<int> value) {
    // Waiting first lets handlers registered after Start, but before the coroutine resumes, still
    // get the value. One registered after the hand-out is not called for it and has to ask
    // ConversionValue.
    co_await Yield();
    if (!value) co_return;
    // Stored before the handlers run, so that a handler calling ConversionValue already sees it.
    state.conversionValue = value;
    for (const auto& handler : state.handlers) {
        Diagnostics::Guard([&] { handler(*value, 0, false); });
    }
}

}  // namespace

void AttributionService::Start(StartSettings settings) {
    // A repeated start keeps the first settings and hands out nothing more.
    if (state.started) return;
    state.started = true;
    state.settings = std::move(settings);
    HandOutConversionValue(state.nextConversionValue);
}

bool AttributionService::IsStarted() {
    return state.started;
}

void AttributionService::RegisterConversionHandler(ConversionHandler handler) {
    state.handlers.push_back(std::move(handler));
}

void AttributionService::RegisterForAdNetworkAttribution() {
    Report("register");
}

std::optional<int> AttributionService::ConversionValue() {
    return state.conversionValue;
}

void AttributionService::ResumeAllTracking() {
    state.tracking = true;
}

void AttributionService::StopAllTracking() {
    state.tracking = false;
}

bool AttributionService::IsTracking() {
    return state.tracking;
}

void AttributionService::SetDeviceToken(std::string token) {
    state.deviceToken = std::move(token);
}

void AttributionService::Event(std::string name, std::map<std::string, std::string> data) {
    std::string line = "event " + name;
    // The map is ordered by key, so "login" with b=2 and a=1 gives "event login a=1 b=2" whatever
    // order the caller used.
    for (const auto& [key, value] : data)
        line += fmt::format(" {}={}", key, value);
    Report(std::move(line));
}

void AttributionService::Revenue(std::string currency, double amount) {
    Report(fmt::format("revenue {} {}", currency, amount));
}

void AttributionService::CustomRevenue(std::string name, std::string currency, double amount) {
    Report(fmt::format("custom_revenue {} {} {}", name, currency, amount));
}

void AttributionService::CustomRevenue(std::string name, std::string currency, double amount, std::string sku,
                                       std::string productName, std::string category, int quantity, double price) {
    Report(fmt::format("custom_revenue {} {} {} {} {} {} {} {}", name, currency, amount, sku, productName, category,
                       quantity, price));
}

void AttributionService::AdRevenue(AdData data) {
    std::string line = fmt::format("ad_revenue {} {} {}", data.AdPlatform, data.Currency, data.Revenue);
    for (const auto& [key, value] : data.Fields)
        line += fmt::format(" {}={}", key, value);
    Report(std::move(line));
}

std::vector<std::string> AttributionService::Reports() {
    return state.reports;
}

std::string AttributionService::DeviceToken() {
    return state.deviceToken;
}

void AttributionService::SimulateConversionValue(std::optional<int> value) {
    // Start copies this into its coroutine, so it has to be set before then. With an empty value
    // no handler is called and ConversionValue stays empty.
    state.nextConversionValue = value;
}

}  // namespace Brantel
