#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Brantel {

/// Stands in for an attribution SDK. Nothing leaves the machine: what it is told is kept in memory for tests and
/// tools. Once started it hands out a conversion value in a later frame. Main thread only.
namespace AttributionService {

struct StartSettings {
    std::string ApiKey;
    std::string ApiSecret;
    bool Logging = false;
    int SessionTimeoutSeconds = 0;
    std::string CustomUserId;
};

/// Optional fields are sent only when set.
struct AdData {
    std::string AdPlatform;
    std::string Currency;
    double Revenue = 0;
    std::map<std::string, std::string> Fields;
};

/// Called with the value, the coarse value and the lock flag.
using ConversionHandler = std::function<void(int value, int coarseValue, bool locked)>;

void Start(StartSettings settings);
bool IsStarted();
void RegisterConversionHandler(ConversionHandler handler);
void RegisterForAdNetworkAttribution();
std::optional<int> ConversionValue();
void ResumeAllTracking();
void StopAllTracking();
bool IsTracking();
void SetDeviceToken(std::string token);

void Event(std::string name, std::map<std::string, std::string> data);
void Revenue(std::string currency, double amount);
void CustomRevenue(std::string name, std::string currency, double amount);
void CustomRevenue(std::string name, std::string currency, double amount, std::string sku, std::string productName,
                   std::string category, int quantity, double price);
void AdRevenue(AdData data);

/// What it was told since the start, one line each, oldest first: "event login", "revenue USD 1.99", ...
std::vector<std::string> Reports();
std::string DeviceToken();
/// For tests: the conversion value that the next start hands out, if any.
void SimulateConversionValue(std::optional<int> value);

}  // namespace AttributionService

}  // namespace Brantel
