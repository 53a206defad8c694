#include "meta/events/season_hunt/screens/season_hunt_color_receiver.h"

#include "meta/events/season_hunt/season_hunt_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonHuntColorReceiver) {
    FIELD(_colorReceivers);
}

void SeasonHuntColorReceiver::ApplyColors(const SeasonHuntData& data) const {
    for (const ColorReceiver& receiver : _colorReceivers) {
        // The season's colours are a fixed array, whose form colours the receivers' square-repeat effects too.
        receiver.ApplyColor(std::span<const std::string>(data.UIColors));
    }
}

}  // namespace Brantel::Vovezur
