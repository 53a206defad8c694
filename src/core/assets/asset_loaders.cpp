/*
 * Joins loaders to the shared asset requests and turns the answers into events. A single loader
 * holds one request and changes it only through `SwitchTo`; a group holds a list and joins it in
 * `Load`. Both are called back later from the completion queue, where an error first tries a
 * fallback and is reported only if there is none. `Load` sets `_unreported` and `_owesOutcome`,
 * from which `Report` tells when a group's outcome is due.
 */
#include "core/assets/asset_loaders.h"

#include "core/assets/asset_requests.h"
#include "core/systems/provided.h"

namespace Brantel::Vovezur {

AssetLoaderBase::AssetLoaderBase(AssetType type, const Object* owner, bool isReady) : _type(type), _isReady(isReady) {
    Owner = owner;
}

AssetLoaderBase::~AssetLoaderBase() {
    SwitchTo(nullptr);
}

void AssetLoaderBase::RequestExternal(std::string id, std::string url) {
    if (id == _assetId) return;
    // Must come before the new values are stored, as it empties both strings. It also raises
    // `OnRequestStopped`, even when nothing was held.
    ClearRequest();
    _assetId = std::move(id);
    _url = std::move(url);
    TryStartRequest();
}

void AssetLoaderBase::TryStartRequest() {
    if (!_isReady || !HasRequest()) return;
    OnRequestStarted();
    AssetRequests& manager = Provided<AssetRequests>::Current();
    SwitchTo(_url.empty() ? manager.GetRequest(_type, _assetId) : manager.GetExternalRequest(_type, _assetId, _url));
}

void AssetLoaderBase::ClearRequest() {
    SwitchTo(nullptr);
    _assetId.clear();
    _url.clear();
    OnRequestStopped();
}

void AssetLoaderBase::RegisterAssetFallback(std::string source, std::string target) {
    _assetFallbacks.insert_or_assign(std::move(source), std::move(target));
}

void AssetLoaderBase::OnAssetLoadError(AssetRequest& request) {
    // Looks up the id that failed, not the one asked for, so fallbacks can be chained: with A to B
    // and B to C, a failure of B loads C. `_assetId` stays A.
    const auto found = _assetFallbacks.find(request.AssetId());
    const Ref<AssetRequest> fallback =
        found != _assetFallbacks.end() ? Provided<AssetRequests>::Current().GetRequest(_type, found->second) : nullptr;
    // A fallback to the failed request itself counts as none: joined again, it would report the
    // same failure on every pass.
    if (fallback && fallback != &request) {
        SwitchTo(fallback);
    } else {
        OnRequestError();
    }
}

void AssetLoaderBase::SwitchTo(Ref<AssetRequest> request) {
    if (_request && _request != request) _request->RemoveClient(*this);
    _request = request;
    if (request) request->Load(*this);
}

void AbstractAssetLoaderGroup::Register(AssetType type, std::string_view id) {
    if (const auto request = Provided<AssetRequests>::Current().GetRequest(type, id)) _requests.push_back(request);
}

void AbstractAssetLoaderGroup::RegisterFallback(AssetType type, std::string_view id, std::string_view fallbackId) {
    // The key is the id alone, without regard to case, so a fallback for the same id under another
    // type is refused too.
    if (!_assetFallbacks.emplace(id, Provided<AssetRequests>::Current().GetRequest(type, fallbackId)).second) {
        throw ArgumentException(fmt::format("The asset '{}' already has a fallback.", id));
    }
}

void AbstractAssetLoaderGroup::Release(AssetType type, std::string_view id) {
    const Ref<AssetRequest> request = Provided<AssetRequests>::Current().GetRequest(type, id);
    const auto listed = std::ranges::find(_requests, request);
    if (listed == _requests.end()) return;
    _requests.erase(listed);
    // A request that was registered twice keeps the group as its client while an entry is left: released at once,
    // the remaining entry's asset could be unloaded under it.
    if (std::ranges::find(_requests, request) != _requests.end()) return;
    std::erase(_unreported, request);
    request->RemoveClient(*this);
}

Shared<Asset> AbstractAssetLoaderGroup::GetAsset(AssetType type, std::string_view id) const {
    const Ref<AssetRequest> request = Provided<AssetRequests>::Current().GetRequest(type, id);
    if (request && request->GetAsset()) return request->GetAsset();
    const Ref<AssetRequest> fallback = FallbackOf(id);
    return fallback ? fallback->GetAsset() : nullptr;
}

void AbstractAssetLoaderGroup::Load() {
    _owesOutcome = true;
    OnRequestsStarted();
    // Copied after the event, so that requests its handlers register are waited for as well.
    _unreported = _requests;
    for (auto request = _requests.rbegin(); request != _requests.rend(); ++request) {
        (*request)->Load(*this);
    }
}

void AbstractAssetLoaderGroup::ReleaseAll() {
    DropRequests();
    ClearFallbacks();
    // Reset before the event, or a handler that calls `Load` again would lose its outcome.
    _owesOutcome = false;
    OnRequestsStopped();
}

void AbstractAssetLoaderGroup::DropRequests() {
    for (const Ref<AssetRequest>& request : std::exchange(_requests, {})) {
        if (request) request->RemoveClient(*this);
    }
    _unreported.clear();
}

bool AbstractAssetLoaderGroup::IsComplete() const {
    return std::ranges::all_of(_requests, [](const auto& request) { return request->IsResolved(); });
}

bool AbstractAssetLoaderGroup::IsFullyLoaded() const {
    return IsComplete() && !HasAnyFailed();
}

std::optional<std::string> AbstractAssetLoaderGroup::GetFirstFailed() const {
    for (auto request = _requests.rbegin(); request != _requests.rend(); ++request) {
        if ((*request)->Status() == RequestStatus::Failed) return (*request)->AssetId();
    }
    return std::nullopt;
}

void AbstractAssetLoaderGroup::OnAssetLoadError(AssetRequest& request) {
    const Ref<AssetRequest> failed = &request;
    const Ref<AssetRequest> fallback = FallbackOf(request.AssetId());
    if (!fallback || fallback == failed) return Report(request, OnRequestSingleError);
    request.RemoveClient(*this);
    // The fallback takes the failed request's place in both lists, so the order is kept and the
    // group goes on waiting: A, B becomes C, B when A falls back to C.
    std::ranges::replace(_requests, failed, fallback);
    std::ranges::replace(_unreported, failed, fallback);
    fallback->Load(*this);
}

void AbstractAssetLoaderGroup::Report(AssetRequest& request, const Event<Ref<AssetRequest>>& single) {
    std::erase(_unreported, Ref(&request));
    // Turns null if a handler destroys the group, whose members must not be touched then.
    const Ref self = this;
    single(&request);
    // All may be resolved before all have reported: when A and B are both done, A's report still
    // leaves B in `_unreported`, and only B's brings the outcome.
    if (!self || !_owesOutcome || !_unreported.empty() || !IsComplete()) return;
    _owesOutcome = false;
    HasAnyFailed() ? OnRequestsError() : OnRequestsSuccess();
}

Ref<AssetRequest> AbstractAssetLoaderGroup::FallbackOf(std::string_view id) const {
    const auto found = _assetFallbacks.find(id);
    return found != _assetFallbacks.end() ? found->second : nullptr;
}

}  // namespace Brantel::Vovezur
