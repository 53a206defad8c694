/*
 * Tells the client's time, either from the device or from a chosen date that the monotonic clock
 * carries forward. A custom clock is stored as its two dates and can be built again from them.
 * Compare then decides whether two clocks are interchangeable.
 */
#include "app/services/date_time_clocks.h"

#include <sys/timex.h>
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CustomDateTimeClockData) {
    FIELD(_startingDateTime);
    FIELD(_actualStartingDateTime);
}

bool CurrentDateTimeClock::Compare(const IDateTimeClock* other) const {
    return dynamic_cast<const CurrentDateTimeClock*>(other) != nullptr;
}

// The elapsed time is not stored, so a rebuilt clock begins at its starting date again.
CustomDateTimeClock::CustomDateTimeClock(const CustomDateTimeClockData& data)
    : CustomDateTimeClock(data.StartingDateTime(), data.ActualStartingDateTime()) {}

// With a start of 12:00:00, the answer after 1500 ms is 12:00:01.5, even if the device's date was
// changed meanwhile.
DateTime CustomDateTimeClock::UtcNow() {
    return StartingDateTime.AddTicks(GetMillisecondsSinceStartup() * TimeSpan::kTicksPerMillisecond);
}

bool CustomDateTimeClock::Compare(const IDateTimeClock* other) const {
    const auto* custom = dynamic_cast<const CustomDateTimeClock*>(other);
    // Compares whole seconds, because the stored form keeps no more and a rebuilt clock must still
    // match its source.
    return custom != nullptr && custom->StartingDateTime.ToUnixSeconds() == StartingDateTime.ToUnixSeconds();
}

std::string CustomDateTimeClock::ToString() const {
    return "StartingDateTime: " + StartingDateTime.ToString(DateTimeFormat) +
           " ActualStartingDateTime: " + ActualStartingDateTime.ToString(DateTimeFormat);
}

bool DeviceTimeChecker::IsDateTimeSetToAuto() {
    // With `modes` at zero the call only reads the kernel's state. A failed read counts as not
    // automatic.
    timex query{};
    return adjtimex(&query) >= 0 && (query.status & STA_UNSYNC) == 0;
}

}  // namespace Brantel::Vovezur
