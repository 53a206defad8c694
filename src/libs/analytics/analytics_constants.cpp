/*
 * Makes the library's one logger at the first call and returns that same object afterwards.
 */
#include "libs/analytics/analytics_constants.h"

namespace Brantel::Analytics::AnalyticsConstants {

const Log& Logger() {
    static const Log logger(LogChannels::Engine("analytics", LogLevel::Error | LogLevel::Warning | LogLevel::Info));
    return logger;
}

}  // namespace Brantel::Analytics::AnalyticsConstants
