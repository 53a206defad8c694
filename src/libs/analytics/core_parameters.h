#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

namespace Brantel::Analytics {

/// The installation and the session; every record carries it.
class CoreParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Platform, "platform")
    BRANTEL_TEXT_PARAMETER(ApplicationID, "app_id")
    BRANTEL_TEXT_PARAMETER(ApplicationVersion, "app_version")
    BRANTEL_TEXT_PARAMETER(UserID, "user_id")
    BRANTEL_TEXT_PARAMETER(VendorID, "vendor_id")
    BRANTEL_INT_PARAMETER(SampleValue, "sample_val")
    BRANTEL_TEXT_PARAMETER(InstallSource, "install_source")
};

/// What the game adds to every record.
class CommonParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(GameDataVersion, "game_data_version")
};

/// The device, for the records that carry it.
class DeviceParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Category, "category")
    BRANTEL_TEXT_PARAMETER(ModelName, "model")
    BRANTEL_TEXT_PARAMETER(OSName, "os")
    BRANTEL_TEXT_PARAMETER(Locale, "locale")
    BRANTEL_INT_PARAMETER(DeviceGMTOffset, "tz_offset_sec")
};

/// The custom block of "device_info".
class DeviceInfoParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(CPU, "cpu")
    BRANTEL_INT_PARAMETER(CpuThreads, "cpu_threads")
    BRANTEL_INT_PARAMETER(CpuFrequency, "cpu_frequency")
    BRANTEL_TEXT_PARAMETER(Gpu, "gpu")
    BRANTEL_INT_PARAMETER(GpuRam, "gpu_ram")
    BRANTEL_INT_PARAMETER(GpuShaderLevel, "gpu_shader_level")
    BRANTEL_TEXT_PARAMETER(GpuAPI, "gpu_api")
    BRANTEL_INT_PARAMETER(GpuMaxTextureSize, "gpu_max_texture_size")
    BRANTEL_INT_PARAMETER(ScreenHeight, "screen_height")
    BRANTEL_INT_PARAMETER(ScreenWidth, "screen_width")
    BRANTEL_INT_PARAMETER(ScreenPpi, "screen_ppi")
    BRANTEL_INT_PARAMETER(SystemMemory, "system_memory")
    BRANTEL_TEXT_PARAMETER(Chipset, "chipset")
};

}  // namespace Brantel::Analytics
