#include "backend/daraver/daraver_urls.h"

#include "backend/daraver/daraver_exceptions.h"
#include "platform/base/text.h"

namespace Brantel::Daraver::URL {
namespace {

constexpr std::string_view kManifestFile = "manifest.json";

std::string Build(std::string_view host, std::initializer_list<std::string_view> values) {
    std::string url = fmt::format("https://{}/v1.0", host);
    for (const std::string_view value : values) {
        url += '/' + Segment(value);
    }
    return url;
}

}  // namespace

std::string ForClientManifest(std::string_view host, std::string_view game, std::string_view version,
                              std::string_view platform, std::string_view secret) {
    return Build(host, {game, version, platform, secret, kManifestFile});
}

std::string ForClientManifestVariant(std::string_view host, std::string_view game, std::string_view version,
                                     std::string_view platform, std::string_view secret, std::string_view variant) {
    return Build(host, {game, version, platform, secret, variant, kManifestFile});
}

std::string ForGamedataManifest(std::string_view host, std::string_view game, std::string_view key) {
    return Build(host, {game, key, kManifestFile});
}

std::string ForGamedataObject(std::string_view host, std::string_view game, std::string_view key,
                              std::string_view file) {
    return Build(host, {game, key, file});
}

std::string ForGamedataReference(std::string_view host, std::string_view game, std::string_view reference) {
    std::string url = Build(host, {game});
    for (const std::string& value : Strings::Split(reference, '/')) {
        url += '/' + Segment(value);
    }
    return url;
}

std::string Segment(std::string_view value) {
    // The values come from settings, manifests and the server's replies: written into the address as they stand, a
    // "/", "?" or ".." in one would make the request ask for another file than the one it names.
    if (value.empty() || value == "." || value == "..") {
        throw NotfoundException(fmt::format("\"{}\" cannot be part of an address", value));
    }
    return Strings::PercentEncode(value);
}

}  // namespace Brantel::Daraver::URL
