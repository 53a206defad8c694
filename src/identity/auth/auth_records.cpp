/*
 * Gives the identity records their log texts and compares users by account rather than by how the
 * answer was laid out. Reading links goes through one accessor, so absent links and an empty list
 * behave alike here.
 */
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

// The result is a reference, so the fallback has to be a static list that outlives the call.
const std::vector<AuthUserLink>& AuthUser::LinkList() const {
    static const std::vector<AuthUserLink> kNone;
    return Links ? *Links : kNone;
}

std::optional<AuthUserLink> AuthUser::GetProviderLink(const AuthProvider& provider) const {
    const std::vector<AuthUserLink>& links = LinkList();
    const auto link = std::ranges::find(links, provider, &AuthUserLink::Provider);
    if (link == links.end()) return std::nullopt;
    return *link;
}

std::string AuthUser::ToString() const {
    if (!IsValid()) return "User(invalid)";
    if (IsAnonymous()) return fmt::format(R"(User("{}"))", ID);
    std::vector<std::string> links;
    for (const AuthUserLink& link : LinkList()) {
        links.push_back(link.ToString());
    }
    return fmt::format(R"(User("{}",[{}]))", ID, Strings::Join(links, ","));
}

// Links [A,B] equal [B,A]: the counts match, and each link is looked up by its provider and then
// compared whole. The same provider with another account ID therefore makes the users differ.
bool AuthUser::operator==(const AuthUser& other) const {
    const auto isShared = [&](const AuthUserLink& link) { return other.GetProviderLink(link.Provider) == link; };
    return ID == other.ID && LinkList().size() == other.LinkList().size() && std::ranges::all_of(LinkList(), isShared);
}

std::string AuthStoredIdentity::ToString() const {
    return IsValid() ? fmt::format("Stored({},{})", User.ToString(), RefreshToken.ToString()) : "Stored(invalid)";
}

}  // namespace Brantel::Auth
