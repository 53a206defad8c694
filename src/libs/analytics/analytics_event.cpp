/*
 * Builds analytics events and turns them into JSON, and gathers the device facts that some of them
 * carry. An event takes its id and time when it is constructed; PrepareEvent then fills its shared
 * blocks through the static suppliers, and ToJsonString writes the head, the optional device block
 * and the remaining blocks in a fixed order. Event times rest on a process-wide tick clock that
 * widens a 32-bit counter under a mutex. The suppliers and DeviceStartupTime are static, so they
 * have to be set before the events that depend on them are made and prepared.
 */
#include "libs/analytics/analytics_event.h"

#include <fmt/core.h>

#include <cmath>
#include <mutex>
#include <optional>

#include "libs/analytics/analytics_constants.h"
#include "libs/core/build_info/details.h"
#include "libs/core/crypt/base64.h"
#include "libs/core/crypt/digests.h"
#include "platform/base/clock.h"
#include "platform/base/guid.h"
#include "platform/base/text.h"
#include "platform/device/device_info.h"
#include "platform/device/screen.h"
#include "platform/sdk/crash_service.h"

namespace Brantel::Analytics {
namespace {

/// What every device that runs the game can draw.
constexpr int32_t kMaxTextureSize = 4096;
constexpr int64_t kWrapStep = 4'294'967'295;  // 2^32 - 1, as the counter's readers have always counted it.

struct TickClock {
    std::mutex mutex;
    int64_t offset = 0;
    // Below every possible reading, so the first one is not taken for a wrap.
    int64_t lastTick = -1;
    std::function<uint32_t()> source;
};

// The clock is built at the first call, so it is ready even for a caller that runs while the
// program's statics are being made.
TickClock& Ticks() {
    static TickClock clock;
    return clock;
}

// With no supplier set, the block becomes an empty map and is written as {}, not as null.
std::shared_ptr<ParameterMap> Supply(const BlockSupplier& supplier) {
    return supplier ? supplier() : std::make_shared<ParameterMap>();
}

/// Reads the host's processor model, which stands for the chipset here.
class HostChipsetIdentifier final : public IChipsetIdentifier {
public:
    explicit HostChipsetIdentifier(Log logger) : _logger(std::move(logger)) {}
    /// Takes the library's logger at the first question: the factory of the analytics state is made while the
    /// program's statics are, and a channel opened then comes before the log settings and the types' descriptions.
    HostChipsetIdentifier() = default;

    std::optional<std::string> GetChipsetName() override {
        const std::string& processor = DeviceInfo::Facts().processor;
        // An empty model counts as unknown: nothing is logged and the caller gets an empty
        // optional.
        if (processor.empty()) return std::nullopt;
        (_logger ? *_logger : AnalyticsConstants::Logger()).Info("Chipset: " + processor);
        return processor;
    }

private:
    std::optional<Log> _logger;
};

}  // namespace

// The time is fixed here, so a delay before posting or writing does not move it. All three blocks
// start as empty maps, which lets an unprepared event be written too.
AnalyticsEvent::AnalyticsEvent()
    : EventID(Guid::NewGuid().ToString()),
      EventTimestamp(Utils::GetUnixTimeInMillis(GetEventTime())),
      CoreFields(std::make_shared<ParameterMap>()),
      CommonFields(std::make_shared<ParameterMap>()),
      CustomParameters(std::make_shared<ParameterMap>()) {}

std::string AnalyticsEvent::ToString() const {
    return fmt::format("{} at time {}", EventName, EventTimestamp);
}

DateTime AnalyticsEvent::GetEventTime() {
    return DeviceStartupTime.AddMilliseconds(static_cast<double>(Utils::GetMsTicksSinceDeviceStartup()));
}

// Replaces the core and common blocks with what the suppliers return now; CustomParameters stays
// as the poster set it.
void AnalyticsEvent::PrepareEvent() {
    CoreFields = Supply(GetCoreFields);
    CommonFields = Supply(GetCommonFields);
}

// Leaves the JSON object open, without a trailing comma. Whatever follows has to start with its
// own comma, and WriteBlocks has to come last because it writes the closing brace.
void AnalyticsEvent::WriteHead(std::string& out) const {
    out += "{\"event_id\":";
    AnalyticsJson::WriteString(out, EventID);
    out += ",\"event_timestamp\":";
    out += std::to_string(EventTimestamp);
    out += ",\"event_name\":";
    AnalyticsJson::WriteString(out, EventName);
}

void AnalyticsEvent::WriteBlocks(std::string& out) const {
    out += ",\"core\":";
    AnalyticsJson::WriteMap(out, CoreFields.get());
    out += ",\"common\":";
    AnalyticsJson::WriteMap(out, CommonFields.get());
    out += ",\"custom\":";
    AnalyticsJson::WriteMap(out, CustomParameters.get());
    out += '}';
}

std::string AnalyticsEvent::ToJsonString() const {
    std::string out;
    WriteHead(out);
    WriteBlocks(out);
    return out;
}

AnalyticsEventWithDeviceData::AnalyticsEventWithDeviceData() : DeviceFields(std::make_shared<ParameterMap>()) {}

void AnalyticsEventWithDeviceData::PrepareEvent() {
    AnalyticsEvent::PrepareEvent();
    DeviceFields = Supply(GetDeviceFields);
}

std::string AnalyticsEventWithDeviceData::ToJsonString() const {
    std::string out;
    WriteHead(out);
    // The device block goes between the two shared halves, which works because WriteHead leaves
    // the object open and WriteBlocks begins with a comma.
    out += ",\"device\":";
    AnalyticsJson::WriteMap(out, DeviceFields.get());
    WriteBlocks(out);
    return out;
}

namespace AnalyticsJson {

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                // Every other control character goes as an escape too: written raw, it makes the text invalid JSON,
                // and the collector would refuse the whole chunk that carries the event.
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<unsigned>(static_cast<unsigned char>(c)));
                } else {
                    // Bytes from 0x80 up arrive here as well, because the test compares them as
                    // unsigned. UTF-8 text therefore passes through byte for byte, where a signed
                    // char would compare as negative and be escaped.
                    out += c;
                }
        }
    }
    out += '"';
}

