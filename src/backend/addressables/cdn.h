#pragma once

#include <string>
#include <string_view>

#include "platform/assets/remote_catalogs.h"

// The addresses of downloadable content on the asset host.

namespace Brantel::Addressables::CDN {

inline constexpr std::string_view DefaultBaseURI = "https://assets.brantel.localhost/v1.0";
/// The tag of the content that a build ships with.
inline constexpr std::string_view kBuiltInContentTag = "1.0.0";

/// From then on the tag stands in place of every address's version. A blank one forces nothing.
void ForceCatalogTag(std::string_view tag);

/// Turns "brantel://project/identifier/version/resource" into an address, and leaves any other id as it is.
std::string InternalIdTransformFunc(const ResourceLocation& location);

std::string URLForCatalog(std::string_view project, std::string_view identifier, std::string_view version,
                          std::string_view resource);
std::string URLForBundle(std::string_view project, std::string_view identifier, std::string_view version,
                         std::string_view resource);
std::string FormatBaseURI(std::string_view uri);

}  // namespace Brantel::Addressables::CDN
