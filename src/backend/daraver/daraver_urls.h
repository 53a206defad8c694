#pragma once

#include <string>
#include <string_view>

// The addresses of the content service. Each value is escaped; one that is empty, "." or ".." throws
// `NotfoundException`, since the service can have nothing under such a name.

namespace Brantel::Daraver::URL {

std::string ForClientManifest(std::string_view host, std::string_view game, std::string_view version,
                              std::string_view platform, std::string_view secret);
std::string ForClientManifestVariant(std::string_view host, std::string_view game, std::string_view version,
                                     std::string_view platform, std::string_view secret, std::string_view variant);
std::string ForGamedataManifest(std::string_view host, std::string_view game, std::string_view key);
std::string ForGamedataObject(std::string_view host, std::string_view game, std::string_view key,
                              std::string_view file);
/// A reference may have several segments, as in "branch/version".
std::string ForGamedataReference(std::string_view host, std::string_view game, std::string_view reference);

/// One value as a segment of a path.
std::string Segment(std::string_view value);

}  // namespace Brantel::Daraver::URL
