#pragma once

#include <string>
#include "libs/core/build_info/game_version.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel {
class Routine;
class RoutineHandle;
class SceneObject;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AppLanguage;
class AppLifeCycle;
class AppMemory;
class AppNativeDialog;
class AppNativeSettingsMenu;
class AppNativeStoreManager;
class AppNetwork;
class AppPermissions;
class AppStorageSpace;
class AppTime;
class AppUserAttribution;

/// The facts of the device and the package, and the app's services (in `app/services`). It is made on first use and
/// lasts until `FrameLoop::Reset`. Main thread only, except for the package's facts and the paths.
class AppCore {
public:
    static constexpr bool EncryptionSupported = true;

    static AppCore& Instance();
    /// Destroys the services. The managers must be gone by then.
    static void Shutdown();

    static std::string Version() { return std::string(Build::GameVersion); }
    static std::string Identifier() { return "com.brantel.vovezur"; }
    /// The store's platform, as the backend knows it.
    static std::string Platform() { return "google"; }
    static std::string DeviceName();
    static std::string DeviceModel();

    /// Each folder is read on its first call (the persistent and data folders by the first use of the class) and kept
    /// until `Shutdown`.
    static std::string PersistentPath();
    static std::string StreamingAssetsPath();
    static std::string TempCachePath();
    static std::string DataPath();

    static AppTime& Time() { return *Instance()._time; }
    static AppNetwork& Network() { return *Instance()._network; }

    /// Goes back to the frame rate and the vertical sync of the launch.
    static void ApplyStoredScreenSettings();

    /// Both do nothing before `Initialize`.
    static RoutineHandle StartGlobalRoutine(Routine routine);
    static void StopGlobalRoutine(RoutineHandle routine);

    /// Puts the life cycle on `host`, and starts the services that need it.
    void Initialize(SceneObject& host);

    AppStorageSpace& StorageSpace() const { return *_storageSpace; }
    AppLanguage& Language() const { return *_language; }
    AppNativeDialog& NativeDialog() const { return *_nativeDialog; }
    AppNativeStoreManager& NativeStoreManager() const { return *_nativeStoreManager; }
    AppNativeSettingsMenu& NativeSettingsMenu() const { return *_nativeSettingsMenu; }
    AppUserAttribution& UserAttribution() const { return *_userAttribution; }
    AppPermissions& Permissions() const { return *_permissions; }
    /// Null before `Initialize`.
    Ref<AppLifeCycle> LifeCycle() const { return _lifeCycle; }

private:
    AppCore() = default;

    void SetAndStoreScreenSettings();
    void CreateServices();
    void DescribeDevice() const;

    int _frameRate = 0;
    bool _isVSyncEnabled = true;
    Shared<AppStorageSpace> _storageSpace;
    Shared<AppLanguage> _language;
    Shared<AppNativeDialog> _nativeDialog;
    Shared<AppNativeStoreManager> _nativeStoreManager;
    Shared<AppNativeSettingsMenu> _nativeSettingsMenu;
    Shared<AppUserAttribution> _userAttribution;
    Shared<AppPermissions> _permissions;
    Shared<AppTime> _time;
    Shared<AppNetwork> _network;
    Shared<AppMemory> _memory;
    Ref<AppLifeCycle> _lifeCycle;
};

}  // namespace Brantel::Vovezur
