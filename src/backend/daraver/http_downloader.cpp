/*
 * Fetches a URL through the requester and returns the body of a successful reply, turning failed
 * statuses into typed exceptions. The constructor registers the client secret for masking, and
 * failure messages and logs are given the masked URL, while the requester gets the real one.
 */
#include "backend/daraver/http_downloader.h"

#include "backend/daraver/daraver_exceptions.h"
#include "libs/http/http_secrets.h"

namespace Brantel::Daraver {
namespace {

[[noreturn]] void ThrowFailure(const HttpResponse& response, const std::string& shownUrl) {
    const std::string message = fmt::format("Failed downloading: {}, reason: {}", shownUrl, response.reasonPhrase);
    // A refusal counts as absence, so 403 and 404 look the same to callers, whereas 503 means
    // offline and 500 falls through to the last throw.
    if (response.status == 403 || response.status == 404) throw NotfoundException(message);
    if (response.status == 502 || response.status == 503) throw OfflineException(message);
    throw NetworkException(fmt::format("Failed downloading: {}, status: {} reason: {}", shownUrl,
                                       HttpStatusName(response.status), response.reasonPhrase));
}

}  // namespace

HttpDownloader::HttpDownloader(Log logger, Shared<IHttpRequester> requester, const std::string& clientSecret)
    : _logger(logger), _requester(std::move(requester)) {
    HttpSecrets::Register(clientSecret);
}

Task<std::string> HttpDownloader::Download(std::string url, CancellationToken token) {
    const std::string shownUrl = HttpSecrets::Mask(url);
    try {
        HttpResponse response = co_await _requester->Request({.url = url}, token);
        if (!response.IsSuccess()) ThrowFailure(response, shownUrl);
        co_return std::move(response.body);
    } catch (const NetworkException& error) {
        // Comes before the logging, so a cancelled download leaves no error in the log.
        token.ThrowIfCancellationRequested();  // The requester reports a cancellation as a time-out.
        _logger.ErrorFormat("Failed downloading: {0}, type: {1}, message: {2}", shownUrl, FullTypeName(typeid(error)),
                            error.Message());
        throw;
    }
}

}  // namespace Brantel::Daraver
