// The requirement kinds that ask about the player's region and age.

#include "app/app_managers.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirement_array_instance.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {
namespace {

const std::string& Region() {
    return AppManagers::Profiles().Current()->DataConsent->Region;
}

class RequirementRegion final : public RequirementStringArrayInstance {
public:
    using RequirementStringArrayInstance::RequirementStringArrayInstance;
    bool Validate() const override { return Compare(Region()); }
};

/// Always tests for equality, whatever the record's operation says. An absent value is tier 0, as it is 0 for every
/// int operator; a value that is not a number fails the construction.
class RequirementIsRegionTier final : public RequirementWithOperatorIntInstance {
public:
    explicit RequirementIsRegionTier(const RequirementData& record)
        : RequirementWithOperatorIntInstance(record.Value.empty() ? 0 : RequirementsHelper::ParseInt(record.Value),
                                             RequirementOperation::Equal) {}

    bool Validate() const override { return Compare(GameDataManager::Instance().General()->GetRegionTier(Region())); }
};

class RequirementCoppa final : public AbstractRequirementInstance {
    bool Validate() const override { return !AppManagers::DataProtection().IsOfSafeAge(); }
};

class RequirementNonCoppa final : public AbstractRequirementInstance {
    bool Validate() const override { return AppManagers::DataProtection().IsOfSafeAge(); }
};

class RequirementIsOfSocialAge final : public AbstractRequirementInstance {
    bool Validate() const override { return AppManagers::DataProtection().AreSocialProvidersAllowed(); }
};

const RequirementKind<RequirementRegion> kRegion(RequirementType::Region);
const RequirementKind<RequirementIsRegionTier> kIsRegionTier(RequirementType::IsRegionTier);
const RequirementKind<RequirementCoppa> kCoppa(RequirementType::Coppa);
const RequirementKind<RequirementNonCoppa> kNonCoppa(RequirementType::NonCoppa);
const RequirementKind<RequirementIsOfSocialAge> kIsOfSocialAge(RequirementType::IsOfSocialAge);

}  // namespace
}  // namespace Brantel::Vovezur
