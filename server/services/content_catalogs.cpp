#include <nlohmann/json.hpp>

#include "server/publications.h"
#include "server/service.h"

namespace Brantel::Server {
namespace {

constexpr std::string_view kHost = "assets";

/// The arguments are project, identifier, content tag and resource. A tag's files lie in the content's "cdn/<tag>".
std::filesystem::path FolderOfTag(const Request& request) {
    const std::string& tag = request.arguments[2];
    if (!IsPlainName(tag)) throw Refusal(404, "There is no such content tag");
    return request.contentFolder / "cdn" / tag;
}

HttpResponse GetBundle(const Request& request) {
    return FileReply(FolderOfTag(request), request.arguments[3]);
}

/// A tag with nothing to download has an empty catalogue.
HttpResponse GetCatalog(const Request& request) {
    const HttpResponse published = GetBundle(request);
    return published.IsSuccess() ? published : JsonReply({{"assets", nlohmann::json::object()}});
}

const Service kContentCatalogs({
    {"GET", "/v1.0/*/*/catalog/*/*", Access::Anyone, GetCatalog, kHost},
    {"GET", "/v1.0/*/*/bundle/*/*", Access::Anyone, GetBundle, kHost},
});

}  // namespace
}  // namespace Brantel::Server
