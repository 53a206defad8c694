#pragma once

#include "identity/auth/auth_exception.h"
#include "platform/base/date_time.h"

namespace Brantel::Auth {

/// The backend refused for now and said when to ask again: a machine that registered too many accounts must wait.
class RetryLaterException : public InvalidResponseException {
public:
    RetryLaterException(TimeSpan wait, std::string message)
        : InvalidResponseException(std::move(message)), _wait(wait) {}

    TimeSpan Wait() const { return _wait; }

private:
    TimeSpan _wait;
};

}  // namespace Brantel::Auth
