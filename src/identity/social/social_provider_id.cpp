/*
 * Translates between the stored provider ids and AuthProvider, in both directions, through one
 * table.
 */
#include "identity/social/social_provider_id.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {
namespace {

// Holds addresses, so the table does not depend on when the AuthProvider objects are initialised.
// A new id needs a row here and its name in the list below.
constexpr std::pair<SocialProviderID, const AuthProvider*> kProviders[] = {
    {SocialProviderID::Facebook, &AuthProvider::Facebook},
    {SocialProviderID::PlayGames, &AuthProvider::Play},
    {SocialProviderID::GameCenter, &AuthProvider::Gamecenter},
    {SocialProviderID::SignInWithApple, &AuthProvider::Apple},
    {SocialProviderID::Amazon, &AuthProvider::Amazon},
};

}  // namespace

DESCRIBE_ENUM(SocialProviderID, None, Facebook, PlayGames, GameCenter, SignInWithApple, Amazon);

AuthProvider AuthProviderExtensions::ToAuthProvider(SocialProviderID id) {
    for (const auto& [candidate, provider] : kProviders) {
        if (candidate == id) return *provider;
    }
    // None and numbers without a row end here.
    return {};
}

SocialProviderID AuthProviderExtensions::ToLegacySocialProviderId(const AuthProvider& provider) {
    for (const auto& [id, candidate] : kProviders) {
        if (*candidate == provider) return id;
    }
    return SocialProviderID::None;
}

}  // namespace Brantel::Vovezur
