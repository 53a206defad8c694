#pragma once

#include <string>
#include <string_view>

namespace Brantel {

/// Small key-value settings of this device, kept in one file of the persistent folder. Changes are written by `Save`,
/// which the frame loop also calls on pause, focus loss and quit. A key holds one type: read as another, it gives the
/// fallback. Safe on any thread.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file atomically if anything has changed. A failure is logged, and the next call tries again.
    static void Save();
    /// Drops what is held in memory, saved or not; the next use reads the file.
    static void Forget();
};

}  // namespace Brantel
