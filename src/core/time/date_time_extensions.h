#pragma once

#include <cstdint>

#include "platform/base/date_time.h"

namespace Brantel::DateTimeExtensions {

/// Converts to UTC first, unlike the date's own method.
int64_t ToUnixTimeMilliseconds(DateTime date);

/// The date's time of day on another local day. A UTC reading is reused as it stands, not converted.
DateTime ToLocalDate(DateTime date, DateTime day);
DateTime ToLocalToday(DateTime date);

int GetIso8601WeekOfYear(DateTime date);

/// The smallest multiple of `span` that is not before the date. The span must be positive.
DateTime RoundUp(DateTime date, TimeSpan span);

}  // namespace Brantel::DateTimeExtensions