namespace {

// Writes keys in the map's own iteration order and leaves only the value to the callback, so
// commas, colons and key escaping are handled in one place for all map types.
template <class Map, class WriteEntry>
void WriteObject(std::string& out, const Map& map, WriteEntry writeEntry) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) out += ',';
        first = false;
        WriteString(out, key);
        out += ':';
        writeEntry(value);
    }
    out += '}';
}

}  // namespace

// std::visit picks the overload for the type held, so a new alternative in ParameterValue needs an
// overload here. An unset value and a null map or list are all written as null, while an empty map
// or list gives {} or [].
void WriteValue(std::string& out, const ParameterValue& value) {
    struct Writer {
        std::string& out;
        void operator()(std::monostate) const { out += "null"; }
        void operator()(const std::string& text) const { WriteString(out, text); }
        void operator()(int32_t number) const { out += std::to_string(number); }
        void operator()(int64_t number) const { out += std::to_string(number); }
        void operator()(bool flag) const { out += flag ? "true" : "false"; }
        void operator()(float number) const {
            // JSON has no infinities or NaN: written as they stand, they would make the whole chunk invalid.
            if (!std::isfinite(number)) {
                out += "null";
            } else {
                // fmt gives the shortest decimal that reads back as the same float and ignores the
                // locale, so 0.1f is written as 0.1 and never with a decimal comma.
                out += fmt::format("{}", number);
            }
        }
        void operator()(const std::shared_ptr<IntMap>& map) const {
            if (!map) {
                out += "null";
                return;
            }
            WriteObject(out, *map, [this](int32_t amount) { out += std::to_string(amount); });
        }
        void operator()(const std::shared_ptr<TextMap>& map) const {
            if (!map) {
                out += "null";
                return;
            }
            WriteObject(out, *map, [this](const std::string& text) { WriteString(out, text); });
        }
        void operator()(const std::shared_ptr<TextList>& list) const {
            if (!list) {
                out += "null";
                return;
            }
            out += '[';
            for (std::size_t i = 0; i < list->size(); ++i) {
                if (i > 0) out += ',';
                WriteString(out, (*list)[i]);
            }
            out += ']';
        }
    };
    std::visit(Writer{out}, value);
}

void WriteMap(std::string& out, const ParameterMap* map) {
    if (map == nullptr) {
        out += "null";
        return;
    }
    WriteObject(out, *map, [&out](const ParameterValue& value) { WriteValue(out, value); });
}

std::string Serialize(const ParameterMap& map) {
    std::string out;
    WriteMap(out, &map);
    return out;
}

}  // namespace AnalyticsJson

