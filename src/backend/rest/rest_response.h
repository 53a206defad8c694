#pragma once

#include <string>

#include "platform/base/date_time.h"

namespace Brantel::Vovezur {

/// The base of every REST result. A failed call is a result too, never an exception.
struct RestResponse {
    /// The status was 2xx and the body, if any, could be read.
    bool IsSuccess = false;
    /// The server's, or else 503 with no identity, 408 after a time-out and 502 with no answer.
    int StatusCode = 0;
    std::string RawResponse;
};

/// The envelope of most replies.
struct BaseResponse : RestResponse {
    DateTime ts;
    std::string error;
    int kind = 0;
};

}  // namespace Brantel::Vovezur
