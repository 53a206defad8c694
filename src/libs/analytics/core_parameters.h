/*
 * Names the keys that describe the installation, the game's data and the device, over the map in
 * `EventParameters`. The four classes are siblings, and each object constructed afresh has a map
 * of its own, so a value set in one does not show up in another. Where maps are merged with
 * `SetParameters`, a key that both hold takes the incoming value but keeps its old place.
 */
#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

namespace Brantel::Analytics {

/// The installation and the session; every record carries it.
class CoreParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(Platform, "platform")
    BRANTEL_TEXT_SETTER(ApplicationID, "app_id")
    BRANTEL_TEXT_SETTER(ApplicationVersion, "app_version")
    BRANTEL_TEXT_PARAMETER(UserID, "user_id")
    BRANTEL_TEXT_SETTER(VendorID, "vendor_id")
    BRANTEL_INT_SETTER(SampleValue, "sample_val")
    BRANTEL_TEXT_SETTER(InstallSource, "install_source")
};

/// What the game adds to every record.
class CommonParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(GameDataVersion, "game_data_version")
};

/// The device, for the records that carry it.
class DeviceParameters : public EventParameters {
public:
    // The string is the map key and need not resemble the accessor: `DeviceGMTOffset` goes under
    // "tz_offset_sec".
    BRANTEL_TEXT_SETTER(Category, "category")
    BRANTEL_TEXT_SETTER(ModelName, "model")
    BRANTEL_TEXT_SETTER(OSName, "os")
    BRANTEL_TEXT_SETTER(Locale, "locale")
    BRANTEL_INT_SETTER(DeviceGMTOffset, "tz_offset_sec")
};

/// The custom block of "device_info".
class DeviceInfoParameters : public EventParameters {
public:
    // A figure left unset is absent from the block, while 0 is a stored value like any other.
    BRANTEL_TEXT_SETTER(CPU, "cpu")
    BRANTEL_INT_SETTER(CpuThreads, "cpu_threads")
    BRANTEL_INT_SETTER(CpuFrequency, "cpu_frequency")
    BRANTEL_TEXT_SETTER(Gpu, "gpu")
    BRANTEL_INT_SETTER(GpuRam, "gpu_ram")
    BRANTEL_INT_SETTER(GpuShaderLevel, "gpu_shader_level")
    BRANTEL_TEXT_SETTER(GpuAPI, "gpu_api")
    BRANTEL_INT_SETTER(GpuMaxTextureSize, "gpu_max_texture_size")
    BRANTEL_INT_SETTER(ScreenHeight, "screen_height")
    BRANTEL_INT_SETTER(ScreenWidth, "screen_width")
    BRANTEL_INT_SETTER(ScreenPpi, "screen_ppi")
    BRANTEL_INT_SETTER(SystemMemory, "system_memory")
    BRANTEL_TEXT_SETTER(Chipset, "chipset")
};

}  // namespace Brantel::Analytics
