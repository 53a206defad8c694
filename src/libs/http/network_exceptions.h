#pragma once

#include "platform/base/errors.h"

namespace Brantel {

/// A request got no answer.
class NetworkException : public Exception {
public:
    using Exception::Exception;
};

/// The request ran out of time, or its caller cancelled it.
class TimeoutException : public NetworkException {
public:
    using NetworkException::NetworkException;
};

/// The host could not be found or did not accept the connection.
class OfflineException : public NetworkException {
public:
    using NetworkException::NetworkException;
};

}  // namespace Brantel
