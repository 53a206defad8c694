#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/cancellation.h"
#include "platform/base/clock.h"
#include "platform/base/listener.h"

namespace Brantel::Ads {

/// `Single` gets no retries; `Multiple` is retried after each time-out up to the configuration's limit.
enum class RequestType { Single = 0, Multiple = 1 };
enum class RequestStatus { Inactive = 0, Pending = 1, Finished = 2 };
enum class ResponseStatus { Timeout = 0, Success = 1, Cancel = 2 };

struct BaseServiceResponse {
    virtual ~BaseServiceResponse() = default;

    /// How long the answered attempt took.
    int64_t ElapsedTimeMS = 0;
    /// The request's.
    int Id = 0;
    ResponseStatus Status = ResponseStatus::Timeout;
};

/// What a caller of `AdManager::RequestRewardedAd` or `RequestInterstitial` receives, on the main thread: `Success`
/// when an ad can be created and played, `Timeout` when none came in time and no retry is left. A cancelled request is
/// never answered.
struct AdResponse : BaseServiceResponse {};

/// The caller's callback; it falls silent with its owner, as any `Listener` does.
using AdResponseCallback = Listener<AdResponse>;

/// A request that waits in a service's queue. `T` is its response.
template <class T>
class BaseServiceRequest {
public:
    static constexpr double MinTimeout = 0.5;

    BaseServiceRequest(Listener<T> callback, std::optional<CancellationTokenSource> tokenSource)
        : _tokenSource(std::move(tokenSource)) {
        AddResponseCallback(std::move(callback));
    }
    BaseServiceRequest(Listener<T> callback, std::optional<CancellationTokenSource> tokenSource, int retries,
                       int timeoutSeconds)
        : BaseServiceRequest(std::move(callback), std::move(tokenSource)) {
        Retries = retries;
        Timeout = timeoutSeconds > MinTimeout ? timeoutSeconds : MinTimeout;
    }
    virtual ~BaseServiceRequest() = default;

    /// A request without a token source is never cancelled.
    bool CheckCancel() const { return _tokenSource && _tokenSource->IsCancellationRequested(); }
    void CancelRequest() {
        if (_tokenSource && Status == RequestStatus::Pending) _tokenSource->Cancel();
    }
    void AddResponseCallback(Listener<T> callback) {
        if (callback) _callbacks.push_back(std::move(callback));
    }
    void OnSent() {
        Status = RequestStatus::Pending;
        _watch.Restart();
    }
    void OnResponse(T response) {
        Status = RequestStatus::Finished;
        _watch.Stop();
        response.ElapsedTimeMS = _watch.ElapsedMilliseconds();
        for (const Listener<T>& callback : std::vector<Listener<T>>(_callbacks)) {
            callback(response);
        }
    }
    double ElapsedSeconds() const { return _watch.ElapsedSeconds(); }
    bool CanRetry() const { return Retries > 0; }
    void Retry() {
        if (!CanRetry()) return;
        Status = RequestStatus::Inactive;
        --Retries;
    }

    int Id = 0;
    /// Attempts left after the current one.
    int Retries = 0;
    /// Seconds that an attempt may take.
    double Timeout = MinTimeout;
    RequestStatus Status = RequestStatus::Inactive;

private:
    std::optional<CancellationTokenSource> _tokenSource;
    Stopwatch _watch;
    std::vector<Listener<T>> _callbacks;
};

/// A request to load an ad for a placement.
class AdRequest : public BaseServiceRequest<AdResponse> {
public:
    AdRequest(std::string placementName, AdResponseCallback callback,
              std::optional<CancellationTokenSource> tokenSource, RequestType type)
        : BaseServiceRequest(std::move(callback), std::move(tokenSource)),
          _requestType(type),
          _placement(std::move(placementName)) {}
    AdRequest(std::string placementName, AdResponseCallback callback,
              std::optional<CancellationTokenSource> tokenSource, int retries, int timeoutSeconds, RequestType type)
        : BaseServiceRequest(std::move(callback), std::move(tokenSource), retries, timeoutSeconds),
          _requestType(type),
          _placement(std::move(placementName)) {}

    RequestType Type() const { return _requestType; }
    const std::string& Placement() const { return _placement; }

private:
    RequestType _requestType;
    std::string _placement;
};

}  // namespace Brantel::Ads
