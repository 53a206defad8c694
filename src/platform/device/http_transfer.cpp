/*
 * Performs one HTTP request with libcurl on the calling thread and returns the complete answer or
 * throws. The constructor of `Transfer` does the whole setup, and in a fixed order: routing comes
 * first, because it may put a Host field among the headers and change the scheme that the policy
 * reads later. `Run` then drives the multi handle in short waits, so that cancellation and
 * shutdown are noticed even while the network is silent. Meanwhile libcurl calls the two static
 * callbacks, which fill the response that `TakeResponse` moves out at the end.
 */
#include "platform/device/http_transfer.h"

#include <chrono>
#include <memory>

#include <curl/curl.h>

#include "platform/base/text.h"
#include "platform/base/workers.h"
#include "platform/device/http_client.h"
#include "platform/device/network.h"

namespace Brantel {
namespace {

constexpr long kConnectTimeoutSeconds = 30;
// Used with a limit of one byte a second: a transfer slower than that for this long ends as a
// timeout. There is no limit on the total time, so a large but steady download may run on.
constexpr long kStallTimeoutSeconds = 90;
constexpr long kMaxRedirects = 5;
// This is 268,435,456 bytes. A body of exactly this size still passes.
constexpr size_t kMaxBodyBytes = 256 << 20;
constexpr int kPollMilliseconds = 20;
/// A request that is under way when the program quits, such as a last upload, gets this long to finish.
constexpr std::chrono::seconds kShutdownGrace(1);

// The cleanup function is part of the type, so the pointer stores no deleter, and a null handle is
// not passed to it.
template <class Handle, auto Free>
using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(Free), Free>>;

/// Empty if the address has no such component.
std::string UrlComponent(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    // The text comes from libcurl's allocator. It is freed after the returned string has copied
    // it.
    const Owned<char, curl_free> owned(text);
    return text ? text : "";
}

TransportStatus StatusOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
            return TransportStatus::NameResolutionFailure;
        case CURLE_COULDNT_CONNECT:
            return TransportStatus::ConnectFailure;
        case CURLE_COULDNT_RESOLVE_PROXY:
            return TransportStatus::ProxyNameResolutionFailure;
        case CURLE_OPERATION_TIMEDOUT:
            return TransportStatus::Timeout;
        case CURLE_PEER_FAILED_VERIFICATION:
            return TransportStatus::TrustFailure;
        // An oversized body and too many redirects end up here as well.
        default:
            return TransportStatus::UnknownError;
    }
}

void RequireSingleLine(std::string_view text) {
    // The explicit length of 3 brings the zero character into the set; without it the view would
    // end before it. A zero would cut the text short where it is passed on as a C string.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        throw FormatException("A method or a header field cannot hold a line break");
    }
}

