/*
 * Finds the one usable attribution provider, starts it with the packaged configuration and the
 * player's data, and passes the game's reports on to it. A start first searches the registered
 * factories, then attaches the handlers for conversion and attribution data, starts the provider,
 * and last connects deep links and ad impressions. Links are cut into key and value texts, raised
 * as an event and reported from there. The factories, the loaded configuration and the manager sit
 * in one shared state, of which a reset keeps the factories alone. The base provider turns
 * purchases and revenue into plain events for providers without calls of their own.
 */
#include "libs/analytics/attribution/user_attribution.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <set>

#include "platform/base/describe.h"
#include "platform/base/scheduler.h"
#include "platform/device/app_status.h"
#include "platform/device/external_links.h"
#include "platform/scene/frame_loop.h"
#include "platform/sdk/ad_mediation_service.h"
#include "platform/sdk/ad_network_records.h"
#include "platform/sdk/attribution_service.h"

namespace Brantel::UserAttribution {

DESCRIBE(ProviderConfiguration) {
    FIELD(Debug);
}

namespace {

struct State {
    std::vector<std::pair<std::string, ProviderFactory>> factories;
    Shared<ProviderConfiguration> configuration;
    std::unique_ptr<UserAttributionManager> manager;
};

// Built at first use, so that a provider registering while another file's static objects are being
// initialised finds the list ready.
State& Registry() {
    static State state;
    return state;
}

// The factories stay: each is registered once, and without them the next start would find no
// provider. Dropping the configuration makes the next start look the asset up again.
const ResetStep kReset([] {
    Registry().configuration = nullptr;
    Registry().manager.reset();
});

std::string FormatNumber(double value) {
    return fmt::format("{}", value);
}

/// Reports each impression of the ad mediation as ad revenue. The network raises it on its own thread, so the report
/// waits for the main thread.
void WatchAdImpressions() {
    static uint64_t subscription = 0;
    static uint64_t networkSerial = 0;
    AdMediationService& network = AdMediationService::Instance();
    // The subscription number belongs to the service that gave it out, so it is only removed from
    // a service with the remembered serial. Without the removal a repeated start would report each
    // impression twice.
    if (networkSerial == network.Serial()) network.ImpressionDataReady.Remove(subscription);
    networkSerial = network.Serial();
    subscription = network.ImpressionDataReady.Add([](const std::shared_ptr<const AdNetworkImpression>& impression) {
        if (!impression) return;
        ObjectMap data{{"ad_unit_id", impression->instanceId},       {"ad_unit_name", impression->instanceName},
                       {"impression_id", impression->auctionId},     {"network_name", impression->adNetwork},
                       {"ad_placement_name", impression->placement}, {"ad_type", impression->adUnit},
                       {"precision", impression->precision}};
        // An impression without a revenue is still reported, with 0.
        const float revenue = static_cast<float>(impression->revenue.value_or(0));
        // The manager is looked up when the task runs, not captured: a reset in between may have
        // destroyed it, and the report is then dropped.
        Scheduler::Post([data = std::move(data), revenue] {
            if (Registry().manager) Registry().manager->TrackAdRevenue("IronSource", "USD", revenue, data);
        });
    });
}

}  // namespace

// A null value gives an empty text, so a caller that must tell null from empty has to check before
// the call.
std::string TextOf(const DataValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value)) return FormatNumber(*real);
    return {};
}

Shared<ProviderConfiguration> ProviderConfiguration::ActiveConfiguration() {
    Shared<ProviderConfiguration>& kept = Registry().configuration;
    // Only a found asset is kept; after a miss the next call searches again.
    if (!kept) kept = Assets::Find<ProviderConfiguration>(UserAttributionConstants::ActiveProviderConfigurationPath);
    return kept;
}

// Configuration and player are stored first, so that the provider's own `InitializeInternal` can
// read them. `_isInitialized` is not touched here: the provider has to set it for the manager to
// count as initialised.
void BaseProvider::Initialize(Shared<ProviderConfiguration> configuration, UserData user) {
    _configuration = std::move(configuration);
    _currentUser = std::move(user);
    InitializeInternal();
}

// The fallback for a provider without a purchase call: a price of 4.99 in "EUR" becomes the event
// "purchase" with revenue "4.99" and currency "EUR".
void BaseProvider::TrackIAP(double price, const std::string& currency) {
    const TextMap data{{"revenue", FormatNumber(price)}, {"currency", currency}};
    TrackEvent("purchase", &data);
}

// The fallback passes on the event's name alone; a provider that wants the amount or the product
// must override this.
void BaseProvider::TrackCustomRevenue(const std::string& eventName, const std::optional<std::string>&, double,
                                      const std::optional<std::string>&, const std::string&, const std::string&, int,
                                      double) {
    TrackEvent(eventName, nullptr);
}

