/*
 * Boots the game with debug overrides set or left alone and checks what it then goes by: the
 * experiment string, the profile's region and how scaled time moves without focus. Debug() reaches
 * the settings object that the booted game reads too, so the tests write their overrides first and
 * call Boot() after them. ScaledSecondsWhileAway() then takes the booted game through losing and
 * regaining focus.
 */
#include "app/app_core.h"
#include "app/app_managers.h"
#include "backend/content/daraver_data_manager.h"
#include "core/time/time_scale_controller.h"
#include "libs/core/settings/settings.h"
#include "platform/device/app_status.h"
#include "platform/scene/frame_time.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/localization/app_language.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "tests/support/game/game_fixture.h"
#include "tools/debug/debug_settings.h"

namespace Brantel::Vovezur {
namespace {

class DebugSettingsReaders : public Testing::GameFixture {
protected:
    static Meta::DebugInGameSettings& Debug() { return *Settings::Fetch<Meta::DebugInGameSettings>(); }

    static std::string ProfileRegion() { return AppManagers::Profiles().Current()->DataConsent->Region; }

    /// How far the game's scaled time moves during a second with the window in the background.
    double ScaledSecondsWhileAway() {
        AppStatus::SetFocused(false);
        // The change of focus gets a few frames to take effect before the clock is read; otherwise
        // time from before the pause could count, and the exact 0.0 expected of a paused game
        // would not hold.
        RunSeconds(0.1);
        const double start = FrameTime::Time();
        RunSeconds(1);
        const double away = FrameTime::Time() - start;
        AppStatus::SetFocused(true);
        RunSeconds(0.1);
        return away;
    }
};

TEST_F(DebugSettingsReaders, WithoutOverridesTheGameKeepsTheServicesExperimentTheDevicesRegionAndItsTime) {
    Boot();
    EXPECT_EQ(AppManagers::Daraver().GetExperimentDataAsString(), "default/default");
    EXPECT_NE(ProfileRegion(), "de");
    EXPECT_TRUE(AppManagers::Profiles().Current()->AllowsSocialRewards());
    EXPECT_GT(ScaledSecondsWhileAway(), 0.9) << "the menu goes on in the background";
}

TEST_F(DebugSettingsReaders, AForcedExperimentAndRegionAreWhatTheGameGoesBy) {
    Debug().Experiment = "summer";
    Debug().Variant = "light blue";
    Debug().DebugRegion = "DE";
    Boot();
    EXPECT_EQ(AppManagers::Daraver().GetExperimentDataAsString(), "summer/light blue");
    // The region was set as "DE" and comes out in lower case, for the device's language and the
    // profile alike.
    EXPECT_EQ(AppCore::Instance().Language().DeviceRegion, "de");
    EXPECT_EQ(ProfileRegion(), "de");
    EXPECT_FALSE(AppManagers::Profiles().Current()->AllowsSocialRewards()) << "the region's own rules apply";
}

TEST_F(DebugSettingsReaders, AVariantAloneKeepsTheExperimentThatTheServiceReported) {
    Debug().Variant = "blue";
    Boot();
    EXPECT_EQ(AppManagers::Daraver().GetExperimentDataAsString(), "default/blue");
}

TEST_F(DebugSettingsReaders, PausingOnFocusLossStopsTheWholeGameUntilTheWindowIsBack) {
    Debug().PauseOnFocusLoss = true;
    Boot();
    EXPECT_EQ(ScaledSecondsWhileAway(), 0.0);
    // The helper has already given focus back, so the time scale must be whole again by now.
    EXPECT_EQ(TimeScaleController::TimeScale(), 1.0f);
    const double start = FrameTime::Time();
    RunSeconds(1);
    EXPECT_GT(FrameTime::Time() - start, 0.9);
}

}  // namespace
}  // namespace Brantel::Vovezur
