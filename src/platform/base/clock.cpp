/*
 * Supplies wall time, monotonic time and zone rules, and builds stopwatches and frame budgets on
 * top of them. Each Clock reading first asks for a field of the newest living manual clock and
 * turns to the real source only if there is none. One mutex guards the list of manual clocks and
 * the contents of their states. Zones answer either from shared ICU rules or, without rules, from
 * a fixed offset.
 */
#include "platform/base/clock.h"

#include <chrono>
#include <mutex>
#include <vector>

#include <fmt/format.h>
#include <unicode/basictz.h>
#include <unicode/locid.h>

namespace Brantel {

struct TimeZone::Rules {
    std::unique_ptr<icu::BasicTimeZone> zone;

    // Takes ownership of the zone. The cast is needed because getOffsetFromLocal belongs to
    // BasicTimeZone, and it relies on ICU's factories returning that kind.
    explicit Rules(icu::TimeZone* adopted) : zone(static_cast<icu::BasicTimeZone*>(adopted)) {}
};

struct ManualClock::State {
    DateTime utcNow;
    TimeZone zone;
    TimeSpan monotonic;
    TimeSpan budgetCheckCost = TimeSpan::FromTicks(TimeSpan::kTicksPerMillisecond / 10);
};

namespace {

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

std::mutex manualMutex;
// Pointers that are not owned: each clock adds its state when built and removes it when destroyed.
// The last one is in charge. Being constinit, the list is usable from static initialisers in other
// files.
constinit std::vector<ManualClock::State*> manualClocks;

// Copies the field while the lock is held, so the value stays good even if the clock is changed or
// destroyed afterwards.
template <class Value>
std::optional<Value> ReadManual(Value ManualClock::State::* field) {
    const std::lock_guard lock(manualMutex);
    if (manualClocks.empty()) return std::nullopt;
    return manualClocks.back()->*field;
}

TimeSpan ToSpan(auto duration) {
    return TimeSpan::FromTicks(std::chrono::duration_cast<TickDuration>(duration).count());
}

TimeSpan SinceProcessStart() {
    static const auto start = std::chrono::steady_clock::now();
    return ToSpan(std::chrono::steady_clock::now() - start);
}

// Forces the first reading during static initialisation. Otherwise the start would be the moment
// somebody first asked for the time.
[[maybe_unused]] const TimeSpan kFirstReading = SinceProcessStart();

}  // namespace

TimeZone TimeZone::System() {
    // Read once and then shared, so a later change of the system's zone is not noticed while the
    // process runs.
    static const auto rules = std::make_shared<const Rules>(icu::TimeZone::createDefault());
    TimeZone zone;
    zone._rules = rules;
    return zone;
}

TimeZone TimeZone::Fixed(TimeSpan offset) {
    TimeZone zone;
    zone._fixedOffset = offset;
    return zone;
}

std::optional<TimeZone> TimeZone::Find(std::string_view name) {
    TimeZone zone;
    zone._rules = std::make_shared<const Rules>(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    // ICU answers an unrecognised name with its unknown zone, not with null, so that is what has
    // to be compared.
    if (*zone._rules->zone == icu::TimeZone::getUnknown()) return std::nullopt;
    return zone;
}

TimeSpan TimeZone::OffsetAtUtc(DateTime utc) const {
    if (!_rules) return _fixedOffset;
    int32_t standardMs = 0;
    int32_t daylightMs = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The false says that the time passed in is UTC, not local.
    _rules->zone->getOffset(static_cast<UDate>(utc.ToUnixMilliseconds()), false, standardMs, daylightMs, status);
    return TimeSpan::FromMilliseconds(standardMs + daylightMs);
}

TimeSpan TimeZone::OffsetAtLocal(DateTime local) const {
    if (!_rules) return _fixedOffset;
    int32_t standardMs = 0;
    int32_t daylightMs = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The two options cover skipped and repeated times in turn. In Berlin, 02:30 on the night when
    // summer time ends happens at both +2 h and +1 h, and this gives +1 h.
    _rules->zone->getOffsetFromLocal(static_cast<UDate>(local.ToUnixMilliseconds()), UCAL_TZ_LOCAL_STANDARD_FORMER,
                                     UCAL_TZ_LOCAL_STANDARD_LATTER, standardMs, daylightMs, status);
    return TimeSpan::FromMilliseconds(standardMs + daylightMs);
}

TimeSpan TimeZone::BaseOffset() const {
    if (!_rules) return _fixedOffset;
    return TimeSpan::FromMilliseconds(_rules->zone->getRawOffset());
}

std::string TimeZone::StandardName() const {
    if (!_rules) {
        // Whole minutes only; the division truncates towards zero, so an offset of 30 seconds is
        // still "UTC". An offset of -3:30 gives -210 minutes, magnitude 210, and so "UTC-03:30".
        const int64_t minutes = _fixedOffset.Ticks() / TimeSpan::kTicksPerMinute;
        if (minutes == 0) return "UTC";
        const int64_t magnitude = minutes < 0 ? -minutes : minutes;
        return fmt::format("UTC{}{:02}:{:02}", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
    icu::UnicodeString name;
    _rules->zone->getDisplayName(false, icu::TimeZone::LONG, icu::Locale::getEnglish(), name);
    std::string text;
    name.toUTF8String(text);
    return text;
}

DateTime Clock::UtcNow() {
    if (const auto manual = ReadManual(&ManualClock::State::utcNow)) return *manual;
    return DateTime::UnixEpoch() + ToSpan(std::chrono::system_clock::now().time_since_epoch());
}

DateTime Clock::LocalNow() {
    return UtcNow().ToLocalTime();
}

TimeZone Clock::Zone() {
    if (const auto manual = ReadManual(&ManualClock::State::zone)) return *manual;
    return TimeZone::System();
}

TimeSpan Clock::Monotonic() {
    if (const auto manual = ReadManual(&ManualClock::State::monotonic)) return *manual;
    return SinceProcessStart();
}

bool Clock::IsManual() {
    const std::lock_guard lock(manualMutex);
    return !manualClocks.empty();
}

ManualClock::ManualClock(DateTime utcNow, TimeZone zone)
    : _state(std::make_unique<State>(utcNow.WithKind(DateTimeKind::Utc), std::move(zone))) {
    const std::lock_guard lock(manualMutex);
    manualClocks.push_back(_state.get());
}

ManualClock::~ManualClock() {
    const std::lock_guard lock(manualMutex);
    // Erased by pointer, not popped from the end, so manual clocks may be destroyed in any order.
    std::erase(manualClocks, _state.get());
}

void ManualClock::Advance(TimeSpan span) {
    const std::lock_guard lock(manualMutex);
    _state->utcNow += span;
    // A negative span turns the wall clock back but leaves the monotonic clock where it is.
    _state->monotonic += std::max(span, TimeSpan::Zero());
}

void ManualClock::AdvanceSeconds(double seconds) {
    Advance(TimeSpan::FromSeconds(1) * seconds);
}

void ManualClock::SetUtcNow(DateTime utcNow) {
    const std::lock_guard lock(manualMutex);
    _state->utcNow = utcNow.WithKind(DateTimeKind::Utc);
}

void ManualClock::SetZone(TimeZone zone) {
    const std::lock_guard lock(manualMutex);
    _state->zone = std::move(zone);
}

void ManualClock::SetBudgetCheckCost(TimeSpan cost) {
    const std::lock_guard lock(manualMutex);
    _state->budgetCheckCost = cost;
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start() {
    // Starting a running stopwatch changes nothing; the first start time is kept.
    if (!_startedAt) _startedAt = Clock::Monotonic();
}

void Stopwatch::Stop() {
    // The total has to be taken before the start time is cleared, since Elapsed needs both.
    // Stopping twice leaves the total as it was.
    _accumulated = Elapsed();
    _startedAt.reset();
}

TimeSpan Stopwatch::Elapsed() const {
    return _startedAt ? _accumulated + (Clock::Monotonic() - *_startedAt) : _accumulated;
}

FrameBudget FrameBudget::OfMilliseconds(double milliseconds) {
    return FrameBudget(TimeSpan::FromMilliseconds(1) * milliseconds);
}

bool FrameBudget::IsSpent() {
    // With an allowance of 1 ms, the default cost and a manual clock that stands still, nine
    // checks return false and the tenth returns true. Without a manual clock nothing is charged
    // and only elapsed time counts.
    _charged += ReadManual(&ManualClock::State::budgetCheckCost).value_or(TimeSpan::Zero());
    return _stopwatch.Elapsed() + _charged >= _allowance;
}

}  // namespace Brantel
