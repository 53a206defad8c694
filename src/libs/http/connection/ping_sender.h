#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/date_time.h"
#include "platform/base/shared.h"

namespace Brantel {

class IHttpRequester;

/// What one ping learnt.
struct PingAnswer {
    /// False when no answer came at all.
    bool answered = false;
    /// A 2xx status.
    bool succeeded = false;
    /// From the Date field of a successful answer.
    std::optional<DateTime> serverTime;
};

/// Carries the connection listener's one request, again and again. One ping is under way at a time: a new one replaces
/// the last. Main thread only.
class PingSender {
public:
    virtual ~PingSender() = default;

    /// Sends the ping; gives the answer if it came at once.
    virtual std::optional<PingAnswer> Send() = 0;
    /// The answer to the last ping, once it is in. Called in the frames after `Send`.
    virtual std::optional<PingAnswer> Poll() = 0;
    /// The last ping's answer is no longer wanted; a transfer under way ends.
    virtual void Abandon() = 0;
    /// The longest that the road itself lets a ping take; the listener's own time-out applies as well.
    virtual TimeSpan TimeLimit() const = 0;

    /// The thread of its own when the requester is the game's plain one, which allocates nothing on the main thread
    /// for a ping; otherwise a ping goes through the requester like any request.
    static std::unique_ptr<PingSender> For(Shared<IHttpRequester> requester, std::string url);
};

}  // namespace Brantel
