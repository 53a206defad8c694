#pragma once

#include "platform/base/errors.h"

namespace Brantel::Ads {

class BannerLoadOperationInProgressException : public Exception {
public:
    BannerLoadOperationInProgressException()
        : Exception("Can't trigger LoadBanner while previous call is not completed") {}
};

class NoBannerLoadedException : public Exception {
public:
    NoBannerLoadedException() : Exception("The is no banner loaded. Please call LoadBanner API.") {}
};

class BannerLoadTimeoutException : public Exception {
public:
    BannerLoadTimeoutException() : Exception("Banner Load call timed out. Giving up on waiting for callback") {}
};

/// Carries the provider's error as "code : type".
class BannerLoadErrorException : public Exception {
public:
    using Exception::Exception;
};

/// A failure of the mediation network's impression report; it carries only its message.
class ImpressionEventException : public Exception {
public:
    using Exception::Exception;
};

}  // namespace Brantel::Ads
