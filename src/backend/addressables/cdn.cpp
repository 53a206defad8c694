#include "backend/addressables/cdn.h"

#include <span>

#include "platform/base/text.h"

namespace Brantel::Addressables::CDN {
namespace {

constexpr std::string_view kScheme = "brantel://";

std::string forcedCatalogTag;

std::string URLFor(std::string_view kind, std::string_view project, std::string_view identifier,
                   std::string_view version, std::string_view resource) {
    return fmt::format("{}/{}/{}/{}/{}/{}", FormatBaseURI(DefaultBaseURI), project, identifier, kind,
                       forcedCatalogTag.empty() ? version : forcedCatalogTag, resource);
}

}  // namespace

void ForceCatalogTag(std::string_view tag) {
    // The tag comes from the content service's manifest and becomes one segment of a download path. Stored as it
    // stands, a tag holding "/", "?", "#" or dot segments would send the catalogue and bundle downloads to another
    // folder of the asset host (another build's bundles) or into a query; encoded, it stays in its segment.
    forcedCatalogTag = Strings::IsBlank(tag) ? "" : Strings::PercentEncode(tag);
    if (forcedCatalogTag == "." || forcedCatalogTag == "..")
        forcedCatalogTag = Strings::Replace(forcedCatalogTag, ".", "%2E");
}

std::string InternalIdTransformFunc(const ResourceLocation& location) {
    constexpr size_t kPartsBeforeResource = 3;
    if (!location.InternalId.starts_with(kScheme)) return location.InternalId;
    const std::vector<std::string> parts = Strings::Split(location.InternalId.substr(kScheme.size()), '/');
    if (parts.size() <= kPartsBeforeResource) return location.InternalId;

    const auto urlFor = location.Type == ResourceType::Catalog ? URLForCatalog : URLForBundle;
    return urlFor(parts[0], parts[1], parts[2], Strings::Join(std::span(parts).subspan(kPartsBeforeResource), "/"));
}

std::string URLForCatalog(std::string_view project, std::string_view identifier, std::string_view version,
                          std::string_view resource) {
    return URLFor("catalog", project, identifier, version, resource);
}

std::string URLForBundle(std::string_view project, std::string_view identifier, std::string_view version,
                         std::string_view resource) {
    return URLFor("bundle", project, identifier, version, resource);
}

std::string FormatBaseURI(std::string_view uri) {
    return std::string(Strings::TrimEnd(uri, "/"));
}

}  // namespace Brantel::Addressables::CDN
