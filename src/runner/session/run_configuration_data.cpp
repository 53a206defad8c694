/*
 * Ties the run configuration's structs to the key names that its data uses, and answers what a
 * currency is worth in points. The nested structs are described one by one, and
 * `RunConfigurationData` holds them as fields next to its rate table. The rate lookup falls back
 * to 1 wherever that table has a gap.
 */
#include "runner/session/run_configuration_data.h"

#include "core/gamedata/game_data_section.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {

DESCRIBE(ReviveTimeData) {
    FIELD(ReviveTime, "reviveTime");
    FIELD(MinTimeToDismiss, "minTimeToDismiss");
    FIELD(FirstAllowedRunForAdsRevive, "firstAllowedRunForAdsRevive");
    FIELD(FirstAllowedRunForKeysRevive, "firstAllowedRunForKeysRevive");
    FIELD(ReviveFallbackTime, "reviveFallbackTime");
}

DESCRIBE(ReviveData) {
    FIELD(ReviveTimeoutOverride, "reviveTimeoutOverride");
    FIELD(ReviveDelayBeforeInputOverride, "reviveDelayBeforeInputOverride");
}

DESCRIBE(PointsConfiguration) {
    FIELD(PointsPerCoin, "pointsPerCoin");
    FIELD(PointsPerPickup, "pointsPerPickup");
    FIELD(PointsPerDistance, "pointsPerDistance");
    FIELD(HeadstartTierPoints, "headstartTierPoints");
}

DESCRIBE(RunConfigurationData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(PointsKey, "pointsKey");
    // The names cross here: `reviveTime` holds a `ReviveTimeData`, while `reviveTimeData` below
    // holds a `ReviveData`, the pair of overrides.
    FIELD(ReviveTime, "reviveTime");
    FIELD(ConversationRate, "conversationRate");
    FIELD(ReviveTimeData, "reviveTimeData");
    FIELD(PointsConfiguration, "pointsConfiguration");
}

const GameDataSection<RunConfigurationData> kRunConfigurationSection;

// Looks up the currency's name, then the literal key "Points". With {"Coins": {"Points": 2.5}}, a
// currency named "Coins" gives 2.5, and one without a row gives 1. A stored 0 is returned as 0,
// not replaced by 1.
float RunConfigurationData::GetConvertionRateToPoints(CurrencyType currency) const {
    if (!ConversationRate) return 1;
    const OrderedMap<std::string, float>* rates = ConversationRate->Find(EnumName(currency));
    if (rates == nullptr) return 1;
    const float* rate = rates->Find("Points");
    return rate != nullptr ? *rate : 1;
}

}  // namespace Brantel::Vovezur
