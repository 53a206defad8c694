#include "libs/core/logging/app_legacy_loggers.h"

namespace Brantel {

const AppLegacyLoggers& AppLegacyLoggers::Instance() {
    static const auto* const loggers = new AppLegacyLoggers;  // Never destroyed: static destructors log too.
    return *loggers;
}

Log AppLegacyLoggers::ErrorsOf(std::string_view channel) {
    return Log(LogChannels::Engine(channel, LogLevel::Error));
}

}  // namespace Brantel
