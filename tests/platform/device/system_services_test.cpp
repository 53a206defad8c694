/*
 * Runs a permission request through its alerts, tries addresses on the link opener and reads the
 * install id twice. A request is a task that ends some frames after its alert is answered, so the
 * tests answer, run frames and then read the result. Preferences::Forget stands in for a restart
 * between two reads.
 */
#include "platform/assets/preferences.h"
#include "platform/device/device_info.h"
#include "platform/device/external_links.h"
#include "platform/device/system_alerts.h"
#include "platform/device/system_permissions.h"
#include "tests/support/scene_fixture.h"

namespace Brantel {
namespace {

using SystemServicesTest = Testing::SceneFixture;

TEST_F(SystemServicesTest, APermissionIsAskedOnceAndOfferedAgainOnlyInTheSettings) {
    const Task<PermissionState> first = SystemPermissions::Request(SystemPermission::Camera);
    RunFrames(3);
    ASSERT_FALSE(first.IsCompleted());
    // Button 0 refuses here; in the settings alert below, button 1 grants.
    SystemAlerts::Answer(0);
    RunFrames();
    EXPECT_EQ(first.Result(), PermissionState::Denied);

    Preferences::Forget();
    const Task<PermissionState> second = SystemPermissions::Request(SystemPermission::Camera);
    // Nobody answers an alert this time, so the task can complete only from the remembered
    // refusal.
    RunFrames();
    EXPECT_EQ(second.Result(), PermissionState::Denied);

    SystemPermissions::OpenSettings();
    SystemAlerts::Answer(1);
    RunFrames();
    EXPECT_EQ(SystemPermissions::State(SystemPermission::Camera), PermissionState::Granted);
    EXPECT_EQ(SystemAlerts::Current(), nullptr);
}

TEST_F(SystemServicesTest, OpensOnlyWebMailAndStoreAddresses) {
    for (const char* url : {"file:///etc/passwd", "javascript:x", "--help", "/bin/sh", "http:x", "https://a\nb", ""}) {
        EXPECT_FALSE(ExternalLinks::Open(url)) << url;
    }
    // A refused address must not be recorded either.
    EXPECT_EQ(ExternalLinks::LastOpened(), "");
    for (const char* url : {"mailto:help@example.com", "market://details?id=x", " HTTPS://example.com/a b"}) {
        EXPECT_TRUE(ExternalLinks::Open(url)) << url;
    }
    // The outer space is trimmed, the scheme put in lower case and the inner space written as %20.
    EXPECT_EQ(ExternalLinks::LastOpened(), "https://example.com/a%20b");
}

TEST_F(SystemServicesTest, TheInstallIdOutlivesTheProcess) {
    const std::string id = DeviceInfo::InstallId();
    Preferences::Forget();
    EXPECT_EQ(DeviceInfo::InstallId(), id);
}

}  // namespace
}  // namespace Brantel
