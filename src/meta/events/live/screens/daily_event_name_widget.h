#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class BaseLocalized;

/// A daily event's name over two lines: all but its last word, and its last word.
class DailyEventNameWidget final : public Component {
public:
    void SetEventText(std::string eventId);
    /// The two parts of a name split at its last space; a name without one goes whole into both.
    static std::pair<std::string, std::string> SplitName(const std::string& name);

private:
    DESCRIBED(DailyEventNameWidget);

    Ref<BaseLocalized> _firstLabel;
    Ref<BaseLocalized> _secondLabel;
    std::string _eventId;
};

}  // namespace Brantel::Vovezur
