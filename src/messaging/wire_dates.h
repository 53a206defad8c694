#pragma once

#include <string>
#include <string_view>

#include "platform/base/date_time.h"

/// The dates of the mailbox's and the cross-promotion's wire records, which both services write alike.
namespace Brantel::Messaging::WireDates {

/// Reads "yyyy", "yyyy-MM" and "yyyy-MM-dd" (no zone), or "yyyy-MM-ddTHH:mm:ss" with an optional fraction (seven
/// digits are used) and an optional "Z" (UTC) or "+hh:mm" (moved to UTC, then given in local time). Throws
/// `InvalidOperationException` "invalid datetime format. value:..." for anything else.
DateTime Read(std::string_view text);

/// "yyyy-MM-ddTHH:mm:ss", a seven-digit fraction only when there is one, and "Z" for UTC, the offset for local time or
/// nothing for an unspecified one.
std::string Write(DateTime date);

}  // namespace Brantel::Messaging::WireDates
