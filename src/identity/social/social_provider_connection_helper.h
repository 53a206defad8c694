#pragma once

#include "identity/auth/auth_provider.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur::SocialProviderConnectionHelper {

/// All that a connect button does: links the provider, merges the cloud save of the account now held, refreshes what
/// depends on the account, and saves. False, with nothing changed, if the link failed; a later failure is thrown.
Task<bool> ConnectToSocialProvider(AuthProvider provider);

}  // namespace Brantel::Vovezur::SocialProviderConnectionHelper
