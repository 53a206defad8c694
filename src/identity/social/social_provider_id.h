#pragma once

#include "identity/auth/auth_provider.h"

namespace Brantel::Vovezur {

/// How content and older saves name a provider. The numbers are stored.
enum class SocialProviderID { None, Facebook, PlayGames, GameCenter, SignInWithApple, Amazon };

namespace AuthProviderExtensions {

/// The provider "invalid" for `None`.
AuthProvider ToAuthProvider(SocialProviderID id);
SocialProviderID ToLegacySocialProviderId(const AuthProvider& provider);

}  // namespace AuthProviderExtensions

}  // namespace Brantel::Vovezur
