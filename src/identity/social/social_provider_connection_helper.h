#pragma once

#include "identity/auth/auth_provider.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur::SocialProviderConnectionHelper {

/// All that a connect button does: links the provider, merges the cloud save of the account now held, refreshes what
/// depends on the account, and saves. False, with nothing changed, if the link failed; a later failure is thrown.
Task<bool> ConnectToSocialProvider(AuthProvider provider);

/// Gives the provider's connection rewards, if the profile is owed any, and shows them in the reward view; whether it
/// gave any. The whole profile is written at once, so that a kill keeps all of the gift or none of it.
bool GiveConnectionRewards(AuthProvider provider);
/// Gives the connection rewards of a link that stands without them, as after a kill between the link and its gift;
/// the main menu asks each time that it shows.
bool GiveOwedConnectionRewards();

}  // namespace Brantel::Vovezur::SocialProviderConnectionHelper
