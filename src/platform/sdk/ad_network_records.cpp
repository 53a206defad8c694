/*
 * Turns an ad error and an ad's description into one-line text, and flattens a player segment into
 * key and value strings.
 */
#include "platform/sdk/ad_network_records.h"

#include "platform/base/format.h"

namespace Brantel {

std::string AdNetworkError::ToString() const {
    return Format("{0}: {1}", code, description);
}

std::string AdNetworkInfo::ToString() const {
    return Format("adUnit: {0}, adNetwork: {1}, placement: {2}", adUnit, adNetwork, placement);
}

std::vector<std::pair<std::string, std::string>> AdNetworkSegment::KeyValues() const {
    std::vector<std::pair<std::string, std::string>> values{
        {"age", std::to_string(age)},           {"level", std::to_string(level)},
        {"isPaying", std::to_string(isPaying)}, {"userCreationDate", std::to_string(userCreationDate)},
        {"iapTotal", Format("{0}", iapTotal)},
    };
    // Custom pairs follow the five fixed ones unchecked, so a custom "age" gives a second "age"
    // entry after the built-in one.
    values.insert(values.end(), custom.begin(), custom.end());
    return values;
}

}  // namespace Brantel
