#pragma once

#include <string>
#include <utility>

#include "platform/base/event.h"
#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

enum class PopupBackgroundStyle { Plain, RadialGradient };

/// The two texts of a popup, already translated. An empty one leaves the authored text.
struct UIPopupBaseStateInfo : StateInfo {
    UIPopupBaseStateInfo() = default;
    UIPopupBaseStateInfo(std::string title, std::string message)
        : HeaderText(std::move(title)), ContentText(std::move(message)) {}
    /// The window's looks are its view's own, so only the two texts are kept of what an opener asks for.
    UIPopupBaseStateInfo(std::string title, std::string message, [[maybe_unused]] bool showTopDecoration,
                         [[maybe_unused]] bool showBottomDecoration, [[maybe_unused]] bool showButtonGroup,
                         [[maybe_unused]] bool showBottomBackground, [[maybe_unused]] bool showCloseButton,
                         [[maybe_unused]] bool tapToClose, [[maybe_unused]] PopupBackgroundStyle backgroundStyle)
        : UIPopupBaseStateInfo(std::move(title), std::move(message)) {}

    std::string HeaderText;
    std::string ContentText;
};

/// For popups that tell their opener when they open and close.
struct StateInfoWithCallbacks : UIPopupBaseStateInfo {
    Event<> OnOpen;
    Event<> OnClose;
};

}  // namespace Brantel::Vovezur
