/*
 * Reads the build and the client environment on a worker, links them if their ids match, and
 * shares the result through a static cache. Unloading cancels the token of a load under way, so
 * that its late result is dropped. Listeners are called at once from the cache, or are added to
 * the event that a finished load raises.
 */
#include "libs/core/build_info/environment_handler.h"

#include "libs/core/settings/settings_serializer_json.h"
#include "platform/base/workers.h"

namespace Brantel::Build {
namespace {

constexpr std::string_view kBuildEnvironmentPath = EnvironmentConstants::BuildEnvironmentStreamingAssetPath;
constexpr std::string_view kClientEnvironmentPath = EnvironmentConstants::ClientEnvironmentStreamingAssetPath;

template <class Environment>
Shared<Environment> ReadEnvironment(const IPackagedFileReader& reader, std::string_view path) {
    const auto environment = MakeShared<Environment>();
    SettingsSerializerJson::Populate(Reflect(*environment), reader.ReadString(path));
    return environment;
}

}  // namespace

EnvironmentHandler::EnvironmentHandler(Log logger, std::shared_ptr<IPackagedFileReader> reader)
    : _logger(logger), _reader(std::move(reader)) {}

void EnvironmentHandler::LoadEnvironments() {
    if (IsEnvironmentsLoaded() || _load.IsPending()) {
        _logger.Warning("Trying to load environments again when it's already loaded");
        return;
    }
    // A new source, because UnloadBuildEnvironment leaves the old one cancelled, and a load with
    // its token would drop its result.
    _cancellation = {};
    _load = Load(_cancellation.Token());
}

void EnvironmentHandler::UnloadBuildEnvironment() {
    _cancellation.Cancel();
    _load = nullptr;
    _cached = nullptr;
}

Task<> EnvironmentHandler::Load(CancellationToken token) {
    try {
        const Shared<BuildEnvironment> loaded = co_await Workers::Run([reader = _reader] {
            const auto build = ReadEnvironment<BuildEnvironment>(*reader, kBuildEnvironmentPath);
            // If the ids differ, the build environment is still returned and cached, but this
            // client is not linked to it.
            build->TryMatchClientEnvironmentId(ReadEnvironment<ClientEnvironment>(*reader, kClientEnvironmentPath));
            return build;
        });
        if (token.IsCancellationRequested()) co_return;
        // Set before the event, so that a listener already finds the environments loaded.
        _cached = loaded;
        OnBuildEnvironmentLoaded(loaded);
    } catch (const std::exception& error) {
        _logger.Exception(error);
    }
}

void EnvironmentHandler::RequestBuildEnvironment(const Listener<Shared<BuildEnvironment>>& callback) {
    IsEnvironmentsLoaded() ? callback(_cached) : OnBuildEnvironmentLoaded.Add(callback);
}

void EnvironmentHandler::RequestClientEnvironment(const Listener<Shared<ClientEnvironment>>& callback) {
    RequestBuildEnvironment(
        [callback](const Shared<BuildEnvironment>& build) { callback(build->GetClientEnvironment()); });
}

}  // namespace Brantel::Build
