/*
 * Answers the requests of backend services locally, for those services whose settings ask for it.
 * `ApplyMocks`, registered during static initialisation, gives such a service a new resolver. One
 * strategy puts a client that reads stored JSON replies under the default resolver; the other
 * calls functions registered by method and URL key. The strategy is chosen when `ApplyMocks` runs,
 * while both mocks fetch their settings again on each request, so a changed delay counts from the
 * next one.
 */
#include "tools/debug/mock_services.h"

#include "app/app_core.h"
#include "backend/rest/app_service_base.h"
#include "backend/rest/app_services.h"
#include "libs/core/settings/settings.h"
#include "libs/core/storage/file_storage.h"
#include "platform/assets/packaged_files.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/device/url.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::string_view kReplyFile = "response.json";
constexpr int kNotFound = 404;

/// Undoes percent-encoding, so that an encoded ".." is seen as one. Nothing for a bad escape or a NUL.
std::optional<std::string> Decoded(std::string_view path) {
    std::string decoded;
    for (std::size_t index = 0; index < path.size(); ++index) {
        char next = path[index];
        if (next == '%') {
            // An escape needs two characters after the percent sign, so a path that ends in "%2"
            // is refused.
            if (index + 2 >= path.size()) return std::nullopt;
            const std::string hex(path.substr(index + 1, 2));
            // `stoi` alone would not do as a check: it accepts a leading space or sign, and throws
            // when there is no digit at all.
            if (!std::isxdigit(static_cast<unsigned char>(hex[0])) ||
                !std::isxdigit(static_cast<unsigned char>(hex[1]))) {
                return std::nullopt;
            }
            next = static_cast<char>(std::stoi(hex, nullptr, 16));
            index += 2;
        }
        // Tested after decoding, so "%5C" is refused just as a plain backslash is. Decoding is
        // done once only: "%252e" becomes "%2e" and stays so.
        if (next == '\0' || next == '\\') return std::nullopt;
        decoded += next;
    }
    return decoded;
}

// An empty result marks a method that has no stored replies; `Request` tests for it before looking
// for a file.
std::string_view MethodFolder(std::string_view method) {
    if (Strings::EqualsIgnoreCase(method, "GET")) return "get";
    if (Strings::EqualsIgnoreCase(method, "POST")) return "post";
    return {};
}

/// Puts the mocks that the services settings ask for in place of the services' own requests.
void ApplyMocks(AppServices& services) {
    const Log log(LogChannels::Engine("AppServices", LogLevel::Error));
    for (AppServiceBase* service : services.Services()) {
        const std::string& id = service->ToString();
        switch (MockSettingsOf(id).Mock) {
            case AppServiceMockStrategy::HttpClient:
                service->SetResolver(
                    MakeShared<DefaultRequestResolver>(log, MakeShared<MockHttpClient>(id, MockReplySource::Packaged)));
                break;
            case AppServiceMockStrategy::Resolver:
                service->SetResolver(MakeShared<MockRequestResolver>(id));
                break;
            // The service keeps the resolver it has.
            case AppServiceMockStrategy::None:
                break;
        }
    }
}

const bool registered = [] {
    AppServices::AddInitializer(&ApplyMocks);
    return true;
}();

}  // namespace

AppServiceSettings MockSettingsOf(std::string_view serviceId) {
    const Shared<AppServicesSettings> settings = Settings::Fetch<AppServicesSettings>(/*fresh=*/true);
    // Returned as a copy, because the entry belongs to `settings`, which is released on return. A
    // service without an entry gets default settings.
    if (const AppServiceSettings* entry = settings->Get(serviceId)) return *entry;
    return {};
}

// Builds the folder as service, path, method: "shop" with "/v1/items/../offers" and GET gives
// "shop/v1/offers/get". Returns nothing for a path or a name that could lead out of the service's
// folder.
std::optional<std::string> MockHttpClient::ReplyFolder(std::string_view serviceName, std::string_view urlPath,
                                                       std::string_view method) {
    const std::optional<std::string> decoded = Decoded(urlPath);
    // The service name has to be one plain folder name: decoding must leave it unchanged, which
    // rules out escapes, backslashes and NULs, and it may hold no slash.
    if (!decoded || serviceName.empty() || Decoded(serviceName) != std::string(serviceName) ||
        serviceName.find('/') != std::string_view::npos || serviceName == "." || serviceName == "..") {
        return std::nullopt;
    }
    std::vector<std::string> segments;
    for (const std::string& segment : Strings::Split(*decoded, '/')) {
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            // A ".." with nothing left to remove would climb above the service's folder, so the
            // whole path is refused: "/../x" gives nothing.
            if (segments.empty()) return std::nullopt;
            segments.pop_back();
            continue;
        }
        segments.push_back(segment);
    }
    std::string folder(serviceName);
    for (const std::string& segment : segments)
        folder += "/" + segment;
    return folder + "/" + std::string(MethodFolder(method));
}

