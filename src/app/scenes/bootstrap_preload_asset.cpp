/*
 * Turns the success or error event of a group of asset loads into the result of one task. Requests
 * are to be added before the step runs, because their count decides whether anything is loaded. A
 * lazy step completes its task before loading, while a required one leaves that to the events.
 */
#include "app/scenes/bootstrap_preload_asset.h"

namespace Brantel::Vovezur {

BootstrapPreloadAsset::BootstrapPreloadAsset(bool lazy, std::string id, Listener<> onLoadingDone)
    : _lazy(lazy), _id(std::move(id)), _onLoadingDone(std::move(onLoadingDone)) {
    _loaderGroup.OnRequestsSuccess.Add(this, &BootstrapPreloadAsset::OnRequestDone);
    _loaderGroup.OnRequestsError.Add(this, &BootstrapPreloadAsset::OnRequestFailed);
}

std::string BootstrapPreloadAsset::Name() const {
    return fmt::format("PreloadAsset({0}) - {1}", _loaderCount, _lazy ? "Lazy" : "Required");
}

void BootstrapPreloadAsset::AddRequest(AssetType type, std::string_view id) {
    if (id.empty()) return;
    _loaderGroup.Register(type, id);
    ++_loaderCount;
}

void BootstrapPreloadAsset::RegisterFallback(AssetType type, std::string_view id, std::string_view fallbackId) {
    _loaderGroup.RegisterFallback(type, id, fallbackId);
}

Task<> BootstrapPreloadAsset::DoExecute() {
    // A fresh source for each run; a completed one would end the next wait at once.
    _loadingTask = {};
    if (_loaderCount < 1) {
        _loadingTask.TrySetResult();
        return _loadingTask.GetTask();
    }
    // Once this is set, the later results leave the task as it is, so a lazy step's failed load
    // does not fail the boot.
    if (_lazy) _loadingTask.TrySetResult();
    _loaderGroup.Load();
    return _loadingTask.GetTask();
}

void BootstrapPreloadAsset::OnRequestDone() {
    _loadingTask.TrySetResult();
    // Runs for lazy steps too, whose task was completed long before.
    if (_onLoadingDone) _onLoadingDone();
}

void BootstrapPreloadAsset::OnRequestFailed() {
    const KeyNotFoundException cause(fmt::format("{} needs '{}'", _id, _loaderGroup.GetFirstFailed().value_or("")));
    _loadingTask.TrySetException(Exception("Failed loading", std::make_exception_ptr(cause)));
}

void BootstrapPreloadAsset::Destroy() {
    _loadingTask.TrySetCanceled();
    _loaderGroup.OnRequestsSuccess.RemoveAll(this);
    _loaderGroup.OnRequestsError.RemoveAll(this);
    _loaderGroup.ReleaseAll();
    _onLoadingDone = nullptr;
}

}  // namespace Brantel::Vovezur
