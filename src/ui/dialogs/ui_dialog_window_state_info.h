/*
 * Carries a dialog's content from the caller to the window, and the answer back. A caller fills
 * the state info through one of two factories with texts ready for display. The window reads it
 * when it is prepared, and the result returns through the callback. The helper's labels are meant
 * to be passed in as button texts.
 */
#pragma once

#include <string>

#include "platform/base/listener.h"
#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

// `Message` leaves the positive button alone on show; `Choice` adds the negative one.
enum class UIDialogWindowType { Message, Choice };
// Closing has no value of its own: the corner button and the back key report one of these two.
enum class UIDialogWindowResult { Positive, Negative };

/// What the standard dialog, "ui_dialog_window_popup_view", shows. The texts are already translated.
struct UIDialogWindowStateInfo : StateInfo {
    using Callback = Listener<UIDialogWindowResult>;

    static Shared<UIDialogWindowStateInfo> AsMessage(std::string title, std::string message, std::string label,
                                                     bool showCornerCloseButton = false,
                                                     UIDialogWindowResult cornerResult = UIDialogWindowResult::Positive,
                                                     Callback callback = nullptr);
    // Nothing has a default here, so the caller must decide what closing without a choice means.
    // With `Negative` as the corner result, the back key counts as a refusal.
    static Shared<UIDialogWindowStateInfo> AsChoice(std::string title, std::string message, std::string label,
                                                    std::string cancelLabel, bool showCornerCloseButton,
                                                    UIDialogWindowResult cornerResult, Callback callback);

    UIDialogWindowType DialogWindowType = UIDialogWindowType::Message;
    // Decides only whether the button is seen; the back key works either way.
    bool ShowCornerCloseButton = false;
    /// Also what the back key reports.
    UIDialogWindowResult CornerCloseButtonResult = UIDialogWindowResult::Positive;
    std::string HeaderText;
    std::string ContentText;
    std::string PositiveButtonText;
    std::string NegativeButtonText;
    /// Called at most once, when the dialog has started to close.
    Callback OnResultCallback;
};

/// The standard labels of a dialog's buttons.
struct UIDialogWindowHelper {
    // These are keys, not texts: put one through its helper below before it goes into a state
    // info.
    static constexpr auto OkKey = "ui.common.ok";
    static constexpr auto CancelKey = "ui.common.cancel";
    static constexpr auto YesKey = "ui.common.yes";
    static constexpr auto NoKey = "ui.common.no";
    static constexpr auto LeaveKey = "ui.common.leave";
    static constexpr auto StayKey = "ui.common.stay";
    static constexpr auto ContinueKey = "ui.common.continue";

    static std::string DefaultOKText();
    static std::string DefaultCancelText();
    static std::string DefaultYesText();
    static std::string DefaultNoText();
    static std::string DefaultLeaveText();
    static std::string DefaultStayText();
    static std::string DefaultContinueText();
};

}  // namespace Brantel::Vovezur
