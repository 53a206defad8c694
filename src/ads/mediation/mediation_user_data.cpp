/*
 * Flattens a player's ad data into the record that the mediation network targets by: the fixed
 * fields are copied one by one, then the custom parameters follow as key and text pairs.
 */
#include "ads/mediation/mediation_user_data.h"

#include "platform/base/format.h"

namespace Brantel::Ads {

AdNetworkSegment MediationUserData::GenerateSegment() const {
    AdNetworkSegment segment;
    segment.age = Age;
    segment.level = Level;
    segment.isPaying = IsPaying() ? 1 : 0;
    segment.userCreationDate = UserCreationDateUnixTimestamp();
    segment.iapTotal = static_cast<double>(NumberOfIAPs);
    // The custom list takes text only, so each kind of value has its own conversion: true becomes
    // "true" and 42 becomes "42".
    for (const auto& [key, value] : AllCustomParameters()) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            segment.custom.emplace_back(key, *text);
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            segment.custom.emplace_back(key, *flag ? "true" : "false");
        } else if (const auto* integer = std::get_if<int32_t>(&value)) {
            segment.custom.emplace_back(key, std::to_string(*integer));
        } else if (const auto* number = std::get_if<float>(&value)) {
            segment.custom.emplace_back(key, Format("{0}", *number));
        }
    }
    return segment;
}

}  // namespace Brantel::Ads
