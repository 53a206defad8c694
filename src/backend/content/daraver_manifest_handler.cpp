/*
 * Keeps at most one manifest load current: starting a load cancels the source of the one before
 * it, and a load that ends lets go of its own source. A service load logs its errors and
 * cancellations instead of throwing, so what decides on the local fallback is whether a manifest
 * is held. The accessors read that same held manifest, and so may change their answers after any
 * load.
 */
#include "backend/content/daraver_manifest_handler.h"

#include "backend/content/daraver_service_handler.h"
#include "backend/content/manifest_extensions.h"
#include "core/async/cancellation_extensions.h"
#include "libs/core/build_info/details.h"
#include "libs/core/crash_reports.h"

namespace Brantel::Vovezur {

std::string DaraverManifestHandler::AppVersion() const {
    return _activeManifest ? _activeManifest->Version : "";
}

std::string DaraverManifestHandler::AddressablesContentTag() const {
    const Shared<Build::Details> build = Build::Details::Instance();
    return _activeManifest && build ? _activeManifest->GetAddressablesContentTag(build->BuildIdentifier()) : "";
}

Daraver::ManifestLifecycle DaraverManifestHandler::LifeCycle() const {
    return _activeManifest ? _activeManifest->Lifecycle : Daraver::ManifestLifecycle::unknown;
}

std::string DaraverManifestHandler::GetService(std::string_view key) const {
    return _activeManifest ? _activeManifest->Services.GetOrDefault(key) : "";
}

std::string DaraverManifestHandler::GetMetadata(std::string_view key, std::string fallback) const {
    return ManifestExtensions::GetMetadata(_activeManifest, key, std::move(fallback));
}

Task<> DaraverManifestHandler::LoadManifest(std::optional<Daraver::ClientExperiment> experiment,
                                            CancellationToken token) {
    const CancellationTokenSource activity = BeginActivity(token);
    co_await TryLoadRemote(std::move(experiment), activity.Token());
    // Tests for a held manifest, not for success: after a failed update an older manifest stays in
    // use and no store is read or wiped.
    if (!_activeManifest) co_await LoadFallback(activity.Token());
    EndActivity(activity);
}

Task<> DaraverManifestHandler::LoadLocalManifest(CancellationToken token) {
    const CancellationTokenSource activity = BeginActivity(token);
    try {
        _activeManifest = co_await _service->LoadManifest(activity.Token());
    } catch (...) {
        // Unlike the service load, this one passes cancellation and errors on to its caller, so
        // the source is released first.
        EndActivity(activity);
        throw;
    }
    EndActivity(activity);
}

void DaraverManifestHandler::CancelAll() {
    CancelAndDispose(_currentActivityToken);
}

CancellationTokenSource DaraverManifestHandler::BeginActivity(const CancellationToken& token) {
    CancelAll();
    _currentActivityToken = CancellationTokenSource::Linked({token});
    // Returns a copy, which the load hands back to EndActivity. If load B starts during load A,
    // A's copy no longer equals the held source, and B stays cancellable.
    return *_currentActivityToken;
}

void DaraverManifestHandler::EndActivity(const CancellationTokenSource& activity) {
    if (_currentActivityToken == activity) _currentActivityToken.reset();
}

Task<> DaraverManifestHandler::TryLoadRemote(std::optional<Daraver::ClientExperiment> experiment,
                                             CancellationToken token) {
    try {
        // The experiment is set before the update, and if setting it throws, no update is asked
        // for.
        if (experiment) co_await _service->SetExperiment(*experiment, token);
        // Both members are assigned only once the call has succeeded, so a throw leaves the old
        // manifest and the old flag together.
        std::tie(_activeManifest, _needsDataUpdate) = co_await _service->UpdateManifest(token);
    } catch (const OperationCanceledException&) {
        _logger.Info("UpdateManifest::Cancelled");
    } catch (const std::exception& error) {
        _logger.Error(error.what());
    }
}

Task<> DaraverManifestHandler::LoadFallback(CancellationToken token) {
    try {
        _activeManifest = co_await _service->LoadManifest(token);
        co_return;
    } catch (const OperationCanceledException&) {
        _logger.Info("LoadManifest::Cancelled");
        co_return;
    } catch (const std::exception& error) {
        _logger.Error(error.what());
        CrashReports::LogVovezurException("Daraver Load Manifest Critical Failure", std::current_exception());
    }

    // A catch handler may not contain co_await, so the wipe and second read stand after it. The
    // co_return statements above let only a failure other than cancellation get here. An error in
    // this block, cancellation aside, goes out to the caller of LoadManifest.
    try {
        co_await _service->Clear(token);
        _activeManifest = co_await _service->LoadManifest(token);
    } catch (const OperationCanceledException&) {
        _logger.Info("Clear::Cancelled");
    }
}

}  // namespace Brantel::Vovezur