/// One request, from its address to its complete answer. The request must outlive it.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) {
        HttpHeaders headers = request.headers;
        Route(request.url, headers);
        SetHeaders(headers);
        SetMethodAndBody(request);
        SetPolicy();
        Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        Set(CURLOPT_HEADERDATA, &_response);
        Set(CURLOPT_WRITEFUNCTION, &OnBodyBytes);
        Set(CURLOPT_WRITEDATA, &_response);
        // This comes last because a throw in an earlier step skips the destructor, which is where
        // the handle is taken out again.
        curl_multi_add_handle(_multi.get(), _easy.get());
    }
    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    HttpResponse Run(const CancellationToken& token) {
        auto lastTimeWanted = std::chrono::steady_clock::now();
        while (Advance()) {
            token.ThrowIfCancellationRequested();
            const auto now = std::chrono::steady_clock::now();
            // While work goes on, this moves along with the clock. Once the workers are stopping
            // it stands still: if it was last set at 4.98 s, the first pass after 5.98 s gives up.
            if (!Workers::IsStopping()) lastTimeWanted = now;
            if (now - lastTimeWanted > kShutdownGrace) throw OperationCanceledException();
            curl_multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return TakeResponse();
    }

private:
    void Set(CURLoption option, auto value) {
        // The option is passed through a variadic call that converts nothing, so the value must
        // already have the type libcurl expects, such as `1L` and not `1` for a long.
        const CURLcode code = curl_easy_setopt(_easy.get(), option, value);
        if (code != CURLE_OK) throw HttpTransportError(TransportStatus::UnknownError, curl_easy_strerror(code));
    }

    void Route(const std::string& address, HttpHeaders& headers) {
        if (curl_url_set(_url.get(), CURLUPART_URL, address.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK) {
            throw HttpTransportError(TransportStatus::UnknownError, "The address is malformed");
        }
        const std::string host = Strings::ToLower(UrlComponent(_url.get(), CURLUPART_HOST));
        const bool isBackendHost = host.ends_with(".localhost");
        // libcurl returns an IPv6 host with its brackets, hence "[::1]".
        const bool isLoopback = isBackendHost || host == "localhost" || host == "127.0.0.1" || host == "[::1]";
        if (Network::IsOffline() || (Network::IsLoopbackOnly() && !isLoopback)) {
            throw HttpTransportError(TransportStatus::NameResolutionFailure, "The device is offline");
        }
        // An address that names a port is left as it is, though it still counts as loopback.
        if (isBackendHost && UrlComponent(_url.get(), CURLUPART_PORT).empty()) {
            RouteToLocalBackend(host);
            headers.Set("Host", host);
        }
        Set(CURLOPT_URL, Strings::Replace(UrlComponent(_url.get(), CURLUPART_URL), " ", "%20").c_str());
    }

    void RouteToLocalBackend(const std::string& host) {
        const std::optional<int> port = Network::LocalPortOf(host);
        if (!port) {
            // A label registered without a port yields nothing even when the backend has one, so
            // the backend's port tells the two cases apart.
            throw HttpTransportError(TransportStatus::ConnectFailure,
                                     Network::LocalBackendPort() ? "The local service of " + host + " is not running"
                                                                 : "The local backend is not running");
        }
        curl_url_set(_url.get(), CURLUPART_SCHEME, "http", 0);
        curl_url_set(_url.get(), CURLUPART_HOST, "127.0.0.1", 0);
        curl_url_set(_url.get(), CURLUPART_PORT, std::to_string(*port).c_str(), 0);
    }

    void SetHeaders(const HttpHeaders& headers) {
        const auto append = [this](const std::string& line) {
            RequireSingleLine(line);
            _headerLines.reset(curl_slist_append(_headerLines.release(), line.c_str()));
        };
        for (const auto& [name, value] : headers) {
            // libcurl sends "Name;" as a field with an empty value, whereas "Name:" would remove
            // the field.
            append(value.empty() ? name + ';' : name + ": " + value);
        }
        // A field with nothing after the colon keeps libcurl from adding its own.
        append("Expect:");
        // For a request with a body libcurl would otherwise claim form data.
        if (!headers.Find("Content-Type")) append("Content-Type:");
        Set(CURLOPT_HTTPHEADER, _headerLines.get());
    }

    void SetMethodAndBody(const HttpRequest& request) {
        RequireSingleLine(request.method);
        if (request.method == "GET") return;
        if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // libcurl keeps this pointer and does not copy the body, so the request must stay alive
        // and unchanged. Setting it also selects POST; other methods then replace just the verb.
        Set(CURLOPT_POSTFIELDS, request.body.data());
        if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    void SetPolicy() {
        const bool isSecure = UrlComponent(_url.get(), CURLUPART_SCHEME) == "https";
        Set(CURLOPT_PROTOCOLS_STR, isSecure ? "https" : "http,https");  // No redirect leads out of TLS.
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_PROXY, "");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for timeouts, which do not suit a process with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
    }

    /// False once the transfer is over.
    bool Advance() {
        int running = 0;
        return curl_multi_perform(_multi.get(), &running) == CURLM_OK && running > 0;
    }

    HttpResponse TakeResponse() {
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued);
        // `Advance` also returns false when libcurl itself fails, and then there may be no message
        // to read.
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        if (code != CURLE_OK) throw HttpTransportError(StatusOf(code), curl_easy_strerror(code));

        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        // HTTP/2 status lines carry no phrase.
        if (_response.reasonPhrase.empty()) _response.reasonPhrase = HttpReasonPhrase(_response.status);
        return std::move(_response);
    }

    static size_t OnHeaderLine(char* bytes, size_t, size_t count, void* target) {
        auto& response = *static_cast<HttpResponse*>(target);
        const std::string_view line = Strings::Trim({bytes, count});
        if (line.starts_with("HTTP/")) {  // Each redirect starts over.
            response = {};
            // In "HTTP/1.1 404 Not Found" the second space is at 12, so the phrase starts at 13.
            // "HTTP/2 200" has no second space and leaves it empty.
            const size_t afterStatus = line.find(' ', line.find(' ') + 1);
            if (afterStatus != std::string_view::npos) response.reasonPhrase = line.substr(afterStatus + 1);
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            response.headers.Add(std::string(line.substr(0, colon)),
                                 std::string(Strings::Trim(line.substr(colon + 1))));
        }
        return count;
    }

    static size_t OnBodyBytes(char* bytes, size_t, size_t count, void* target) {
        std::string& body = static_cast<HttpResponse*>(target)->body;
        // Returning less than `count` makes libcurl abort the transfer with a write error.
        if (body.size() + count > kMaxBodyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    HttpResponse _response;
    // Members are destroyed in reverse order, so this list outlives the easy handle, which points
    // to it without a copy.
    Owned<curl_slist, curl_slist_free_all> _headerLines;
    Owned<CURLU, curl_url_cleanup> _url{curl_url()};
    Owned<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

}  // namespace

HttpResponse TransferBlocking(const HttpRequest& request, const CancellationToken& token) {
    // A static local is initialized once even if several workers arrive together, and before the
    // first handle is created.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    token.ThrowIfCancellationRequested();
    return Transfer(request).Run(token);
}

}  // namespace Brantel