void BaseProvider::TrackAdRevenue(const std::string& mediationName, const std::string& currencyCode, float revenue,
                                  const ObjectMap& impressionData) {
    TextMap data{{"ad_mediation", mediationName}, {"currency", currencyCode}, {"revenue", FormatNumber(revenue)}};
    for (const auto& [key, value] : impressionData) {
        // Null values are left out instead of sent as empty texts. An impression value named like
        // one of the three entries above replaces it.
        if (!std::holds_alternative<std::monostate>(value)) data.insert_or_assign(key, TextOf(value));
    }
    TrackEvent("ad_revenue", &data);
}

namespace Utils {

// The constant result lets the initialiser of a static variable make the call.
bool RegisterProvider(std::string name, ProviderFactory factory) {
    Registry().factories.emplace_back(std::move(name), std::move(factory));
    return true;
}

// Builds every registered provider and asks each whether it is valid. A factory that throws or
// returns null is logged and skipped, so one broken provider does not hide a working one.
// Providers that are not chosen are destroyed on return.
std::unique_ptr<BaseProvider> FindValidInstance(const Log& logger) {
    std::vector<std::pair<std::string, std::unique_ptr<BaseProvider>>> valid;
    for (const auto& [name, factory] : Registry().factories) {
        try {
            std::unique_ptr<BaseProvider> provider = factory(logger);
            if (!provider) {
                logger.ErrorFormat("Could not create provider of type {0}", name);
            } else if (provider->IsValidInstance()) {
                valid.emplace_back(name, std::move(provider));
            }
        } catch (const std::exception& error) {
            logger.ErrorFormat("Exception while creating instance of type {0}. {1}", name, error.what());
        }
    }
    if (valid.empty()) {
        logger.Error("Could not find any valid provider!");
        return nullptr;
    }
    // Picking one of several would make the target of the reports depend on the order of
    // registration, so none is taken.
    if (valid.size() > 1) {
        logger.Error("We found multiple valid providers. This should not happen. The found types are:");
        for (const auto& entry : valid)
            logger.Error(entry.first);
        return nullptr;
    }
    return std::move(valid.front().second);
}

bool ApplicationCanOpenUrl(const std::string& url) {
    return ExternalLinks::CanOpen(url);
}

// The address is taken by value because it is used after the suspension, when the caller's text
// may be gone.
Task<bool> ApplicationOpenUrl(std::string url) {
    co_await Yield();
    co_return ExternalLinks::Open(url);
}

std::optional<TextMap> GetAttributionDataFromUrl(const std::string& url, const Log& logger) {
    // A quick test that does not look at the order of the signs: "a=b?c" passes it and ends as an
    // empty map, not as null.
    if (url.empty() || url.find('?') == std::string::npos || url.find('=') == std::string::npos) return std::nullopt;
    // A link beyond the bounds that every reader of a link keeps is none of ours, and is read as one without a query:
    // read piece by piece, a link of 200,000 parameters held the game for seconds, and minutes under a checked build.
    const auto separators = std::ranges::count_if(url, [](char c) { return c == '?' || c == '&'; });
    if (url.size() > ExternalLinks::kLongestLinkBytes ||
        static_cast<std::size_t>(separators) > ExternalLinks::kMostLinkParameters) {
        return std::nullopt;
    }
    TextMap result;
    std::set<std::string> repeated;
    std::vector<std::string> pieces;
    std::string piece;
    // Both signs separate alike, so "x?a=1&b=2?c=3" is cut into "x", "a=1", "b=2" and "c=3".
    // Nothing is decoded; escaped characters stay as they are.
    for (const char c : url) {
        if (c == '?' || c == '&') {
            pieces.push_back(std::move(piece));
            // A string that was moved from has no defined content, so it is emptied before it is
            // filled again.
            piece.clear();
        } else {
            piece += c;
        }
    }
    pieces.push_back(std::move(piece));
    // The first piece is what stands before the first separator and is never a pair.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::string& pair = pieces[i];
        const std::size_t equals = pair.find('=');
        // A pair needs exactly one "=": "a" and "a=b=c" are skipped without a log line, while "a="
        // is kept with an empty value.
        if (equals == std::string::npos || pair.find('=', equals + 1) != std::string::npos) continue;
        std::string key = pair.substr(0, equals);
        std::string value = pair.substr(equals + 1);
        // The first value of a key wins.
        if (result.contains(key)) {
            // Once for each name: an error line, with its trace, for every repeat let one link flood the log.
            if (repeated.insert(key).second) {
                logger.Error("Duplicate key " + key + " with value: " + value +
                             " found in attribution data. This is not supported. Ignoring.");
            }
            continue;
        }
        result.emplace(std::move(key), std::move(value));
    }
    return result;
}

}  // namespace Utils

UserAttributionManager& UserAttributionManager::Instance() {
    std::unique_ptr<UserAttributionManager>& manager = Registry().manager;
    if (!manager) manager = std::make_unique<UserAttributionManager>();
    return *manager;
}

