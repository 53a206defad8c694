#pragma once

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/http_message.h"

namespace Brantel::Server {

/// One way in which the backend misbehaves.
struct Fault {
    /// It strikes the requests whose "METHOD host/path" contains this.
    std::string where;
    /// Real time that passes before the answer; `Faults::Clear` ends the wait.
    std::chrono::milliseconds delay{0};
    /// With either of these the service never sees the request.
    std::optional<int> status;
    std::optional<std::string> body;
    /// Hangs up halfway through the body.
    bool cut = false;
    int times = std::numeric_limits<int>::max();
};

/// The switches by which tests make the backend slow or wrong, and see what it was asked. Any thread.
class Faults {
public:
    void Add(Fault fault);
    void Clear();

    /// From now on, keeps every request, with "host/path" as its `url`.
    void StartRecording();
    std::vector<HttpRequest> Recorded(std::string_view where = {}) const;
    /// Blocks until at least `count` of the recorded requests are at `where`, or until the real time `timeout` is
    /// over; false then. A request sent on a thread of its own has come in, and met its fault, once this is true.
    bool WaitForRecorded(std::string_view where, std::size_t count, std::chrono::milliseconds timeout) const;

    /// For the server: records the request, sits out the delay of the first fault that strikes it, and returns that.
    Fault Strike(HttpRequest request);

private:
    mutable std::mutex _mutex;
    std::condition_variable _cleared;
    mutable std::condition_variable _arrived;
    int _clearCount = 0;
    std::vector<Fault> _faults;
    std::optional<std::vector<HttpRequest>> _recorded;
};

}  // namespace Brantel::Server
