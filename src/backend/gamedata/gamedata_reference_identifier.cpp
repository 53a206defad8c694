/*
 * Sorts a game-data reference into its parts: a hash is kept whole on the default branch with the
 * version passed in, and other text is cut into branch and version.
 */
#include "backend/gamedata/gamedata_reference_identifier.h"

#include "platform/base/diagnostics.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

GamedataReferenceIdentifier::GamedataReferenceIdentifier(std::string_view reference, std::string_view version) {
    if (IsValid(reference)) {
        Branch = DefaultBranch;
        Version = version;
        Reference = reference;
        return;
    }

    // Cutting at the last slash lets a branch contain slashes: "feature/shop/1.2", given a
    // non-empty `version`, yields the branch "feature/shop" and the version "1.2".
    const size_t slash = reference.rfind('/');
    const bool hasBranch = slash != std::string_view::npos;
    // Without a slash the whole text becomes the version, and Branch stays empty after the error
    // is logged.
    Version = hasBranch ? reference.substr(slash + 1) : reference;
    if (hasBranch && !version.empty()) {
        Branch = reference.substr(0, slash);
    } else {
        Diagnostics::Error(fmt::format(
            "The gamedata reference provided has a non-valid format {0}. Unable to get the branch name", reference));
    }
}

GamedataReferenceIdentifier GamedataReferenceIdentifier::Default(std::string_view version) {
    GamedataReferenceIdentifier identifier;
    identifier.Branch = DefaultBranch;
    identifier.Version = version;
    return identifier;
}

bool GamedataReferenceIdentifier::IsValidSHA1(std::string_view text) {
    constexpr size_t kDigits = 40;
    return text.size() == kDigits && Strings::FromHex(text).has_value();
}

std::string GamedataReferenceIdentifier::ToString() const {
    return fmt::format("{0}/{1}/{2}", Branch, Version, Experiment);
}

}  // namespace Brantel::Vovezur
