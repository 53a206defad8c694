#pragma once

#include <string>
#include <utility>

#include "platform/base/event.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// One parameter of a navigation. A context holds at most one of each class.
struct StateInfo {
    virtual ~StateInfo() = default;
};

/// A state info that says everything by being there.
template <class Self>
struct FlagStateInfo : StateInfo {
    static const Shared<Self>& Instance() {
        static const Shared<Self> instance = MakeShared<Self>();
        return instance;
    }
};

/// Earlier copies of the view leave the stack, so that it stands once, on top.
struct RemoveCurrentFromStackStateInfo final : FlagStateInfo<RemoveCurrentFromStackStateInfo> {};

/// The top slice takes the context in place of its own, and nothing is opened.
struct UpdateCurrentFromStackStateInfo final : FlagStateInfo<UpdateCurrentFromStackStateInfo> {};

/// The view appears at once, whatever its own transition.
struct InstantTransitionState final : FlagStateInfo<InstantTransitionState> {};

/// The game opened the view, not the player.
struct AutomaticallyOpenedStateInfo final : FlagStateInfo<AutomaticallyOpenedStateInfo> {};

/// Goes with the view's analytics event.
struct AnalyticsStateInfo : StateInfo {
    explicit AnalyticsStateInfo(std::string trackingData) : TrackingData(std::move(trackingData)) {}

    std::string TrackingData;
};

/// An action for the receiving slice to run.
struct SimpleCallbackStateInfo : StateInfo {
    explicit SimpleCallbackStateInfo(Listener<> callback = nullptr) : Callback(std::move(callback)) {}

    Listener<> Callback;
};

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

/// The tab to open on. A tabbed slice keeps it up to date.
struct TabbedSliceStateInfo : StateInfo {
    explicit TabbedSliceStateInfo(int selectedIndex = 0) : SelectedIndex(selectedIndex) {}

    int SelectedIndex;
};

}  // namespace Brantel::Vovezur