namespace Utils {

int64_t GetMsTicksSinceDeviceStartup() {
    TickClock& clock = Ticks();
    // The lock covers the reading as well as the bookkeeping. If two threads read in one order and
    // stored in the other, the older reading would look like a wrap and push the time forward by
    // almost 50 days. A test source runs under this lock, so it must not call back into this
    // function.
    const std::lock_guard lock(clock.mutex);
    const uint32_t raw = clock.source ? clock.source() : static_cast<uint32_t>(Clock::MonotonicMilliseconds());
    const int64_t tick = raw;
    // A reading below the last one means that the counter wrapped. After 4294967290, a reading of
    // 5 gives 4294967295 + 5 = 4294967300, so the result still rises.
    if (tick < clock.lastTick) clock.offset += kWrapStep;
    clock.lastTick = tick;
    return clock.offset + tick;
}

void SetTickSourceForTesting(std::function<uint32_t()> source) {
    TickClock& clock = Ticks();
    const std::lock_guard lock(clock.mutex);
    clock.source = std::move(source);
    // The history goes with the old source; otherwise a new source that starts lower would be
    // taken for a wrap.
    clock.offset = 0;
    clock.lastTick = -1;
}

// Counts from the start of 1970, so one second after it gives 1000. The division drops any
// fraction of a millisecond.
int64_t GetUnixTimeInMillis(DateTime time) {
    const int64_t ticks = time.Ticks() - DateTime::Utc(1970, 1, 1).Ticks();
    return ticks / TimeSpan::kTicksPerMillisecond;
}

std::optional<std::string> GetInstallerSourceOrError() {
    return GetInstallerSourceOrError(&Build::NativeUtilities::GetInstallerPackageName);
}

// A failure becomes the returned text, so the caller cannot tell it from a package name by type.
// An empty query ends here as well, since calling it throws std::bad_function_call. Exceptions not
// derived from std::exception pass through.
std::optional<std::string> GetInstallerSourceOrError(const std::function<std::optional<std::string>()>& query) {
    try {
        return query();
    } catch (const std::exception& failure) {
        return std::string(failure.what());
    }
}

std::string GetMD5Hash(std::string_view bytes) {
    return Base64::Encode(Crypt::Md5(bytes));
}

}  // namespace Utils

std::shared_ptr<IChipsetIdentifier> ChipsetIdentifierFactory::Create(Log logger) {
    return std::make_shared<HostChipsetIdentifier>(std::move(logger));
}

DeviceInfoFactory::DeviceInfoFactory() : DeviceInfoFactory(std::make_shared<HostChipsetIdentifier>()) {}

DeviceInfoFactory::DeviceInfoFactory(std::shared_ptr<IChipsetIdentifier> identifier)
    : _identifier(std::move(identifier)) {}

std::string DeviceInfoFactory::GetTrimmedGPUName(std::string_view name) {
    std::string lower = Strings::ToLower(name);
    // The mark has to go before the filter below, which would strip only the brackets and leave
    // "adrenotm650". Each search starts again from the front, so a mark that forms when another is
    // removed is caught too.
    for (std::size_t at; (at = lower.find("(tm)")) != std::string::npos;)
        lower.erase(at, 4);
    std::string trimmed;
    for (const char c : lower) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) trimmed += c;
    }
    return trimmed;
}

std::optional<std::string> DeviceInfoFactory::RetrieveChipset() {
    if (_asked) return _chipset;
    // Set before the call, so that an empty answer or a failure is remembered as well and the
    // identifier is not asked again.
    _asked = true;
    try {
        _chipset = _identifier ? _identifier->GetChipsetName() : std::nullopt;
    } catch (const std::exception& error) {
        AnalyticsConstants::Logger().Error(std::string("Native call failed, error message: ") + error.what());
        // std::current_exception refers to the failure only while it is being handled, so this
        // call has to stay inside the catch block.
        CrashService::RecordException(std::current_exception());
        _chipset = std::nullopt;
    }
    return _chipset;
}

DeviceInfoParameters DeviceInfoFactory::NewDeviceInfoParameters() {
    DeviceInfoParameters parameters;
    AddDeviceValues(parameters);
    parameters.SetChipset(RetrieveChipset());
    return parameters;
}

void DeviceInfoFactory::AddDeviceValues(DeviceInfoParameters& parameters) {
    const DeviceFacts& facts = DeviceInfo::Facts();
    parameters.SetCPU(facts.processor);
    parameters.SetCpuThreads(facts.processorCount);
    parameters.SetCpuFrequency(facts.processorMegahertz);
    parameters.SetGpu(GetTrimmedGPUName(facts.graphicsName));
    parameters.SetGpuRam(0);
    parameters.SetGpuShaderLevel(30);
    parameters.SetGpuAPI(std::string("OpenGLES3"));
    parameters.SetGpuMaxTextureSize(kMaxTextureSize);
    parameters.SetScreenHeight(Screen::Height());
    parameters.SetScreenWidth(Screen::Width());
    // The cast drops the fraction: 96.9 becomes 96.
    parameters.SetScreenPpi(static_cast<int32_t>(Screen::Dpi()));
    parameters.SetSystemMemory(facts.memoryMegabytes);
}

}  // namespace Brantel::Analytics
