#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/analytics/core_parameters.h"
#include "libs/core/logging/log.h"
#include "platform/base/date_time.h"

namespace Brantel::Analytics {

using BlockSupplier = std::function<std::shared_ptr<ParameterMap>()>;

/// One event of the analytics pipeline: an id, a time, a name and its blocks of values. A poster makes it, the service
/// prepares it once (copies of the shared blocks) and turns it into JSON on the posting thread.
class AnalyticsEvent {
public:
    AnalyticsEvent();
    virtual ~AnalyticsEvent() = default;

    /// "{name} at time {timestamp}".
    std::string ToString() const;
    virtual void PrepareEvent();
    /// One JSON object without white space: "event_id", "event_timestamp", "event_name", ["device",] "core",
    /// "common", "custom".
    virtual std::string ToJsonString() const;

    /// The anchor plus the device's running time, so that changes of the wall clock do not move event times.
    static DateTime GetEventTime();

    std::string EventID;
    int64_t EventTimestamp = 0;
    std::string EventName;
    std::shared_ptr<ParameterMap> CoreFields;
    std::shared_ptr<ParameterMap> CommonFields;
    /// A poster sets it to its parameters object's own map.
    std::shared_ptr<ParameterMap> CustomParameters;

    /// Set once by the front at start-up.
    static inline DateTime DeviceStartupTime;
    static inline BlockSupplier GetCoreFields;
    static inline BlockSupplier GetCommonFields;

protected:
    void WriteHead(std::string& out) const;
    void WriteBlocks(std::string& out) const;
};

/// An event that also carries the device block.
class AnalyticsEventWithDeviceData final : public AnalyticsEvent {
public:
    AnalyticsEventWithDeviceData();

    void PrepareEvent() override;
    std::string ToJsonString() const override;

    std::shared_ptr<ParameterMap> DeviceFields;

    static inline BlockSupplier GetDeviceFields;
};

/// The JSON form of the library's values.
namespace AnalyticsJson {

/// Quotes a text. The quote, the backslash, \b \t \n \f \r are escaped by name and every other control character as
/// \u00XX, so that no event can make a chunk invalid.
void WriteString(std::string& out, std::string_view text);
void WriteValue(std::string& out, const ParameterValue& value);
/// A null map is written as null.
void WriteMap(std::string& out, const ParameterMap* map);
std::string Serialize(const ParameterMap& map);

}  // namespace AnalyticsJson

namespace Utils {

/// Milliseconds since the device started, never decreasing, on a 32-bit counter that may wrap. Any thread.
int64_t GetMsTicksSinceDeviceStartup();
/// The platform's counter; a test may replace it (null restores the real one).
void SetTickSourceForTesting(std::function<uint32_t()> source);
int64_t GetUnixTimeInMillis(DateTime time);
/// The installing store's package name (absent when no store installed the program), or the failure's message.
std::optional<std::string> GetInstallerSourceOrError();
/// The same over another query, for a test.
std::optional<std::string> GetInstallerSourceOrError(const std::function<std::optional<std::string>()>& query);
/// Base64 of the MD5 digest.
std::string GetMD5Hash(std::string_view bytes);

}  // namespace Utils

/// Answers the chipset's name, or an empty optional when it cannot tell.
class IChipsetIdentifier {
public:
    virtual ~IChipsetIdentifier() = default;
    virtual std::optional<std::string> GetChipsetName() = 0;
};

/// Makes the identifier of the device that runs the game; it logs what it finds through the logger given.
class ChipsetIdentifierFactory {
public:
    static std::shared_ptr<IChipsetIdentifier> Create(Log logger);
};

/// Fills the custom block of "device_info". Asks the chipset once.
class DeviceInfoFactory {
public:
    DeviceInfoFactory();
    explicit DeviceInfoFactory(std::shared_ptr<IChipsetIdentifier> identifier);

    DeviceInfoParameters NewDeviceInfoParameters();
    /// Every value of the block but the chipset, in the block's order; the chipset is not asked.
    static void AddDeviceValues(DeviceInfoParameters& parameters);
    /// Lower case without "(tm)" and without anything but a-z and 0-9: "Adreno (TM) 650" is "adreno650".
    static std::string GetTrimmedGPUName(std::string_view name);
    std::optional<std::string> RetrieveChipset();

private:
    std::shared_ptr<IChipsetIdentifier> _identifier;
    std::optional<std::string> _chipset;
    bool _asked = false;
};

}  // namespace Brantel::Analytics
