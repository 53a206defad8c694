#pragma once

#include "ads/data/ad_user_data.h"
#include "platform/sdk/ad_network_records.h"

namespace Brantel::Ads {

/// The user data as the mediation network's targeting takes it.
class MediationUserData : public AdUserData {
public:
    /// Shares the other's parameters; a consent given under the consenting age does not carry over.
    explicit MediationUserData(const AdUserData& other) : AdUserData(other, other.ClientCustomParameters) {}
    using AdUserData::AdUserData;

    /// Texts, flags, 32-bit integers and floats of the parameters reach the segment; other values are left out.
    AdNetworkSegment GenerateSegment() const;
};

}  // namespace Brantel::Ads
