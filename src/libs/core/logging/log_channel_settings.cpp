/*
 * Holds the level overrides that channel registration looks up, and tells the settings system how
 * copies from several sources combine.
 */
#include "libs/core/logging/log_channel_settings.h"

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(LogChannelSettings) {
    ATTRIBUTE(SettingsAttribute("brantel.logging.channels"));
    ATTRIBUTE(SettingsPresentationAttribute(
        "Logging Channel Settings", "By default channels levels are defined in code, but you can override them here."));
    FIELD(Levels);
}

std::optional<LogLevel> LogChannelSettings::TryGetLevel(std::string_view channel) const {
    const LogLevel* level = Levels.Find(channel);
    // No entry and an entry of `None` differ: the first keeps the level from code, the second
    // silences the channel.
    return level != nullptr ? std::optional(*level) : std::nullopt;
}

void LogChannelSettings::MergeSettings(const LogChannelSettings& other) {
    // Merges by channel instead of replacing the map: {Ads: Error, UI: Error} merged with {UI:
    // All} gives {Ads: Error, UI: All}.
    for (const auto& [channel, level] : other.Levels) {
        Levels.Set(channel, level);
    }
}

}  // namespace Brantel
