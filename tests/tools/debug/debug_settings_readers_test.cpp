#include "app/app_core.h"
#include "app/app_managers.h"
#include "backend/content/daraver_data_manager.h"
#include "libs/core/settings/settings.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/localization/app_language.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "tests/support/game/game_fixture.h"
#include "tools/debug/debug_settings.h"

namespace Brantel::Vovezur {
namespace {

using DebugSettingsReaders = Testing::GameFixture;

std::string ProfileRegion() {
    return AppManagers::Profiles().Current()->DataConsent->Region;
}

TEST_F(DebugSettingsReaders, WithoutOverridesTheGameKeepsTheServicesExperimentAndTheDevicesRegion) {
    Boot();
    EXPECT_EQ(AppManagers::Daraver().GetExperimentDataAsString(), "default/default");
    EXPECT_NE(ProfileRegion(), "de");
    EXPECT_TRUE(AppManagers::Profiles().Current()->AllowsSocialRewards());
}

TEST_F(DebugSettingsReaders, AForcedExperimentAndRegionAreWhatTheGameGoesBy) {
    const auto settings = Settings::Fetch<Meta::DebugInGameSettings>();
    settings->Experiment = "summer";
    settings->Variant = "light blue";
    settings->DebugRegion = "DE";
    Boot();
    EXPECT_EQ(AppManagers::Daraver().GetExperimentDataAsString(), "summer/light blue");
    EXPECT_EQ(AppCore::Instance().Language().DeviceRegion, "de");
    EXPECT_EQ(ProfileRegion(), "de");
    EXPECT_FALSE(AppManagers::Profiles().Current()->AllowsSocialRewards()) << "the region's own rules apply";
}

TEST_F(DebugSettingsReaders, AVariantAloneKeepsTheExperimentThatTheServiceReported) {
    Settings::Fetch<Meta::DebugInGameSettings>()->Variant = "blue";
    Boot();
    EXPECT_EQ(AppManagers::Daraver().GetExperimentDataAsString(), "default/blue");
}

}  // namespace
}  // namespace Brantel::Vovezur
