#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// The menu's way into the word hunt: the day's word as it stands.
class WordHuntMenuButton final : public Component {
public:
    void Open();

private:
    DESCRIBED(WordHuntMenuButton);
};

}  // namespace Brantel::Vovezur