// May be called again after a failed start, and then searches anew. A provider found before a
// later check fails stays in place, so reports already reach it although it was not started.
void UserAttributionManager::Initialize(Log logger, UserData user) {
    Logger = std::move(logger);
    const auto fail = [this](const char* message, bool warning = false) {
        if (warning) {
            Logger.Warning(message);
        } else {
            Logger.Error(message);
        }
        // Throws in every case, also after a mere warning, so the code after each check can rely
        // on what was checked.
        throw UserAttributionInitException(message);
    };
    if (IsInitialized()) fail("The UserAttributionManager is already initialized.", true);
    _provider = Utils::FindValidInstance(Logger);
    if (!_provider) fail("No provider found. Abort!");
    _activeConfiguration = ProviderConfiguration::ActiveConfiguration();
    if (!_activeConfiguration) fail("Could not find active configuration. Abort!");
    if (!user.Validate()) fail("User Id passed is empty. Abort!");

    // A repeated start, after one whose provider failed to start, would add a second pair of handlers, and every
    // conversion and deep link from then on would be reported twice.
    OnReceivedConversionData.RemoveAll(this);
    OnReceivedAttributionData.RemoveAll(this);
    OnReceivedConversionData.Add(this, [this](const ObjectMap& data) { TrackEvent("user_conversion", &data); });
    OnReceivedAttributionData.Add(this, [this](const TextMap& data) {
        if (_provider) _provider->TrackEvent("user_attribution", &data);
    });
    // The handlers above are attached by now, so data that arrives during the provider's start is
    // reported too. If the start throws, neither links nor impressions are connected.
    _provider->Initialize(_activeConfiguration, std::move(user));
    SetupDeepLinking();
    WatchAdImpressions();
}

void UserAttributionManager::SetupDeepLinking() {
    const std::string& launchUrl = ExternalLinks::LaunchUrl();
    if (!launchUrl.empty()) ApplicationLaunchAttributionData = ResolveAttributionData(launchUrl);
    // As the handlers above: one deep link must give one report, however often the start was tried.
    ExternalLinks::LinkReceived().RemoveAll(this);
    // A link received while running is raised as an event rather than reported directly: the
    // handler added in `Initialize` reports it, and the game's own listeners hear it as well.
    ExternalLinks::LinkReceived().Add(this, [this](const std::string& url) {
        if (std::optional<TextMap> data = ResolveAttributionData(url)) OnReceivedAttributionData(*data);
    });
    // The launch link has an event name of its own and is not raised through
    // `OnReceivedAttributionData`; the game reads it from the field. `Initialize` has already made
    // sure of the provider.
    if (ApplicationLaunchAttributionData) {
        _provider->TrackEvent("user_launch_attribution", &*ApplicationLaunchAttributionData);
    }
}

// Null comes back only for an empty text. Otherwise the map has at least one entry: "x?a=1" gives
// a = "1", and "promo", which has no query, gives attribution = "promo".
std::optional<TextMap> UserAttributionManager::ResolveAttributionData(const std::string& data) {
    if (data.empty()) {
        Logger.Error("Received a deep link event with no data. Ignoring.");
        return std::nullopt;
    }
    std::optional<TextMap> resolved = Utils::GetAttributionDataFromUrl(data, Logger);
    if (resolved && !resolved->empty()) return resolved;
    Logger.Warning("Could not resolve attribution data received. Adding it to dictionary under the key *attribution*");
    return TextMap{{"attribution", data}};
}

void UserAttributionManager::SetGDPRConsent(bool consent) {
    if (!_provider) {
        Logger.Error("No provider found. Can't set user's GDPR choice.");
        return;
    }
    _provider->SetGDPRConsent(consent);
}

// The reports go to the provider found, started or not. Before a start has found one there is none: the report is
// dropped, since following the missing provider would throw into the caller, a tutorial step or a purchase.
void UserAttributionManager::SetUninstallToken(const std::string& token) {
    if (_provider) _provider->SetServerUninstallToken(token);
}

// Calls the provider directly: a bare `nullptr` would fit both `TrackEvent` overloads of this
// class and not compile.
void UserAttributionManager::Forward(const std::string& eventName) {
    if (_provider) _provider->TrackEvent(eventName, nullptr);
}

void UserAttributionManager::TrackIAP(double price, const std::string& currency) {
    if (_provider) _provider->TrackIAP(price, currency);
}

void UserAttributionManager::TrackEvent(const std::string& eventName, const TextMap* data) {
    if (_provider) _provider->TrackEvent(eventName, data);
}

// Without data the provider gets an empty map, not a null pointer. Null values become empty texts
// here, whereas the base provider's ad revenue leaves them out.
void UserAttributionManager::TrackEvent(const std::string& eventName, const ObjectMap* data) {
    TextMap texts;
    if (data != nullptr) {
        for (const auto& [key, value] : *data)
            texts.emplace(key, TextOf(value));
    }
    TrackEvent(eventName, &texts);
}

void UserAttributionManager::TrackAdRevenue(const std::string& mediationName, const std::string& currencyCode,
                                            float revenue, const ObjectMap& impressionData) {
    if (_provider) _provider->TrackAdRevenue(mediationName, currencyCode, revenue, impressionData);
}

}  // namespace Brantel::UserAttribution
