/*
 * Checks and searches the client records, and registers the lifecycle names by which JSON text is
 * matched.
 */
#include "backend/daraver/client_records.h"

#include "platform/base/describe.h"

namespace Brantel::Daraver {

DESCRIBE_ENUM(ManifestLifecycle, unknown, planned, testing, development, qa, production, deprecated, canceled, retired);

std::string ClientIdentifier::ToString() const {
    return fmt::format("{}/{}/{} ({})", Game, Version, Platform, Variant);
}

bool ClientManifest::IsValid() const {
    // An empty Gamedata key does not make a manifest invalid.
    return !Game.empty() && !Secret.empty() && !Version.empty() && !Platform.empty() &&
           Lifecycle != ManifestLifecycle::unknown;
}

std::string ClientManifest::GetAddressablesContentTag(std::string_view buildIdentifier) const {
    for (const AddressablesVersion& entry : Addressables) {
        // The first match wins. Entries without an identifier are skipped, so an empty argument
        // matches nothing.
        if (!entry.BuildIdentifier.empty() && entry.BuildIdentifier == buildIdentifier) return entry.ContentTag;
    }
    return {};
}

}  // namespace Brantel::Daraver
