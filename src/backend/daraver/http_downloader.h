#pragma once

#include <string>

#include "libs/http/http_requester.h"

namespace Brantel::Daraver {

class IDownloader {
public:
    virtual ~IDownloader() = default;

    /// Fails with `NotfoundException` if the service has no such file, and otherwise with a `NetworkException`.
    virtual Task<std::string> Download(std::string url, CancellationToken token) = 0;
};

class HttpDownloader final : public Object, public IDownloader {
public:
    /// The secret is masked from then on wherever an address is logged.
    HttpDownloader(Log logger, Shared<IHttpRequester> requester, const std::string& clientSecret);

    Task<std::string> Download(std::string url, CancellationToken token) override;

private:
    Log _logger;
    Shared<IHttpRequester> _requester;
};

}  // namespace Brantel::Daraver
