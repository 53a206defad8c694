#pragma once

#include <string>
#include <utility>

#include "platform/base/event.h"
#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

/// The two texts of a popup, already translated. An empty one leaves the authored text.
struct UIPopupBaseStateInfo : StateInfo {
    UIPopupBaseStateInfo() = default;
    UIPopupBaseStateInfo(std::string title, std::string message)
        : HeaderText(std::move(title)), ContentText(std::move(message)) {}

    std::string HeaderText;
    std::string ContentText;
};

/// For popups that tell their opener when they open and close.
struct StateInfoWithCallbacks : UIPopupBaseStateInfo {
    Event<> OnOpen;
    Event<> OnClose;
};

}  // namespace Brantel::Vovezur
