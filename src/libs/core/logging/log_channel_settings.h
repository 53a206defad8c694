#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "libs/core/logging/log_channel.h"
#include "libs/core/settings/settings.h"
#include "platform/base/ordered_map.h"

namespace Brantel {

/// Levels that replace those given in code, by exact channel name.
class LogChannelSettings final : public ISettingsMergable<LogChannelSettings> {
public:
    OrderedMap<std::string, LogLevel> Levels;

    std::optional<LogLevel> TryGetLevel(std::string_view channel) const;
    void MergeSettings(const LogChannelSettings& other) override;
};

}  // namespace Brantel
