#pragma once

#include <functional>
#include <optional>

#include "platform/base/date_time.h"

namespace Brantel {

/// Asks a date function at most once a second.
class DateTimeCache {
public:
    /// Asks the function once; the first `GetTime` asks it again, as no second has been counted yet.
    explicit DateTimeCache(std::function<DateTime()> updateTime);

    DateTime GetTime();

private:
    void Refresh();

    std::function<DateTime()> _updateTime;
    DateTime _nowCache;
    /// None until the first `GetTime`.
    std::optional<TimeSpan> _refreshedAt;
};

}  // namespace Brantel
