// The kinds of requirement that ask about sign-in providers.

#include "app/app_managers.h"
#include "core/requirements/requirement_kind.h"
#include "identity/auth_manager.h"
#include "identity/social/auth_social_integration.h"

namespace Brantel::Vovezur {
namespace {

// Holds while the list of allowed providers has at least one entry, whether or not the player is
// connected to it.
class RequirementHasSocialProviders final : public AbstractRequirementInstance {
    bool Validate() const override { return !AppManagers::Auth().SocialIntegration().GetAllowedProviders().empty(); }
};

// Asks about permission alone, not about an existing connection.
class RequirementFacebookAllowed final : public AbstractRequirementInstance {
    bool Validate() const override {
        return AppManagers::Auth().SocialIntegration().IsProviderAllowed(AuthProvider::Facebook);
    }
};

// Also holds where Facebook is not allowed, so content that offers the connection needs
// RequirementFacebookAllowed beside it.
class RequirementNotFacebookConnected final : public AbstractRequirementInstance {
    bool Validate() const override { return !AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook); }
};

// Stricter than the Facebook check: with only Apple connected, that one holds and this one fails.
class RequirementNoSocialConnection final : public AbstractRequirementInstance {
    bool Validate() const override { return !AppManagers::Auth().IsConnectedToAnyProvider(); }
};

// These objects matter for their construction at start-up, which pairs each RequirementType with
// its class.
const RequirementKind<RequirementHasSocialProviders> kHasSocialProviders(RequirementType::HasSocialProviders);
const RequirementKind<RequirementFacebookAllowed> kFacebookAllowed(RequirementType::FacebookAllowed);
const RequirementKind<RequirementNotFacebookConnected> kNotFacebookConnected(RequirementType::NoFacebookConnection);
const RequirementKind<RequirementNoSocialConnection> kNoSocialConnection(RequirementType::NoSocialConnection);

}  // namespace
}  // namespace Brantel::Vovezur
