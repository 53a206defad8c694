#pragma once

#include <functional>

#include "platform/base/date_time.h"

namespace Brantel {

/// Asks a date function at most once a second.
class DateTimeCache {
public:
    explicit DateTimeCache(std::function<DateTime()> updateTime);

    DateTime GetTime();

private:
    void Refresh();

    std::function<DateTime()> _updateTime;
    DateTime _nowCache;
    TimeSpan _refreshedAt;
};

}  // namespace Brantel
