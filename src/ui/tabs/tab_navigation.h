#pragma once

#include <string>

#include "ui/navigation/view_config_id.h"

namespace Brantel::Vovezur {

/// A tab has been shown: the payload of `Ui_ChannelTabNavigation`.
struct TabNavigation {
    std::string SliceAndTabName;
    Vovezur::ViewConfigId ViewConfigId;

    bool operator==(const TabNavigation& other) const {
        return SliceAndTabName == other.SliceAndTabName && ViewConfigId.value == other.ViewConfigId.value;
    }
};

}  // namespace Brantel::Vovezur
