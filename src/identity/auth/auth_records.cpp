#include "identity/auth/auth_records.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/text.h"

namespace Brantel::Auth {

std::string AuthIdentityToken::ToString() const {
    return IsValid() ? fmt::format(R"(Identity("..", {}))", ExpiresAt.ToString("G")) : "Identity(invalid)";
}

std::string AuthRefreshToken::ToString() const {
    return IsValid() ? R"(Refresh(".."))" : "Refresh(invalid)";
}

std::string AuthUserLink::ToString() const {
    return fmt::format(R"(Link("{}","{}"))", Provider.ID(), ID);
}

std::optional<AuthUserLink> AuthUser::GetProviderLink(const AuthProvider& provider) const {
    const auto link = std::ranges::find(Links, provider, &AuthUserLink::Provider);
    if (link == Links.end()) return std::nullopt;
    return *link;
}

std::string AuthUser::ToString() const {
    if (!IsValid()) return "User(invalid)";
    if (IsAnonymous()) return fmt::format(R"(User("{}"))", ID);
    std::vector<std::string> links;
    for (const AuthUserLink& link : Links) {
        links.push_back(link.ToString());
    }
    return fmt::format(R"(User("{}",[{}]))", ID, Strings::Join(links, ","));
}

bool AuthUser::operator==(const AuthUser& other) const {
    const auto isShared = [&](const AuthUserLink& link) { return other.GetProviderLink(link.Provider) == link; };
    return ID == other.ID && Links.size() == other.Links.size() && std::ranges::all_of(Links, isShared);
}

std::string AuthStoredIdentity::ToString() const {
    return IsValid() ? fmt::format("Stored({},{})", User.ToString(), RefreshToken.ToString()) : "Stored(invalid)";
}

}  // namespace Brantel::Auth
