#include "core/time/date_time_cache.h"

#include <utility>

#include "platform/base/clock.h"

namespace Brantel {

DateTimeCache::DateTimeCache(std::function<DateTime()> updateTime)
    : _updateTime(std::move(updateTime)), _nowCache(_updateTime()) {}

DateTime DateTimeCache::GetTime() {
    constexpr TimeSpan kLifetime = TimeSpan::FromSeconds(1);
    // The age is negative when a test has put another clock in charge.
    const auto stale = [&] {
        const TimeSpan age = Clock::Monotonic() - *_refreshedAt;
        return age > kLifetime || age < TimeSpan::Zero();
    };
    if (!_refreshedAt || stale()) Refresh();
    return _nowCache;
}

void DateTimeCache::Refresh() {
    _refreshedAt = Clock::Monotonic();
    _nowCache = _updateTime();
}

}  // namespace Brantel