std::optional<std::string> MockHttpClient::ReadReply(const std::string& folder) const {
    try {
        if (_source == MockReplySource::Packaged) {
            const PackagedFiles files = PackagedFiles().Scoped(kMockFolder);
            const std::string path = folder + "/" + std::string(kReplyFile);
            if (!files.Exists(path)) return std::nullopt;
            return files.Read(path);
        }
        const FileStorage storage(AppCore::DataPath() + "/" + std::string(kMockFolder) + "/" + folder);
        if (!storage.Exists(kReplyFile)) return std::nullopt;
        return storage.Read(kReplyFile);
    } catch (const std::exception&) {
        // A failed read counts as a missing reply, which `Request` turns into a 404.
        return std::nullopt;
    }
}

Task<HttpResponse> MockHttpClient::Request(HttpRequest request, CancellationToken token) {
    HttpResponse response;
    const AppServiceSettings settings = MockSettingsOf(_serviceName);
    // Methods other than GET and POST skip the lookup and keep the response's initial status, with
    // no body set.
    if (!MethodFolder(request.method).empty()) {
        const std::optional<Url> url = Url::TryParse(request.url);
        const std::optional<std::string> folder =
            url ? ReplyFolder(_serviceName, url->path, request.method) : std::nullopt;
        const std::optional<std::string> reply = folder ? ReadReply(*folder) : std::nullopt;
        if (reply) {
            response.body = *reply;
        } else {
            response.status = kNotFound;
        }
    }
    // Comes after the lookup, so the enforced code replaces a 404 as well, while a body that was
    // found stays. The reason phrase is taken afterwards to match the final code.
    if (settings.EnforceStatusCode) response.status = settings.DefaultStatusCode;
    response.reasonPhrase = HttpReasonPhrase(response.status);
    if (settings.DelayInMS > 0) co_await DelayMilliseconds(settings.DelayInMS, token);
    co_await Yield();
    co_return response;
}

// Takes the last path segment without its extension: "v1.2/login.json" gives "login". The slash is
// handled first, so that a dot in an earlier segment cuts nothing.
std::string MockRequestResolver::UrlKey(std::string_view url) {
    std::string_view name = url;
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

void MockRequestResolver::RegisterResolver(std::string method, std::string urlKey, Resolver resolver) {
    auto& byKey = _resolvers[std::move(method)];
    // `urlKey` is copied, not moved, because the error message still needs it. On a duplicate,
    // `emplace` leaves the first resolver in place.
    if (!byKey.emplace(urlKey, std::move(resolver)).second) {
        throw ArgumentException("A resolver is registered for " + urlKey + " already");
    }
}

// Looks up with `find`, so a miss adds no empty entry. The pointer leads into the map's own
// storage and is null when nothing is registered.
const MockRequestResolver::Resolver* MockRequestResolver::Get(std::string_view method, std::string_view urlKey) const {
    const auto byMethod = _resolvers.find(method);
    if (byMethod == _resolvers.end()) return nullptr;
    const auto found = byMethod->second.find(urlKey);
    return found == byMethod->second.end() ? nullptr : &found->second;
}

Task<RestResponse> MockRequestResolver::SendRequest(HttpRequest request, bool /*attachToken*/,
                                                    CancellationToken token) {
    const AppServiceSettings settings = MockSettingsOf(_id);
    RestResponse response{.IsSuccess = false, .StatusCode = kNotFound, .RawResponse = {}};
    // Without a registered resolver the 404 above stands. The resolver runs before the delay, so
    // its effects happen even when the request is then cancelled.
    if (const Resolver* resolver = Get(request.method, UrlKey(request.url))) response = (*resolver)();
    if (settings.DelayInMS > 0) co_await DelayMilliseconds(settings.DelayInMS);
    co_await Yield();
    // Cancellation is looked at here, after the delay, and throws in place of returning the
    // response.
    token.ThrowIfCancellationRequested();
    co_return response;
}

}  // namespace Brantel::Vovezur
