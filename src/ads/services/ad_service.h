/*
 * Runs ad requests one at a time and turns their outcomes into callbacks. `Update` starts a
 * coroutine for the head request; the coroutine queues a response, and a later `Update` matches it
 * to the head by id, then answers, requeues or drops the request. The request's status keeps the
 * two in step, as only an inactive head is sent.
 */
#pragma once

#include <deque>
#include <string>

#include "ads/services/ad_request.h"
#include "ads/services/concurrent_ring_buffer.h"
#include "ads/utility/instance_discovery.h"
#include "platform/base/object.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Ads {

/// A first-in, first-out queue of requests of which only the head is ever in flight. Sending polls `IsRequestCompleted`
/// every 500 ms on the main thread until it is true (`Success`), the attempt's time-out passes (`Timeout`, retried at
/// the back while retries are left) or the request is cancelled (never answered). `Update` works every second frame.
template <class TRequest, class TResponse>
class BaseService : public Object {
public:
    static constexpr int kPollMilliseconds = 500;

    ~BaseService() override = default;

    void EnqueueRequest(Shared<TRequest> request) {
        // Ids start at 1, so a default response with id 0 matches no request. A retry keeps its
        // id.
        request->Id = ++_idCounter;
        _requestQueue.push_back(std::move(request));
    }
    /// Throws `ConcurrentRingBufferException` when the two slots are taken.
    void EnqueueResponse(TResponse response);
    virtual void Update();
    virtual TResponse GenerateNewResponse(ResponseStatus status, int id) {
        TResponse response;
        response.Status = status;
        response.Id = id;
        return response;
    }

    int QueuedRequests() const { return static_cast<int>(_requestQueue.size()); }

protected:
    virtual void OnStartRequest(TRequest& request) = 0;
    virtual bool IsRequestCompleted(TRequest& request) = 0;
    virtual std::string ClassName() const = 0;

private:
    Task<> SendAsync(Shared<TRequest> request);

    std::deque<Shared<TRequest>> _requestQueue;
    ConcurrentRingBuffer<TResponse> _responseQueue{2};
    int _idCounter = 0;
    bool _skip = false;
};

namespace Detail {
void LogServiceUpdateFailure(const std::exception& error);
}  // namespace Detail

template <class TRequest, class TResponse>
void BaseService<TRequest, TResponse>::EnqueueResponse(TResponse response) {
    // `Enqueue` would spin on a full buffer, and as the same thread empties it in `Update`, that
    // wait would never end.
    if (_responseQueue.Count() == _responseQueue.Capacity()) {
        throw ConcurrentRingBufferException(
            ClassName() + " queue is at capacity and can not handle any more enqueues. This should not happen!");
    }
    _responseQueue.Enqueue(std::move(response));
}

template <class TRequest, class TResponse>
void BaseService<TRequest, TResponse>::Update() {
    if (_skip) {
        _skip = false;
        return;
    }
    _skip = true;
    TResponse response;
    // The response is taken out before the ids are compared, so one that does not match the head
    // is discarded.
    if (_responseQueue.TryDequeue(response) && !_requestQueue.empty() && _requestQueue.front()->Id == response.Id) {
        Shared<TRequest> request = _requestQueue.front();
        _requestQueue.pop_front();
        // A cancellation that comes after the response was queued still silences the request here,
        // even on success.
        if (!request->CheckCancel()) {
            try {
                if (response.Status == ResponseStatus::Timeout && request->CanRetry()) {
                    request->Retry();
                    // With A and B queued and A timed out, the order becomes B, A, and B is sent
                    // below in this same call.
                    _requestQueue.push_back(request);
                } else if (response.Status != ResponseStatus::Cancel) {
                    request->OnResponse(std::move(response));
                }
            } catch (const std::exception& error) {
                Detail::LogServiceUpdateFailure(error);
            }
        }
    }
    if (!_requestQueue.empty() && _requestQueue.front()->Status == RequestStatus::Inactive) {
        SendAsync(_requestQueue.front());
    }
}

template <class TRequest, class TResponse>
Task<> BaseService<TRequest, TResponse>::SendAsync(Shared<TRequest> request) {
    // Pending is set before the first suspension, so that no later `Update` sends the request
    // twice. Each way out below must queue a response, or the head stays pending and blocks the
    // queue.
    request->OnSent();
    const int id = request->Id;
    bool cancelled = false;
    try {
        co_await Yield();
        OnStartRequest(*request);
        while (!IsRequestCompleted(*request)) {
            co_await DelayMilliseconds(kPollMilliseconds);
            if (request->CheckCancel()) {
                cancelled = true;
                break;
            }
            // Tested after the wait but before the next completion test, so an ad that turns ready
            // during the wait that passes the limit still counts as timed out.
            if (request->ElapsedSeconds() > request->Timeout) {
                EnqueueResponse(GenerateNewResponse(ResponseStatus::Timeout, id));
                co_return;
            }
        }
        if (!cancelled) {
            EnqueueResponse(GenerateNewResponse(ResponseStatus::Success, id));
            co_return;
        }
    } catch (const std::exception&) {
        // A failure in the start or the completion test ends as a cancellation: no retry and no
        // callback.
        cancelled = true;
    }
    if (cancelled) EnqueueResponse(GenerateNewResponse(ResponseStatus::Cancel, id));
}

/// The requests of one kind of ad. The library's own services are not valid; an adapter's are.
class BaseAdService : public BaseService<AdRequest, AdResponse>, public IInstanceValidator {
protected:
    void OnStartRequest(AdRequest&) override {}
    // Unless overridden, a request succeeds at its first test, without a poll delay.
    bool IsRequestCompleted(AdRequest&) override { return true; }
};

class BaseRewardedAdService : public BaseAdService {
public:
    bool IsValidInstance() override { return false; }

protected:
    std::string ClassName() const override { return "BaseRewardedAdService"; }
};

class BaseInterstitialAdService : public BaseAdService {
public:
    bool IsValidInstance() override { return false; }

protected:
    std::string ClassName() const override { return "BaseInterstitialAdService"; }
};

}  // namespace Brantel::Ads
