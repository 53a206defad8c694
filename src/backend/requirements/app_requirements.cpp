// The conditions on the device, the build and the backend. Those on a feature lie in that feature's folder.

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "app/services/session_manager.h"
#include "backend/content/daraver_data_manager.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/random/brantel_random.h"
#include "core/requirements/requirement_array_instance.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "identity/identity_model.h"
#include "platform/assets/preferences.h"
#include "platform/base/ordered_map.h"
#include "platform/base/text.h"
#include "platform/device/device_info.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {
namespace {

/// The game answers as an Android build for the Google store, of this API level.
constexpr int kAndroidApiLevel = 34;

/// A kind of its own, shared by every record of it, with a fixed answer.
class RequirementIOS final : public AbstractRequirementInstance {
public:
    bool Validate() const override { return false; }
};

class RequirementAndroid final : public AbstractRequirementInstance {
public:
    bool Validate() const override { return true; }
};

/// These three are made afresh for each record.
class RequirementAndroidOrIOS final : public AbstractRequirementInstance {
public:
    explicit RequirementAndroidOrIOS(const RequirementData&) {}
    bool Validate() const override { return true; }
};

class RequirementAmazon final : public AbstractRequirementInstance {
public:
    explicit RequirementAmazon(const RequirementData&) {}
    bool Validate() const override { return false; }
};

class RequirementGoogle final : public AbstractRequirementInstance {
public:
    explicit RequirementGoogle(const RequirementData&) {}
    bool Validate() const override { return true; }
};

/// Reads its version like any int operator, and never holds on this platform.
class RequirementOsVersionIOS final : public RequirementWithOperatorIntInstance {
public:
    using RequirementWithOperatorIntInstance::RequirementWithOperatorIntInstance;
    bool Validate() const override { return false; }
};

class RequirementPlatform final : public RequirementWithOperatorStringInstance {
public:
    using RequirementWithOperatorStringInstance::RequirementWithOperatorStringInstance;
    bool Validate() const override { return Compare(AppCore::Platform()); }
};

class RequirementOsVersionAndroid final : public RequirementWithOperatorIntInstance {
public:
    using RequirementWithOperatorIntInstance::RequirementWithOperatorIntInstance;
    bool Validate() const override { return Compare(kAndroidApiLevel); }
};

class RequirementDeviceMemory final : public RequirementWithOperatorIntInstance {
public:
    using RequirementWithOperatorIntInstance::RequirementWithOperatorIntInstance;
    bool Validate() const override { return Compare(DeviceInfo::Facts().memoryMegabytes); }
};

/// The player's answer to the tracking prompt.
class RequirementATTPermission final : public RequirementWithOperatorIntInstance {
public:
    explicit RequirementATTPermission(const RequirementData& record)
        : RequirementWithOperatorIntInstance(StatusNamed(record.Value), record.Operation) {}
    bool Validate() const override { return Compare(Preferences::GetInt("ATTShownPrompt")); }

private:
    /// Any other name stands for "not determined", which is 0.
    static int StatusNamed(std::string_view name) {
        const OrderedMap<std::string, int> statuses = {
            {"ATTrackingManagerAuthorizationStatusRestricted", 1},
            {"ATTrackingManagerAuthorizationStatusDenied", 2},
            {"ATTrackingManagerAuthorizationStatusAuthorized", 3},
            {"ATTrackingManagerAuthorizationNotSupported", 99999},
        };
        return statuses.GetOrDefault(name);
    }
};

/// Draws anew at every evaluation.
class RequirementRandomChance final : public AbstractRequirementInstance {
public:
    explicit RequirementRandomChance(const RequirementData& record)
        : _value(static_cast<float>(std::clamp(RequirementsHelper::ParseDouble(record.Value), 0.0, 1.0))) {}
    /// A draw can be exactly 1, and a certainty must hold then too.
    bool Validate() const override { return RequirementsFactory::Random().Value() < _value || _value == 1; }

private:
    float _value;
};

class RequirementHasInternet final : public AbstractRequirementInstance {
public:
    bool Validate() const override { return AppCore::Network().IsAvailable(); }
};

class RequirementFeatureOn final : public RequirementWithValueInstance {
public:
    using RequirementWithValueInstance::RequirementWithValueInstance;
    bool Validate() const override { return FeaturesToggleManager::IsFeatureOn(Value()); }
};

class RequirementAppDeprecated final : public AbstractRequirementInstance {
public:
    bool Validate() const override {
        using enum Daraver::ManifestLifecycle;
        const Daraver::ManifestLifecycle stage = AppManagers::Daraver().Lifecycle();
        return stage == unknown || stage == deprecated || stage == canceled || stage == retired;
    }
};

/// The value is a view id and a number, which stands on the LEFT of the comparison; the game data relies on that.
class RequirementViewCountSession final : public RequirementStringArrayInstance {
public:
    using RequirementStringArrayInstance::RequirementStringArrayInstance;

    bool Validate() const override {
        const int number = RequirementsHelper::ParseInt(At(Target(), 1));
        const int timesSeen = AppManagers::Session().ViewWatcher.GetViewSeen(Target().front());
        return RequirementsHelper::Compare(number, timesSeen, Operation());
    }
};

const RequirementKind<RequirementViewCountSession> kViewCount(RequirementType::ViewCountSession);
const RequirementKind<RequirementATTPermission> kTrackingPermission(RequirementType::ATTPermission);
const RequirementKind<RequirementIOS> kIos(RequirementType::PlatformIOS);
const RequirementKind<RequirementAndroid> kAndroid(RequirementType::PlatformAndroid);
const RequirementKind<RequirementRandomChance> kRandomChance(RequirementType::RandomChance);
const RequirementKind<RequirementHasInternet> kHasInternet(RequirementType::HasInternet);
const RequirementKind<RequirementFeatureOn> kFeatureOn(RequirementType::FeatureOn);
const RequirementKind<RequirementAppDeprecated> kAppDeprecated(RequirementType::AppDeprecated);
const RequirementKind<RequirementAndroidOrIOS> kAndroidOrIos(RequirementType::PlatformAndroidOrIOS);
const RequirementKind<RequirementAmazon> kAmazon(RequirementType::PlatformAmazon);
const RequirementKind<RequirementGoogle> kGoogle(RequirementType::PlatformGoogle);
const RequirementKind<RequirementPlatform> kPlatform(RequirementType::Platform);
const RequirementKind<RequirementOsVersionAndroid> kAndroidVersion(RequirementType::OsVersionAndroid);
const RequirementKind<RequirementOsVersionIOS> kIosVersion(RequirementType::OsVersionIOS);
const RequirementKind<RequirementDeviceMemory> kDeviceMemory(RequirementType::DeviceMemory);

}  // namespace
}  // namespace Brantel::Vovezur
