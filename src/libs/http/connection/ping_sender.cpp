#include "libs/http/connection/ping_sender.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <typeinfo>

#include "libs/http/http_requester.h"
#include "platform/base/workers.h"
#include "platform/device/http_transfer.h"

namespace Brantel {
namespace {

PingAnswer AnswerOf(const HttpResponse& response) {
    PingAnswer answer{.answered = true, .succeeded = response.IsSuccess()};
    if (answer.succeeded) answer.serverTime = DateTime::TryParseHttpDate(response.headers.Find("Date").value_or(""));
    return answer;
}

/// Sends on a thread of its own, which it keeps, the request that it made once. The main thread only hands over a
/// number and takes back a few plain values, so that a ping allocates nothing there.
///
/// It keeps the pace of the workers: while they are deterministic, a ping sent in one frame is carried in the next,
/// the main thread waiting for it, so that its answer comes in the same frame on every run; while peers may hang, or
/// in the game, it runs free and the listener's time-out ends it.
class ThreadPingSender final : public PingSender {
public:
    ThreadPingSender(HttpRequest request, Shared<HttpRequester> requester)
        : _request(std::move(request)), _requester(std::move(requester)), _thread([this] { Serve(); }) {}

    ~ThreadPingSender() override {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
            _transfer.Cancel();
        }
        _changed.notify_all();
        _thread.join();
    }

    std::optional<PingAnswer> Send() override {
        {
            const std::lock_guard lock(_mutex);
            ++_sent;
            if (RunsFree()) _released = _sent;
        }
        _changed.notify_all();
        return std::nullopt;
    }

    std::optional<PingAnswer> Poll() override {
        std::unique_lock lock(_mutex);
        if (_answered == _sent) return _answer;
        if (_released == _sent) return std::nullopt;
        _released = _sent;
        _changed.notify_all();
        if (RunsFree()) return std::nullopt;
        const PacedWaits::Timed waiting(PacedWaits::Kind::Ping);
        _changed.wait(lock, [this] { return _answered == _sent; });
        return _answer;
    }

    void Abandon() override {
        const std::lock_guard lock(_mutex);
        _abandoned = _sent;
        if (_carrying == _sent) _transfer.Cancel();
    }

    TimeSpan TimeLimit() const override { return _requester->Timeout(); }

private:
    static bool RunsFree() { return !Workers::IsDeterministic() || Workers::PeersMayHang(); }

    void Serve() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _changed.wait(lock, [this] { return _stopping || _released > _taken; });
            if (_stopping) return;
            _taken = _released;
            if (_abandoned == _taken) continue;
            // Made here rather than kept, since a cancelled source stays cancelled.
            const CancellationTokenSource transfer;
            _transfer = transfer;
            _carrying = _taken;
            lock.unlock();
            PingAnswer answer;
            try {
                answer = AnswerOf(TransferBlocking(_request, transfer.Token()));
            } catch (const std::exception&) {
                // Whatever went wrong, the backend was not reached.
            }
            lock.lock();
            _carrying = 0;
            _answer = answer;
            _answered = _taken;
            _changed.notify_all();
        }
    }

    const HttpRequest _request;
    const Shared<HttpRequester> _requester;

    std::mutex _mutex;
    std::condition_variable _changed;
    /// Pings are numbered from 1: the last sent, let go to the thread, taken by it, being carried, answered and
    /// abandoned.
    std::uint64_t _sent = 0;
    std::uint64_t _released = 0;
    std::uint64_t _taken = 0;
    std::uint64_t _carrying = 0;
    std::uint64_t _answered = 0;
    std::uint64_t _abandoned = 0;
    PingAnswer _answer;
    /// Of the transfer under way.
    CancellationTokenSource _transfer;
    bool _stopping = false;
    std::thread _thread;
};

/// Through a requester that may do more with a request, such as one that reports each to a developer.
class RequesterPingSender final : public Object, public PingSender {
public:
    RequesterPingSender(Shared<IHttpRequester> requester, std::string url)
        : _requester(std::move(requester)), _url(std::move(url)) {}

    ~RequesterPingSender() override {
        _abandon.Cancel();
        MarkDestroyed();
    }

    std::optional<PingAnswer> Send() override {
        _answer.reset();
        _abandon = CancellationTokenSource();
        Exchange(_abandon.Token());
        return _answer;
    }

    std::optional<PingAnswer> Poll() override { return _answer; }

    void Abandon() override { _abandon.Cancel(); }

    TimeSpan TimeLimit() const override { return TimeSpan::MaxValue(); }

private:
    Task<> Exchange(CancellationToken ct) {
        PingAnswer answer;
        try {
            answer = AnswerOf(co_await _requester->Request({.url = _url}, ct));
        } catch (const std::exception&) {
            // The backend was not reached.
        }
        if (!ct.IsCancellationRequested()) _answer = answer;
    }

    Shared<IHttpRequester> _requester;
    std::string _url;
    CancellationTokenSource _abandon;
    std::optional<PingAnswer> _answer;
};

}  // namespace

std::unique_ptr<PingSender> PingSender::For(Shared<IHttpRequester> requester, std::string url) {
    const Shared<HttpRequester> plain = requester.As<HttpRequester>();
    // A client of another kind does its own sending, which the thread would pass by.
    const HttpClient* client = plain ? plain->Client().Get() : nullptr;
    if (client == nullptr || typeid(*client) != typeid(HttpClient)) {
        return std::make_unique<RequesterPingSender>(std::move(requester), std::move(url));
    }
    HttpRequest request{.url = std::move(url)};
    for (const auto& [name, value] : client->DefaultHeaders) {
        request.headers.Add(name, value);
    }
    return std::make_unique<ThreadPingSender>(std::move(request), plain);
}

}  // namespace Brantel
